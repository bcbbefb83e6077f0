#include "ui/windows/CalculatorForm.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <map>

#include "calculator/Calculator.h"
#include "calculator/CalculatorControls.h"
#include "ui/windows/Twips.h"
#include "ui/common/UiTexts.h"

namespace fazmer::ui {
namespace {

using namespace form3;

struct Field {
  FieldId id;
  const char* label;
  int labelLeft, left, top, width;
};

// The left column (labels at 120), the right column (labels at 2520) and the bottom results.
const Field kFields[] = {
    {kSourceX, "X2, м", 120, 600, 720, 1695},           {kSourceY, "Y2, м", 120, 600, 1080, 1695},
    {kReceiverX, "X1, м", 120, 600, 1440, 1695},          {kReceiverY, "Y1, м", 120, 600, 1800, 1695},
    {kDistance, "R, м", 120, 600, 2160, 1695},           {kAngle, "Alfa, град", 120, 960, 2520, 1335},
    {kSourceVX, "VX2, м/с", 2520, 3240, 660, 1575},      {kSourceVY, "VY2, м/с", 2520, 3240, 960, 1575},
    {kReceiverVX, "VX1, м/с", 2520, 3240, 1260, 1575},    {kReceiverVY, "VY1, м/с", 2520, 3240, 1560, 1575},
    {kSignalSpeed, "Vs, м/с", 2520, 3240, 1920, 1575},      {kEmittedFrequency, "v0, Гц", 2520, 3240, 2220, 1575},
    {kReceivedFrequency, "v1, Гц", 2520, 3240, 2520, 1575},      {kDistanceShown, " R, м", 0, 480, 4080, 1815},
    {kAngleShown, "Alfa, град", 2520, 3360, 4080, 1455},
    {kTravelTimeShown, " при времени движения сигнала до приемника,  с", 0, 3840, 4440, 975},
};

struct Option {
  OptionId id;
  const char* caption;
  int left, width;
};

}  // namespace

CalculatorForm::CalculatorForm(State& state, Messages& messages, const NumberFormat& numbers, const QIcon& icon)
    : controls_(numbers), ports_{controls_, messages, numbers} {
  setObjectName("Form3");
  setWindowTitle(kCalculatorWindowTitle);
  setWindowIcon(icon);
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(Px(4845), Px(4755));
  move(Px(6615), Px(945));

  auto frame = [this](FrameId id, const char* caption, int left, int width, std::initializer_list<Option> options) {
    auto* box = new QGroupBox(caption, this);
    box->setObjectName(QString("Frame%1").arg(id.number));
    box->setFlat(true);
    box->setGeometry(TwipsRect(left, 90, width, 495));
    for (const Option& o : options) {
      auto* radio = new QRadioButton(o.caption, box);
      radio->setObjectName(QString("Option%1").arg(o.id.number));
      radio->setGeometry(TwipsRect(o.left, 240, o.width, 195));
      controls_.AddOption(o.id, radio);
    }
  };
  frame(kCoordinatesFrame, "Координаты приемника ", 120, 2535,
        {{kCartesian, "декартовы", 120, 1215}, {kPolar, "полярные", 1320, 1095}});
  frame(kFormulaFrame, "Формула для расчета", 2760, 1935, {{kLorentz, "Лоренц", 120, 975}, {kZelmin, "Зелмин", 1080, 820}});
  for (const std::vector<OptionId>& group : CalculatorOptionGroups()) controls_.SelectOption(group.front());

  std::map<FieldId, const char*> defaults;
  for (const TextDefault& d : CalculatorTextDefaults()) defaults[d.field] = d.text;
  for (const Field& f : kFields) {
    auto* edit = new QLineEdit(defaults.at(f.id), this);
    edit->setCursorPosition(0);  // a default shows from its first character, as every write does
    edit->setObjectName(QString("Text%1").arg(f.id.number));
    edit->setGeometry(TwipsRect(f.left, f.top, f.width, 285));
    controls_.AddText(f.id, edit);
    auto* label = new QLabel(f.label, this);
    label->setGeometry(TwipsRect(f.labelLeft, f.top, f.left - f.labelLeft, 285));
  }

  auto* note = new QLabel(
      "координаты источника и приемника задаются для текущего времени, но по формуле Зелмина  рассчет "
      "ведется с учетом запаздывания по координатам, т.е. с учетом времени движения сигнала от источника "
      "до приемника и получается",
      this);
  note->setObjectName("Label1");
  note->setWordWrap(true);
  note->setGeometry(TwipsRect(120, 3240, 4815, 855));

  auto* set = new QPushButton("Задать координаты", this);
  set->setObjectName(QString("Command%1").arg(kSetCoordinates.number));
  set->setGeometry(TwipsRect(120, 2880, 2055, 255));
  connect(set, &QPushButton::clicked, this, [this, &state] { SetCoordinates(state, ports_); });
  auto* compute = new QPushButton("Рассчитать частоту приема", this);
  compute->setObjectName(QString("Command%1").arg(kComputeFrequency.number));
  compute->setGeometry(TwipsRect(2280, 2880, 2535, 255));
  connect(compute, &QPushButton::clicked, this, [this, &state] { ComputeReceivedFrequency(state, ports_); });
}

void CalculatorForm::SetOperationsEnabled(bool enabled) {
  for (QPushButton* button : findChildren<QPushButton*>()) button->setEnabled(enabled);
}

}  // namespace fazmer::ui
