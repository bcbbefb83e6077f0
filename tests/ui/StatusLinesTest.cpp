// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// The status line's two texts each whole wherever a line can hold it: on one line beside the
// sound and the pace where that holds both, else on two lines, the window a line taller; elided
// only beyond a line of its own, and whole in its tooltip.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <functional>

#include "ControlNames.h"
#include "Printers.h"
#include "ScriptTestSupport.h"
#include "WindowsFixture.h"
#include "ui/Application.h"
#include "ui/common/Language.h"
#include "ui/common/Translation.h"
#include "ui/common/UiTexts.h"
#include "ui/windows/ElidedLabel.h"
#include "ui/windows/StartZoom.h"

namespace fazmer::test {
namespace {

using ui::Language;

const QChar kEllipsis(0x2026);

struct LinesCase {
  const char* name;
  double zoom;
  Language language;
  friend void PrintTo(const LinesCase& c, std::ostream* os) {
    RowPrinter(os, c.name)("zoom", c.zoom)("english", c.language == Language::kEnglish);
  }
};

class StatusLinesTest : public WindowsFixture<>, public testing::WithParamInterface<LinesCase> {
 protected:
  StatusLinesTest() {
    app.SetLocale(QLocale("ru_RU"));
    app.SetLanguage(GetParam().language);
    app.Form1().SetZoom(GetParam().zoom);
    previous = QDir::currentPath();
  }
  ~StatusLinesTest() override {
    QDir::setCurrent(previous);
    app.SetLanguage(Language::kRussian);
  }
  ui::StatusLine& Line() { return app.Form1().Status(); }
  ui::ElidedLabel& Run() { return *app.Form1().findChild<ui::ElidedLabel*>("Status"); }
  ui::ElidedLabel& Outcome() { return *app.Form1().findChild<ui::ElidedLabel*>("Outcome"); }
  // The default run to its end, whose account is the longest the line shows.
  void RunToTheEnd() {
    app.Form1().Command(form1::kSetConventionalPeriod)->click();
    app.Form1().Command(form1::kStartExperiment)->click();
  }
  // Fazmer1.bmp saved by the button into `folder` (made in the test's own folder).
  void SavePictureInto(const QString& folder) {
    const QString path = dir.filePath(folder);
    ASSERT_TRUE(QDir().mkpath(path));
    QDir::setCurrent(path);
    app.Form1().Command(form1::kSavePicture)->click();
    QDir::setCurrent(previous);
  }
  // The text shows whole, as its tooltip holds it.
  void ExpectWhole(ui::ElidedLabel& label) {
    EXPECT_EQ(label.ShownText(), label.text()) << label.objectName().toStdString();
    EXPECT_EQ(label.toolTip(), label.text()) << label.objectName().toStdString();
  }
  void DeepenUntilElided(const std::function<int()>& room);
  // The window holds the form at its zoom and the status line's lines below it; the sound and
  // the pace lie wholly in the line and over neither text, and each text within the line.
  void ExpectEverythingInView(int lines) {
    ui::MainWindowForm& form1 = app.Form1();
    const QWidget& controls = *form1.centralWidget();
    EXPECT_EQ(Line().Lines(), lines);
    EXPECT_EQ(form1.height(), controls.geometry().bottom() + 1 + Line().height());
    EXPECT_EQ(Line().geometry().top(), controls.geometry().bottom() + 1);
    EXPECT_EQ(Line().geometry().bottom(), form1.height() - 1);
    const QRect line = Line().rect();
    auto inLine = [this](const QWidget& widget) { return QRect(widget.mapTo(&Line(), QPoint(0, 0)), widget.size()); };
    for (const QWidget* control : std::vector<const QWidget*>{&Line().Sound().Switch(), &Line().Sound().Slider(),
                                                              Line().findChild<QComboBox*>("Pace")}) {
      const QRect place = inLine(*control);
      EXPECT_TRUE(line.contains(place)) << control->objectName().toStdString();
      for (ui::ElidedLabel* text : {&Run(), &Outcome()}) {
        if (text->text().isEmpty()) continue;
        EXPECT_FALSE(place.intersects(inLine(*text)))
            << control->objectName().toStdString() << " over " << text->objectName().toStdString();
      }
    }
    EXPECT_TRUE(line.contains(inLine(Run())));
    EXPECT_TRUE(line.contains(inLine(Outcome())));
  }

