// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// What a screen reader says of each field of both windows: its name, from its label or its own,
// and what the quantity is, with its unit, which its tooltip shows too; and every button, check
// box and option explains itself the same way.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QLineEdit>
#include <ostream>

#include "Printers.h"
#include "QtPrinters.h"
#include "WindowsFixture.h"

namespace fazmer::test {
namespace {

// Checks the accessibility texts of the real windows with two parameterised tests built on one
// fixture. The fixture clicks a command on the first form before each test body runs, and the body
// then looks its window up by the name in its parameter. One test takes a row of expected texts
// and compares it with what Qt's accessibility layer reports for a single line edit; the other
// takes only a window name and goes through the buttons found there. GoogleTest builds a new
// fixture, and so a new session, for each parameter, so rows don't depend on their order.
struct FieldCase {
  const char* window;
  // Object names are unique only within a window: Text1 is X1n in Form1 and X2 in Form3, so a row
  // needs both.
  const char* field;
  const char* name;
  // Expected twice, as the accessible description and as the whole tooltip, so the two must match
  // to the letter.
  const char* description;
};

// The RowPrinter is a temporary that lives to the end of the statement, so its closing brace
// follows the last pair: a row starts as Text1 {window "Form1", name "X1n".
void PrintTo(const FieldCase& c, std::ostream* os) {
  RowPrinter(os, c.field)("window", c.window)("name", c.name)("description", c.description);
}

// The base is a parameter so that each suite can bring its own TestWithParam type while sharing
// the constructor.
template <class Base>
class OpenWindowsTest : public WindowsFixture<Base> {
 protected:
  // The base's session and app are built before this body runs. Since the base depends on the
  // template parameter, app is found only through this->.
  OpenWindowsTest() { this->app.Form1().Command(form1::kCalculator)->click(); }
};

// Being no template itself, this class lets the test bodies use app and GetParam() without this->.
class AccessibleFieldTest : public OpenWindowsTest<testing::TestWithParam<FieldCase>> {};

TEST_P(AccessibleFieldTest, NameDescriptionAndToolTip) {
  QWidget* window = app.OpenWindow(GetParam().window);
  ASSERT_NE(window, nullptr);
  // The search goes through all levels of children, and a widget of this name that is not a
  // QLineEdit gives null.
  auto* field = window->findChild<QLineEdit*>(GetParam().field);
  ASSERT_NE(field, nullptr);
  // Asking the interface, not the widget's accessibleName(), also covers a name that Qt takes from
  // the field's label. Qt owns the interface, so it is not deleted here.
  QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(field);
  ASSERT_NE(spoken, nullptr);
  // These are EXPECTs, so one run reports every text of the row that differs.
  EXPECT_EQ(spoken->text(QAccessible::Name), GetParam().name);
  EXPECT_EQ(spoken->text(QAccessible::Description), GetParam().description);
  EXPECT_EQ(field->toolTip(), GetParam().description);
}

// The lambda names each test by window and field, such as Form1Text1. GoogleTest wants these names
// unique and made of letters, digits and underscores, so a second row for the same field would be
// refused.
INSTANTIATE_TEST_SUITE_P(
    Fields, AccessibleFieldTest,
    testing::Values(
        FieldCase{"Form1", "Text1", "X1n", "Координата X приемника в текущий момент, м или км"},
        FieldCase{"Form1", "Text2", "X2n", "Координата X источника в текущий момент, м или км"},
        FieldCase{"Form1", "Text5", "Y1n", "Координата Y приемника в текущий момент, м или км"},
        FieldCase{"Form1", "Text6", "Y2n", "Координата Y источника в текущий момент, м или км"},
        FieldCase{"Form1", "Text3", "VX1", "Скорость приемника по оси X относительно системы, м/с или км/с"},
        FieldCase{"Form1", "Text4", "VX2", "Скорость источника по оси X относительно системы, м/с или км/с"},
        FieldCase{"Form1", "Text7", "VY1", "Скорость приемника по оси Y относительно системы, м/с или км/с"},
        FieldCase{"Form1", "Text8", "VY2", "Скорость источника по оси Y относительно системы, м/с или км/с"},
        FieldCase{"Form1", "Text13", "X1", "Координата X приемника во время эксперимента, м"},
        FieldCase{"Form1", "Text14", "X2", "Координата X источника во время эксперимента, м"},
        FieldCase{"Form1", "Text15", "Y1", "Координата Y приемника во время эксперимента, м"},
        FieldCase{"Form1", "Text16", "Y2", "Координата Y источника во время эксперимента, м"},
        FieldCase{"Form1", "Text11", "R, м",
                  "Расстояние от приемника до точки, в которой источник начал идущий период, м"},
        FieldCase{"Form1", "Text22", "VXsys", "Скорость системы по оси X относительно среды, м/с или км/с"},
        FieldCase{"Form1", "Text23", "VYsys", "Скорость системы по оси Y относительно среды, м/с или км/с"},
        FieldCase{"Form1", "Text12", "Vs", "Скорость распространения сигнала в среде, м/с или км/с"},
        FieldCase{"Form1", "Text9", "шаг, с", "Шаг по времени эксперимента, с"},
        FieldCase{"Form1", "Text17", "T, с",
                  "Время эксперимента или, после «Задать T00, с», время распространения сигнала, с"},
        FieldCase{"Form1", "Text18", "T00",
                  "Условный период: за него сигнал из начальной точки источника доходит до приемника, с"},
        FieldCase{"Form1", "Text24", "Nv0, шт",
                  "Число периодов передатчика в одном условном периоде, Nv0 = v0·T00, шт."},
        FieldCase{"Form1", "Text20", "№ условного периода",
                  "Номер условного периода, начало которого сейчас идет к приемнику"},
        FieldCase{"Form1", "Text19", "Масштаб для рисунка",
                  "Метров или километров модели на одну клетку сетки рисунка, м/см или км/см"},
        FieldCase{"Form1", "Text10", "NC0", "Через сколько шагов по времени обновляются рисунок и координаты"},
        FieldCase{"Form1", "Text21", "Номер рисунка", "Номер в имени файла рисунка: Fazmer1.bmp при номере 1"},
        FieldCase{"Form1", "Text25", "X", "Координата X своей точки на графике: скорость к Vs или угол Q, град"},
        FieldCase{"Form1", "Text26", "Y", "Координата Y своей точки на графике: отношение частот v1/v0"},
        FieldCase{"Form3", "Text1", "X2, м", "Координата X источника, м"},
        FieldCase{"Form3", "Text2", "Y2, м", "Координата Y источника, м"},
        FieldCase{"Form3", "Text3", "X1, м", "Координата X приемника (декартовы координаты), м"},
        FieldCase{"Form3", "Text4", "Y1, м", "Координата Y приемника (декартовы координаты), м"},
        FieldCase{"Form3", "Text5", "R, м", "Расстояние от источника до приемника (полярные координаты), м"},
        FieldCase{"Form3", "Text6", "Alfa, град",
                  "Угол на приемник от оси X против часовой стрелки (полярные координаты), град"},
        FieldCase{"Form3", "Text8", "VX2, м/с", "Скорость источника по оси X, м/с"},
        FieldCase{"Form3", "Text9", "VY2, м/с", "Скорость источника по оси Y, м/с"},
        FieldCase{"Form3", "Text10", "VX1, м/с", "Скорость приемника по оси X, м/с"},
        FieldCase{"Form3", "Text11", "VY1, м/с", "Скорость приемника по оси Y, м/с"},
        FieldCase{"Form3", "Text7", "Vs, м/с", "Скорость распространения сигнала, м/с"},
        FieldCase{"Form3", "Text12", "v0, Гц", "Частота передатчика, Гц"},
        FieldCase{"Form3", "Text13", "v1, Гц", "Рассчитанная частота приема, Гц"},
        FieldCase{"Form3", "Text14", "Путь сигнала R, м",
                  "Расстояние от запаздывающего положения источника до приемника, путь сигнала, м"},
        FieldCase{"Form3", "Text15", "Угол луча зрения Alfa, град",
                  "Угол между лучом зрения из запаздывающего положения источника и осью X, град"},
        FieldCase{"Form3", "Text16", "Время движения сигнала, с",
                  "Время движения сигнала от источника до приемника, с"}),
    [](const auto& info) { return std::string(info.param.window) + info.param.field; });

class ExplainedControlsTest : public OpenWindowsTest<testing::TestWithParam<const char*>> {};

// Nothing that can be pressed or ticked is left for the user to guess.
TEST_P(ExplainedControlsTest, EveryButtonHasAToolTipAndADescription) {
  QWidget* window = app.OpenWindow(GetParam());
  ASSERT_NE(window, nullptr);
  const auto buttons = window->findChildren<QAbstractButton*>();
  // Without this, a window with no buttons would pass with nothing checked.
  ASSERT_FALSE(buttons.isEmpty());
  for (QAbstractButton* button : buttons) {
    SCOPED_TRACE(button->objectName().toStdString());
    if (button->objectName().startsWith("qt_")) continue;  // Qt's own, as the menu bar's overflow arrow
    // Needed beside the next check, because any tooltip starts with an empty description.
    EXPECT_FALSE(button->accessibleDescription().isEmpty());
    // A prefix is enough: the tooltip may go on after the description, but may not put anything
    // before it.
    EXPECT_TRUE(button->toolTip().startsWith(button->accessibleDescription()));
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, ExplainedControlsTest, testing::Values("Form1", "Form3"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace fazmer::test
