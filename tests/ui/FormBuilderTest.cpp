// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// The form builder makes each control of a window from its row of the tables, with the default
// the core gives it, in the order the window asks for.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <ostream>
#include <utility>
#include <vector>

#include "Printers.h"
#include "QtPrinters.h"
#include "TabStops.h"
#include "ui/windows/FormBuilder.h"

namespace fazmer::test {
namespace {

using ui::kOnWindow;
using ui::Placed;

constexpr FrameId kFrame{2}, kOtherFrame{4};

// Places in twips, multiples of 15 so that each is a whole number of pixels.
const Placed<FrameId> kFrames[] = {{kFrame, "frame", kOnWindow, 150, 300, 1500, 600},
                                   {kOtherFrame, "other", kOnWindow, 1800, 300, 1500, 600}};
// Two commands of the test's own, the same in every language.
const ui::CommandDeclaration kPress{.id = ui::CommandId::kStartExperiment,
                                    .caption = {"", "press"},
                                    .keys = {{.combination = Qt::ALT | Qt::Key_P}},
                                    .tooltip = {"", "presses it"},
                                    .button = {"Window", ButtonId{3}}};
const ui::CommandDeclaration kGo{
    .id = ui::CommandId::kStop, .caption = {"", "go"}, .tooltip = {"", "goes"}, .button = {"Window", ButtonId{1}}};
const ui::PlacedButton kButtons[] = {{kPress, kFrame, 30, 45, 450, 255}, {kGo, kOnWindow, 150, 1500, 600, 255}};
const Placed<CheckId> kChecks[] = {{CheckId{5}, "ticked", kOnWindow, 150, 1200, 900, 195, "ticks"},
                                   {CheckId{6}, "clear", kOtherFrame, 30, 300, 900, 195, "clears"}};
const Placed<OptionId> kOptions[] = {{OptionId{1}, "one", kFrame, 30, 300, 600, 195, "the first"},
                                     {OptionId{2}, "two", kFrame, 660, 300, 600, 195, "the second"},
                                     {OptionId{3}, "three", kOtherFrame, 30, 45, 600, 195, "the third"}};
const ui::PlacedField kFields[] = {{FieldId{7}, 900, 2100, 750, 285, "label", 150, 2130, "seven, m"},
                                   {FieldId{9}, 900, 2550, 750, 285, "", 0, 0, "nine, s", "Nine"}};
const ui::PlacedLabel kLabels[] = {{"Note", "a note", 150, 3000, 1500, 600}};

const std::vector<TextDefault> kTexts = {{FieldId{9}, "a default too long for its field"}, {FieldId{7}, "7,5"}};
const std::vector<std::pair<CheckId, bool>> kTicked = {{CheckId{6}, false}, {CheckId{5}, true}};
const std::vector<std::vector<OptionId>> kGroups = {{OptionId{2}, OptionId{1}}, {OptionId{3}}};

class FormBuilderTest : public testing::Test {
 protected:
  void AddAll() {
    form.AddFrames(kFrames);
    form.AddButtons(kButtons);
    form.AddChecks(kChecks, kTicked);
    form.AddOptions(kOptions, kGroups);
    form.AddFields(kFields, kTexts);
    form.AddLabels(kLabels);
  }
  template <class T = QWidget>
  T* Find(const char* name) {
    return window.findChild<T*>(name);
  }

