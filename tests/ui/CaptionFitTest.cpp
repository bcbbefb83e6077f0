// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// Every English caption fits its control at the place and in the font the windows are laid out
// with: a button's, check box's and option's text within the room its style leaves for it, a
// label's on its line (a wrapping label's within its height), a frame's title within the frame,
// the status line's words within their place. (The Russian captions are the source's own; at
// this font «Зелмина» needs one pixel more than its option has.)
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <climits>
#include <ostream>
#include <string>

#include "Printers.h"
#include "WindowsFixture.h"
#include "model/MainWindowControls.h"
#include "ui/InterfaceLanguage.h"

namespace fazmer::test {
namespace {

using ui::Language;

// The room a button's style leaves for its caption.
int CaptionRoom(QAbstractButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  QStyle::SubElement contents = QStyle::SE_PushButtonContents;
  if (qobject_cast<QCheckBox*>(&button)) contents = QStyle::SE_CheckBoxContents;
  if (qobject_cast<QRadioButton*>(&button)) contents = QStyle::SE_RadioButtonContents;
  return button.style()->subElementRect(contents, &option, &button).width();
}

// Whether the frame's title ends within the frame.
bool TitleFits(QGroupBox& frame) {
  QStyleOptionGroupBox option;
  option.initFrom(&frame);
  option.text = frame.title();
  option.subControls = QStyle::SC_GroupBoxLabel;
  const QRect label = frame.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &frame);
  return label.left() >= 0 && label.left() + frame.fontMetrics().horizontalAdvance(frame.title()) <= frame.width();
}

// Each caption of the window that does not fit, with the width it needs and the width it has.
std::string Overflows(QWidget& window) {
  std::string found;
  auto report = [&found](const QWidget& widget, const QString& text, int needs, int has) {
    found += (widget.objectName() + " \"" + text + "\"").toStdString() + ": needs " + std::to_string(needs) + ", has " +
             std::to_string(has) + "\n";
  };
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    if (button->text().isEmpty() || !button->isVisibleTo(&window)) continue;
    const int needs = button->fontMetrics().horizontalAdvance(button->text()), has = CaptionRoom(*button);
    if (needs > has) report(*button, button->text(), needs, has);
  }
  for (QLabel* label : window.findChildren<QLabel*>()) {
    if (label->text().isEmpty() || !label->isVisibleTo(&window)) continue;
    const QRect room = label->contentsRect();
    const QFontMetrics metrics = label->fontMetrics();
    if (label->wordWrap()) {
      const int needs =
          metrics.boundingRect(QRect(0, 0, room.width(), INT_MAX), Qt::TextWordWrap, label->text()).height();
      if (needs > room.height()) report(*label, label->text(), needs, room.height());
    } else {
      const int needs = metrics.horizontalAdvance(label->text());
      if (needs > room.width()) report(*label, label->text(), needs, room.width());
    }
  }
  for (QGroupBox* frame : window.findChildren<QGroupBox*>())
    if (!frame->title().isEmpty() && !TitleFits(*frame))
      report(*frame, frame->title(), frame->fontMetrics().horizontalAdvance(frame->title()), frame->width());
  return found;
}

struct FitCase {
  const char* name;
  Language language;
  const char* window;
  friend void PrintTo(const FitCase& c, std::ostream* os) { RowPrinter(os, c.name)("window", c.window); }
};

class CaptionFitTest : public WindowsFixture<testing::TestWithParam<FitCase>> {
 protected:
  ~CaptionFitTest() override { app.SetLanguage(Language::kRussian); }
};

TEST_P(CaptionFitTest, NoCaptionWiderThanItsControl) {
  app.SetLanguage(GetParam().language);
  app.Form1().Command(form1::kAbout)->click();
  app.Form1().Command(form1::kCalculator)->click();
  QWidget* window = app.OpenWindow(GetParam().window);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Overflows(*window), "");
}

INSTANTIATE_TEST_SUITE_P(Windows, CaptionFitTest,
                         testing::Values(FitCase{"EnglishMain", Language::kEnglish, "Form1"},
                                         FitCase{"EnglishAbout", Language::kEnglish, "Form2"},
                                         FitCase{"EnglishCalculator", Language::kEnglish, "Form3"}),
                         [](const auto& info) { return std::string(info.param.name); });

class ReportFitTest : public WindowsFixture<testing::TestWithParam<Language>> {
 protected:
  ~ReportFitTest() override { app.SetLanguage(Language::kRussian); }
};

// The report's page chooses its font by its widest lines: every line of a run's legend, blocks
// and table, of a graph's table and of the points' listing fits the page's width at that font.
TEST_P(ReportFitTest, EveryLineWithinThePage) {
  app.SetLanguage(GetParam());
  ui::MainWindowForm& form1 = app.Form1();
  form1.CheckBox(form1::kReport)->click();
  for (ButtonId button : {form1::kSetConventionalPeriod, form1::kStartExperiment}) form1.Command(button)->click();
  form1.OptionButton(form1::kSweepAngle)->click();
  for (ButtonId button : {form1::kClearGraph, form1::kBuildGraph, form1::kExperimentPoints})
    form1.Command(button)->click();
  ASSERT_NE(app.Form4(), nullptr);
  const ui::ReportSurface& page = app.Form4()->Surface();
  const QFontMetrics metrics(page.Font());
  const int width = page.ZoomedPageSize().width();
  std::string wide;
  for (const ui::ReportSurface::PrintedLine& line : page.Lines()) {
    const int right =
        static_cast<int>(line.x / 10 * width) + metrics.horizontalAdvance(QString::fromStdString(line.text));
    if (right >= width) wide += line.text + ": " + std::to_string(right) + "\n";
  }
  EXPECT_GT(page.Lines().size(), 150u);
  EXPECT_EQ(wide, "") << "the page is " << width << " pixels wide";
}

INSTANTIATE_TEST_SUITE_P(Languages, ReportFitTest, testing::Values(Language::kEnglish, Language::kRussian),
                         [](const auto& info) {
                           return std::string(info.param == Language::kEnglish ? "English" : "Russian");
                         });

}  // namespace
}  // namespace fazmer::test