  QTemporaryDir dir;
  QString previous;
};

// Before a run the line holds its account beside the sound and the pace; the ended run's long
// account and a picture's outcome take two lines, each whole; so does the report's sounding, the
// longest outcome without a path.
TEST_P(StatusLinesTest, LongTextsShowWholeOnTwoLines) {
  ExpectWhole(Run());
  ExpectEverythingInView(1);
  const int oneLine = app.Form1().height();

  RunToTheEnd();
  SavePictureInto("Fazmer");
  ASSERT_TRUE(Outcome().text().endsWith("/Fazmer/Fazmer1.bmp")) << Outcome().text().toStdString();
  ExpectWhole(Run());
  ExpectWhole(Outcome());
  ExpectEverythingInView(2);
  EXPECT_EQ(app.Form1().height(), oneLine + Line().height() / 2);

  app.ShowOutcome(ui::Tr(ui::kReportSounding), {});
  ExpectWhole(Run());
  ExpectWhole(Outcome());
  ExpectEverythingInView(2);

  // While a new run goes, its short account and a short outcome share one line again, and the
  // window is as it was.
  app.ShowOutcome(ui::Tr(ui::kNothingToHear), {});
  int heightDuring = 0;
  app.Loop().afterStep = [&](long step) {
    if (step != 100) return;
    app.Loop().flushDisplays();
    ExpectWhole(Run());
    ExpectWhole(Outcome());
    ExpectEverythingInView(1);
    heightDuring = app.Form1().height();
    app.Form1().Command(form1::kStop)->click();
  };
  app.Form1().Command(form1::kStartExperiment)->click();
  EXPECT_EQ(heightDuring, oneLine);
}

// A picture saved into ever deeper folders, one of ten letters at a time: its outcome shows
// whole while it has room to spare, and is elided in its folder once it is wider than its room;
// the run's account stays whole, and the tooltip holds the outcome whole.
void StatusLinesTest::DeepenUntilElided(const std::function<int()>& room) {
  QString folder = "Fazmer";
  SavePictureInto(folder);
  while (Outcome().WholeWidth() <= room()) {
    if (Outcome().WholeWidth() <= room() - 20) ExpectWhole(Outcome());
    ExpectWhole(Run());
    ExpectEverythingInView(2);
    folder += "/abcdefghij";
    SavePictureInto(folder);
  }
  const QString shown = Outcome().ShownText();
  EXPECT_TRUE(shown.contains(kEllipsis)) << shown.toStdString();
  EXPECT_TRUE(shown.endsWith("/Fazmer1.bmp")) << shown.toStdString();
  EXPECT_LE(Outcome().fontMetrics().horizontalAdvance(shown), Outcome().width());
  EXPECT_EQ(Outcome().toolTip(), Outcome().text());
  ExpectWhole(Run());
  ExpectEverythingInView(2);
}

// Below the short account of a run not yet started, a path has a line of its own, the sound and
// the pace going up beside the account: it is elided only where it is wider than the line.
TEST_P(StatusLinesTest, PathBelowAShortAccountHasALineOfItsOwn) {
  DeepenUntilElided([this] { return Line().width(); });
}

// Below the ended run's account, a path has the room beside the sound and the pace while that
// holds it, and a line of its own, the sound and the pace going up, where the account fits beside
// them; it is elided beside them only where the account has no room to spare there.
TEST_P(StatusLinesTest, PathBelowALongAccountHasTheRoomLeft) {
  RunToTheEnd();
  auto sound = [this] { return Line().Sound().mapTo(&Line(), QPoint(0, 0)); };
  auto besideTheSound = [this, sound] { return sound().y() >= Outcome().mapTo(&Line(), QPoint(0, 0)).y(); };
  DeepenUntilElided([&] { return besideTheSound() ? sound().x() : Line().width(); });
  if (besideTheSound()) {
    EXPECT_GT(Run().WholeWidth() + 20, sound().x() - Run().mapTo(&Line(), QPoint(0, 0)).x());
  }
}

INSTANTIATE_TEST_SUITE_P(ZoomsAndLanguages, StatusLinesTest,
                         testing::Values(LinesCase{"RussianAt100", 1, Language::kRussian},
                                         LinesCase{"RussianAtLeastStartZoom", ui::kLeastZoomBeside, Language::kRussian},
                                         LinesCase{"EnglishAt100", 1, Language::kEnglish},
                                         LinesCase{"EnglishAtLeastStartZoom", ui::kLeastZoomBeside,
                                                   Language::kEnglish}),
                         [](const auto& info) { return std::string(info.param.name); });

// The runner prints each text as the screen shows it, with any «…», beside the whole text.
TEST(StatusLinesScriptTest, RunnerShowsTheTextsAsShown) {
  QTemporaryDir dir;
  const QString deep = QDir(dir.path()).filePath(QString("abcdefghij/").repeated(12) + "end");
  ASSERT_TRUE(QDir().mkpath(deep));
  const std::string deepFile = QDir(deep).filePath("r.txt").toStdString();
  auto result = RunScript(Scenario(
      {"locale ru_RU", "click " + Form1Control(form1::kSetConventionalPeriod),
       "click " + Form1Control(form1::kStartExperiment), "click " + Form1Control(form1::kReport),
       "save report " + dir.filePath("r.txt").toStdString(), "show Form1.Status shown", "show Form1.Outcome shown",
       "save report " + deepFile, "show Form1.Outcome shown", "show Form1.Outcome", "show Form1.Status"}));
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  const std::string ended =
      "Эксперимент окончен: сигнал не успевает дойти до приемника за расчетный период · период 8 · T = 33,315 с";
  EXPECT_EQ(result.ValueOf("shown Form1.Status"), ended);
  EXPECT_EQ(result.ValueOf("field Form1.Status"), ended);
  const auto outcomes = result.Starting("shown Form1.Outcome = ");
  ASSERT_EQ(outcomes.size(), 2u);
  EXPECT_EQ(outcomes[0], "shown Form1.Outcome = Отчет сохранен: " + dir.filePath("r.txt").toStdString());
  EXPECT_NE(outcomes[1].find("…"), std::string::npos) << outcomes[1];
  EXPECT_EQ(result.ValueOf("field Form1.Outcome"), "Отчет сохранен: " + deepFile);
  EXPECT_EQ(RunScript(Scenario({"show " + Form1Control(form1::kReceiverX) + " shown"})).exitCode, 2);
  EXPECT_EQ(RunScript("show Form1.Status elided\n").exitCode, 2);
}

}  // namespace
}  // namespace fazmer::test
