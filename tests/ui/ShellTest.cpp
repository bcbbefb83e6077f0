// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdint>
#include <sstream>

#include "Printers.h"
#include "QtPrinters.h"
#include "WindowsFixture.h"
#include "help/HelpText.h"
#include "ui/Application.h"
#include "ui/picture/SavePicture.h"

namespace fazmer::test {
namespace {

// A BMP read by hand, independently of the toolkit's reader: 24- or 32-bit, bottom-up rows.
struct Bitmap {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;  // 0xRRGGBB, top row first
};

std::uint32_t Le(const QByteArray& data, int at, int bytes) {
  std::uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(data[at + i]);
  return value;
}

std::optional<Bitmap> ReadBmp(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QByteArray data = file.readAll();
  if (data.size() < 54 || data[0] != 'B' || data[1] != 'M') return std::nullopt;
  Bitmap bmp;
  std::uint32_t offset = Le(data, 10, 4);
  bmp.width = static_cast<int>(Le(data, 18, 4));
  int height = static_cast<int>(static_cast<std::int32_t>(Le(data, 22, 4)));
  int bits = static_cast<int>(Le(data, 28, 2));
  if ((bits != 24 && bits != 32) || Le(data, 30, 4) > 3) return std::nullopt;
  bmp.height = std::abs(height);
  int stride = (bmp.width * bits / 8 + 3) / 4 * 4;
  if (data.size() < static_cast<qsizetype>(offset) + static_cast<qsizetype>(stride) * bmp.height) return std::nullopt;
  for (int row = 0; row < bmp.height; ++row) {
    int fileRow = height > 0 ? bmp.height - 1 - row : row;
    for (int x = 0; x < bmp.width; ++x) {
      int at = static_cast<int>(offset) + fileRow * stride + x * bits / 8;
      bmp.pixels.push_back(Le(data, at, 3));
    }
  }
  return bmp;
}

class ShellTest : public WindowsFixture<> {
 protected:
  ShellTest() {
    previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
  }
  ~ShellTest() override { QDir::setCurrent(previous); }
  void Save(const QString& number) {
    app.Form1().findChild<QLineEdit*>("Text21")->setText(number);
    app.Form1().Command(form1::kSavePicture)->click();
  }
  QString In(const QString& name) const { return folder.filePath(name); }

  QTemporaryDir folder;
  QString previous;
};

// The saved BMP holds the whole of Picture1, pixel for pixel, as an independent reader sees it.
TEST_F(ShellTest, SavedPictureHoldsTheCanvas) {
  app.Form1().Command(form1::kSetConventionalPeriod)->click();
  Save("1");
  auto bmp = ReadBmp(In("Fazmer1.bmp"));
  ASSERT_TRUE(bmp);
  const QImage& image = app.Form1().Picture1().Image();
  ASSERT_EQ(bmp->width, image.width());
  ASSERT_EQ(bmp->height, image.height());
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      ASSERT_EQ(bmp->pixels[y * image.width() + x], image.pixel(x, y) & 0xFFFFFF) << x << "," << y;
  EXPECT_TRUE(out.str().empty());
}

// Saving again replaces the file; the number is a plain part of the name.
TEST_F(ShellTest, NamesAndReplacement) {
  Save("1");
  app.Form1().Command(form1::kClearPicture)->click();
  app.Form1().Command(form1::kSetConventionalPeriod)->click();
  Save("1");
  auto bmp = ReadBmp(In("Fazmer1.bmp"));
  ASSERT_TRUE(bmp);
  EXPECT_EQ(bmp->pixels, ReadBmp(In("Fazmer1.bmp"))->pixels);
  QImage saved(In("Fazmer1.bmp"));
  EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), app.Form1().Picture1().Image());
  Save("2a");
  Save("");
  EXPECT_TRUE(QFile::exists(In("Fazmer2a.bmp")));
  EXPECT_TRUE(QFile::exists(In("Fazmer.bmp")));
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 3);  // no temporary files left
}