  QWidget window;
  NumberFormat numbers;
  ui::WidgetControls controls{numbers};
  ui::FormBuilder form{window, controls};
};

QString Caption(QWidget* widget) {
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text();
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
  if (auto* frame = qobject_cast<QGroupBox*>(widget)) return frame->title();
  return {};
}

struct PlaceCase {
  const char* name;
  const char* parent;  // the frame it stands in, or "" for the window
  QRect pixels;        // twips / 15, within its parent
  const char* caption;
};

void PrintTo(const PlaceCase& c, std::ostream* os) {
  RowPrinter(os, c.name)("parent", c.parent)("pixels", c.pixels)("caption", c.caption);
}

class FormBuilderPlaceTest : public FormBuilderTest, public testing::WithParamInterface<PlaceCase> {};

// Each control is named after its kind and number, stands at its place in its frame and shows
// its caption or its default text.
TEST_P(FormBuilderPlaceTest, NameParentPlaceAndCaption) {
  AddAll();
  QWidget* widget = Find(GetParam().name);
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->parentWidget()->objectName(), QString(GetParam().parent));
  EXPECT_EQ(widget->geometry(), GetParam().pixels);
  EXPECT_EQ(Caption(widget), QString(GetParam().caption));
}

INSTANTIATE_TEST_SUITE_P(Controls, FormBuilderPlaceTest,
                         testing::Values(PlaceCase{"Frame2", "", QRect(10, 20, 100, 40), "frame"},
                                         PlaceCase{"Frame4", "", QRect(120, 20, 100, 40), "other"},
                                         PlaceCase{"Command3", "Frame2", QRect(2, 3, 30, 17), "press"},
                                         PlaceCase{"Command1", "", QRect(10, 100, 40, 17), "go"},
                                         PlaceCase{"Check5", "", QRect(10, 80, 60, 13), "ticked"},
                                         PlaceCase{"Check6", "Frame4", QRect(2, 20, 60, 13), "clear"},
                                         PlaceCase{"Option2", "Frame2", QRect(44, 20, 40, 13), "two"},
                                         PlaceCase{"Option3", "Frame4", QRect(2, 3, 40, 13), "three"},
                                         PlaceCase{"Text7", "", QRect(60, 140, 50, 19), "7,5"},
                                         PlaceCase{"Text9", "", QRect(60, 170, 50, 19),
                                                   "a default too long for its field"},
                                         PlaceCase{"Note", "", QRect(10, 200, 100, 40), "a note"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The core's view of the controls starts with their defaults: the ticks, the first option of
// each group, the texts, each shown from its first character.
TEST_F(FormBuilderTest, ControlsStartWithTheirDefaults) {
  AddAll();
  EXPECT_TRUE(controls.Check(CheckId{5}));
  EXPECT_FALSE(controls.Check(CheckId{6}));
  EXPECT_TRUE(controls.Option(OptionId{2}));
  EXPECT_FALSE(controls.Option(OptionId{1}));
  EXPECT_TRUE(controls.Option(OptionId{3}));
  EXPECT_EQ(controls.Text(FieldId{7}), "7,5");
  EXPECT_EQ(Find<QLineEdit>("Text9")->cursorPosition(), 0);
  EXPECT_EQ(form.Button(ButtonId{3}), Find("Command3"));
  EXPECT_EQ(form.Check(CheckId{6}), Find("Check6"));
  EXPECT_EQ(form.Option(OptionId{1}), Find("Option1"));
  EXPECT_EQ(form.Buttons().size(), 2u);
}

// A field's label stands from its left up to the field, as high as the field; a field with an
// empty label has none. A label of its own wraps its text.
TEST_F(FormBuilderTest, Labels) {
  AddAll();
  ASSERT_EQ(form.FieldLabels().size(), 1u);
  QLabel* label = form.FieldLabels().at(FieldId{7});
  EXPECT_EQ(label->text(), "label");
  EXPECT_EQ(label->geometry(), QRect(10, 142, 50, 19));
  EXPECT_FALSE(label->wordWrap());
  EXPECT_EQ(label->buddy(), Find("Text7"));
  EXPECT_EQ(label->toolTip(), "seven, m");
  EXPECT_TRUE(Find<QLabel>("Note")->wordWrap());
}

struct OrderCase {
  const char* name;
  std::function<void(ui::FormBuilder&)> build;
  std::vector<QString> focusChain;  // the window's children in the order Tab goes through them
};

void PrintTo(const OrderCase& c, std::ostream* os) { RowPrinter(os, c.name)("focusChain", c.focusChain); }

class FormBuilderOrderTest : public FormBuilderTest, public testing::WithParamInterface<OrderCase> {};

// The controls come in the order they are made: all the frames before their options, or each
// frame just before its own.
TEST_P(FormBuilderOrderTest, FocusChain) {
  GetParam().build(form);
  std::vector<QString> chain;
  for (QWidget* w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain())
    chain.push_back(w->objectName());
  EXPECT_EQ(chain, GetParam().focusChain);
  EXPECT_TRUE(controls.Option(OptionId{2}));
  EXPECT_TRUE(controls.Option(OptionId{3}));
}

INSTANTIATE_TEST_SUITE_P(Orders, FormBuilderOrderTest,
                         testing::Values(OrderCase{"FramesThenOptions",
                                                   [](ui::FormBuilder& form) {
                                                     form.AddFrames(kFrames);
                                                     form.AddOptions(kOptions, kGroups);
                                                   },
                                                   {"Frame2", "Frame4", "Option1", "Option2", "Option3"}},
                                         OrderCase{"EachFrameWithItsOptions",
                                                   [](ui::FormBuilder& form) {
                                                     form.AddFramesWithOptions(kFrames, kOptions, kGroups);
                                                   },
                                                   {"Frame2", "Option1", "Option2", "Frame4", "Option3"}}),
                         [](const auto& info) { return std::string(info.param.name); });

class FormBuilderTabOrderTest : public FormBuilderTest, public testing::WithParamInterface<OrderCase> {};

// Set by their places, the stops read the window's rows from the top, each from the left, and
// take a frame's controls, read the same way inside it, where the frame stands: the frames side by
// side in the first row, then the check box, the button and the fields below. So they do also
// when controls that read last were made first.
TEST_P(FormBuilderTabOrderTest, ByPlaces) {
  GetParam().build(form);
  form.SetTabOrderByPlaces();
  EXPECT_EQ(TabStops(window), GetParam().focusChain);
}

const std::vector<QString> kReadingOrder = {"Command3", "Option1",  "Option2", "Option3", "Check6",
                                            "Check5",   "Command1", "Text7",   "Text9"};

INSTANTIATE_TEST_SUITE_P(Orders, FormBuilderTabOrderTest,
                         testing::Values(OrderCase{"FramesFirst",
                                                   [](ui::FormBuilder& form) {
                                                     form.AddFrames(kFrames);
                                                     form.AddButtons(kButtons);
                                                     form.AddChecks(kChecks, kTicked);
                                                     form.AddOptions(kOptions, kGroups);
                                                     form.AddFields(kFields, kTexts);
                                                   },
                                                   kReadingOrder},
                                         OrderCase{"FieldsFirst",
                                                   [](ui::FormBuilder& form) {
                                                     form.AddFields(kFields, kTexts);
                                                     form.AddFrames(kFrames);
                                                     form.AddButtons(kButtons);
                                                     form.AddChecks(kChecks, kTicked);
                                                     form.AddOptions(kOptions, kGroups);
                                                   },
                                                   kReadingOrder}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ExplainCase {
  const char* name;
  const char* toolTip;
  const char* description;  // what a screen reader describes the control with
  const char* accessibleName;
  const char* shortcut;  // a button's, in QKeySequence's portable form
};

void PrintTo(const ExplainCase& c, std::ostream* os) {
  RowPrinter(os, c.name)("toolTip", c.toolTip)("description", c.description)("accessibleName", c.accessibleName)(
      "shortcut", c.shortcut);
}

class FormBuilderExplainTest : public FormBuilderTest, public testing::WithParamInterface<ExplainCase> {};

// Each control shows its hint as its tooltip, a button's naming its shortcut, and gives it to a
// screen reader as its description; a field is named by its label or by its own name.
TEST_P(FormBuilderExplainTest, HintNameAndShortcut) {
  AddAll();
  QWidget* widget = Find(GetParam().name);
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->toolTip(), QString(GetParam().toolTip));
  EXPECT_EQ(widget->accessibleDescription(), QString(GetParam().description));
  EXPECT_EQ(widget->accessibleName(), QString(GetParam().accessibleName));
  // A check box's or an option's own shortcut; a button's command's.
  auto* button = qobject_cast<QAbstractButton*>(widget);
  QKeySequence shortcut = button ? button->shortcut() : QKeySequence();
  if (qobject_cast<QPushButton*>(widget)) shortcut = window.findChild<QAction*>(GetParam().name)->shortcut();
  EXPECT_EQ(shortcut, QKeySequence(GetParam().shortcut));
}

INSTANTIATE_TEST_SUITE_P(Controls, FormBuilderExplainTest,
                         testing::Values(ExplainCase{"Command3", "presses it (Alt+P)", "presses it", "", "Alt+P"},
                                         ExplainCase{"Command1", "goes", "goes", "", ""},
                                         ExplainCase{"Check6", "clears", "clears", "", ""},
                                         ExplainCase{"Option2", "the second", "the second", "", ""},
                                         ExplainCase{"Text7", "seven, m", "seven, m", "label", ""},
                                         ExplainCase{"Text9", "nine, s", "nine, s", "Nine", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

struct NameCase {
  const char* name;
  const char* label;
  const char* ownName;
  const char* accessibleName;
};

void PrintTo(const NameCase& c, std::ostream* os) {
  RowPrinter(os, c.name)("label", c.label)("ownName", c.ownName)("accessibleName", c.accessibleName);
}

class FormBuilderNameTest : public FormBuilderTest, public testing::WithParamInterface<NameCase> {};

// A field is called by its label without the blanks and the "=" around it.
TEST_P(FormBuilderNameTest, FieldName) {
  const ui::PlacedField fields[] = {
      {FieldId{1}, 900, 0, 750, 285, GetParam().label, 150, 0, "hint", GetParam().ownName}};
  form.AddFields(fields, {{FieldId{1}, "1"}});
  EXPECT_EQ(Find("Text1")->accessibleName(), QString(GetParam().accessibleName));
}

INSTANTIATE_TEST_SUITE_P(
    Labels, FormBuilderNameTest,
    testing::Values(NameCase{"Plain", "X1n", "", "X1n"}, NameCase{"LeadingBlank", " шаг, с", "", "шаг, с"},
                    NameCase{"Equals", "R, м=", "", "R, м"}, NameCase{"BlankAndEquals", "T, с =", "", "T, с"},
                    NameCase{"OwnNameOverLabel", " R, м", "Путь сигнала R, м", "Путь сигнала R, м"},
                    NameCase{"OwnNameWithoutLabel", "", "T00", "T00"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fazmer::test