// A picture number that would lead out of the folder is refused, and nothing is written.
TEST_F(ShellTest, PathInNumberIsRefused) {
  QDir(folder.path()).mkdir("sub");
  for (const QString& number : QStringList{"/../x", "sub/1", "..\\1", QString("a") + QChar(0) + "b"}) {
    Save(number);
  }
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"sub"});
  EXPECT_TRUE(QDir(In("sub")).isEmpty());
  std::string expected;
  for (int i = 0; i < 4; ++i) expected += "message Fazmer2 | Ошибка сохранения изображения\n";
  EXPECT_EQ(out.str(), expected);
}

// A name taken by a folder cannot be written: the message says so, and the folder stays as it was.
TEST_F(ShellTest, NameTakenByFolder) {
  QDir(folder.path()).mkpath("Fazmer7.bmp/inside");
  Save("7");
  EXPECT_EQ(out.str(), "message Fazmer2 | Ошибка сохранения изображения: " + In("Fazmer7.bmp").toStdString() +
                           ": Is a directory\n");
  EXPECT_TRUE(QDir(In("Fazmer7.bmp/inside")).exists());
}

// The About window shows the manual, once, brought forward when asked for again; "Закрыть" closes it.
TEST_F(ShellTest, AboutWindow) {
  app.Form1().Command(form1::kAbout)->click();
  QWidget* about = app.OpenWindow("Form2");
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(about->windowTitle(), "About Fazmer3");
  auto* text = about->findChild<QPlainTextEdit*>("Text1");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->toPlainText(), QString::fromStdString(HelpText()).replace("\r\n", "\n"));
  // The contact line spells "ее" as the help text does.
  auto* contact = about->findChild<QLabel*>("Label2");
  ASSERT_NE(contact, nullptr);
  EXPECT_EQ(contact->text(), "Замечания и предложения по программе направляйте ее автору.");
  app.Form1().Command(form1::kAbout)->click();
  EXPECT_EQ(app.OpenWindow("Form2"), about);
  about->findChild<QPushButton*>("Command1")->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(app.OpenWindow("Form2"), nullptr);
}

struct ClosingCase {
  const char* name;
  bool byExit;       // "Выход", else the main window's title bar
  long duringRunAt;  // the run's step at which the program is closed; 0 for no run
  friend void PrintTo(const ClosingCase& c, std::ostream* os) {
    RowPrinter(os, c.name)("byExit", c.byExit)("duringRunAt", c.duringRunAt);
  }
};

class ClosingTest : public WindowsFixture<testing::TestWithParam<ClosingCase>> {};

// "Выход" and closing the main window by its title bar alike end the program: a run ends at
// once, and About, the calculator and the report close with the main window, so no window of
// the program is left to keep it going.
TEST_P(ClosingTest, EveryWindowClosesAndTheRunEnds) {
  const ClosingCase& c = GetParam();
  ui::MainWindowForm& form1 = app.Form1();
  auto close = [&] { c.byExit ? form1.Command(form1::kExit)->click() : static_cast<void>(form1.close()); };
  form1.Command(form1::kAbout)->click();
  form1.Command(form1::kCalculator)->click();
  form1.CheckBox(form1::kReport)->click();
  ASSERT_TRUE(app.OpenWindow("Form2") && app.OpenWindow("Form3") && app.OpenWindow("Form4"));
  if (c.duringRunAt > 0) {
    app.Loop().afterStep = [&](long step) {
      if (step == c.duringRunAt) close();
    };
    form1.Command(form1::kSetConventionalPeriod)->click();
    form1.Command(form1::kStartExperiment)->click();  // returns when the run has ended
    const fazmer::State& state = app.SharedState();
    EXPECT_NEAR(state.T, static_cast<double>(c.duringRunAt) * state.dt, state.dt / 2);  // no step after the close
    EXPECT_NE(state.Run, RunState::kRunning);
  } else {
    close();
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(app.AnyWindowOpen());
  for (QWidget* window : QApplication::topLevelWidgets())
    EXPECT_FALSE(window->isVisible()) << window->objectName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Ways, ClosingTest,
                         testing::Values(ClosingCase{"Exit", true, 0}, ClosingCase{"TitleBar", false, 0},
                                         ClosingCase{"ExitDuringARun", true, 50},
                                         ClosingCase{"TitleBarDuringARun", false, 50}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fazmer::test
