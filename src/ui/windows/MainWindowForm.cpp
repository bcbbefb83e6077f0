#include "ui/windows/MainWindowForm.h"

#include <QCloseEvent>
#include <QPalette>
#include <QScreen>
#include <algorithm>

#include "model/MainWindowControls.h"
#include "ui/picture/PictureBox.h"
#include "ui/picture/PictureFont.h"
#include "ui/windows/Twips.h"
#include "ui/common/UiTexts.h"

namespace fazmer::ui {
namespace {

using namespace form1;

// A control, its caption, the frame it stands in and its place in twips.
template <class Id>
struct Placed {
  Id id;
  const char* caption;
  FrameId frame;
  int left, top, width, height;
};

constexpr FrameId kWindow{0};  // on the window itself, in no frame

const Placed<FrameId> kFrames[] = {
    {kFormulaFrame, "теоретические расчеты по формуле", kWindow, 7680, 5160, 4095, 735},
    {kUnitFrame, "X, VX", kWindow, 6840, 5160, 735, 1095},
    {kSweepFrame, "", kWindow, 9000, 6600, 2775, 405},
    {kPresetFrame, "Задать исходные данные", kWindow, 3480, 7320, 2295, 615},
};

const Placed<ButtonId> kCommands[] = {
    {kStartExperiment, "Начать эксперимент", kWindow, 120, 7320, 1815, 255},
    {kStop, "Остановить", kWindow, 120, 8040, 1095, 255},
    {kContinue, "Продолжить", kWindow, 1320, 8040, 1155, 255},
    {kSteps, "Сделать NC0 шагов", kWindow, 2520, 8040, 1815, 255},
    {kClearPicture, "Очистить рисунок", kWindow, 7680, 6000, 1935, 255},
    {kSavePicture, "Сохранить рисунок (график) №", kWindow, 5760, 8040, 2535, 255},
    {kExperimentPoints, "Вывести на график экспериментальные точки", kWindow, 5040, 6960, 3855, 255},
    {kAbout, "About", kWindow, 10080, 8040, 735, 255},
    {kCalculator, "Калькулятор", kWindow, 8760, 8040, 1245, 255},
    {kSoundPreset, "для звука", kPresetFrame, 120, 240, 975, 255},
    {kLightPreset, "для света", kPresetFrame, 1200, 240, 975, 255},
    {kBuildGraph, "Построить график в функции от", kWindow, 9000, 6360, 2775, 255},
    {kSetConventionalPeriod, "Задать T00, с", kWindow, 120, 6600, 1215, 255},
    {kClearGraph, "Очистить график", kWindow, 9840, 6000, 1935, 255},
    {kPutPoint, "Поставить точку на график с координатами", kWindow, 5760, 7680, 3735, 255},
    {kExit, "Выход", kWindow, 10920, 8040, 855, 255},
};

const Placed<CheckId> kChecks[] = {
    {kAutoAnswer, "Auto", kWindow, 2040, 7320, 735, 195},
    {kTimesG, "v*G", kFormulaFrame, 3360, 240, 615, 195},
    {kOverG, "v/G", kFormulaFrame, 2520, 240, 615, 195},
    {kSine, "+sin", kWindow, 2760, 7320, 615, 195},
    {kReport, "+Создать отчет", kWindow, 7080, 6360, 1575, 195},
    {kGOverOnePlus, "v=v0*G/(1+V/Vs)", kFormulaFrame, 2280, 480, 1560, 195},
    {kTimeDilation, "учесть замедление времени для формул Лоренца и Зелмина", kWindow, 9000, 7080, 2775, 435},
    {kCalculationText, "+ вывести текст расчетов на рисунок", kWindow, 120, 7680, 3255, 195},
};

const Placed<OptionId> kOptions[] = {
    {kEinstein, "Эйнштейна v=v0*( 1-V/Vs)", kFormulaFrame, 60, 240, 2295, 195},
    {kZelmin, "Зелмина", kFormulaFrame, 1200, 480, 855, 195},
    {kLorentz, "Лоренца", kFormulaFrame, 60, 480, 1095, 195},
    {kMetres, "м", kUnitFrame, 120, 360, 495, 195},
    {kKilometres, "км", kUnitFrame, 120, 720, 540, 195},
    {kSweepReceiverVX, "VX1", kSweepFrame, 120, 120, 615, 195},
    {kSweepSourceVX, "VX2", kSweepFrame, 840, 120, 615, 195},
    {kSweepAngle, "углов Q", kSweepFrame, 1680, 120, 975, 195},
};

// A field and the label on its left (left is the label's x; none when the caption is empty).
struct Field {
  FieldId id;
  int left, top, width, height;
  const char* label;
  int labelLeft, labelTop;
};

const Field kFields[] = {
    {kReceiverX, 480, 5160, 855, 285, "X1n", 120, 5160},
    {kSourceX, 480, 5520, 855, 285, "X2n", 120, 5520},
    {kReceiverY, 480, 5880, 855, 285, "Y1n", 120, 5880},
    {kSourceY, 480, 6240, 855, 285, "Y2n", 120, 6240},
    {kReceiverVX, 1800, 5160, 855, 285, "VX1", 1440, 5160},
    {kSourceVX, 1800, 5520, 855, 285, "VX2", 1440, 5520},
    {kReceiverVY, 1800, 5880, 855, 285, "VY1", 1440, 5880},
    {kSourceVY, 1800, 6240, 855, 285, "VY2", 1440, 6240},
    {kReceiverXShown, 3120, 5160, 1935, 285, "X1=", 2760, 5160},
    {kSourceXShown, 3120, 5520, 1935, 285, "X2=", 2760, 5520},
    {kReceiverYShown, 3120, 5880, 1935, 285, "Y1=", 2760, 5880},
    {kSourceYShown, 3120, 6240, 1935, 285, "Y2=", 2760, 6240},
    {kDistanceShown, 3120, 6600, 1935, 285, "R, м=", 2655, 6600},
    {kSystemVX, 5760, 5160, 975, 285, "VXsys", 5160, 5160},
    {kSystemVY, 5760, 5520, 975, 285, "VYsys", 5160, 5520},
    {kSignalSpeed, 5760, 5880, 975, 285, "Vs", 5160, 5880},
    {kTimeStep, 5760, 6240, 975, 285, " шаг, с", 5160, 6240},
    {kTimeShown, 5760, 6600, 975, 285, "T, с =", 5160, 6600},
    {kConventionalPeriod, 1440, 6600, 1215, 285, "", 0, 0},
    {kNv0Shown, 960, 6960, 1575, 285, "Nv0, шт=", 120, 6990},
    {kPeriodNoShown, 4440, 6960, 615, 285, "№ условного периода=", 2640, 6990},
    {kPictureScale, 8160, 7320, 735, 285, "Масштаб для рисунка, м/см", 5880, 7350},
    {kStepsPerRefresh, 4920, 8040, 735, 285, "NC0", 4440, 8070},
    {kPictureNumber, 8280, 8040, 375, 285, "", 0, 0},
    {kPointX, 9960, 7680, 615, 285, "X", 9720, 7680},
    {kPointY, 11160, 7680, 615, 285, "Y", 10800, 7680},
};

}  // namespace

QString ScaleLabelCaption(bool kilometres) {
  return kilometres ? kScaleCaptionKilometres : kScaleCaptionMetres;
}

MainWindowForm::MainWindowForm(const NumberFormat& numbers, const QIcon& icon)
    : picture1_(TwipsRect(45, 0, 11805, 5130).size(), QPalette().color(QPalette::HighlightedText), PictureFont()),
      controls_(numbers) {
  setObjectName("Form1");
  setWindowTitle(kMainWindowTitle);
  setWindowIcon(icon);
  // The status line stands below the specified window, which grows by its height.
  setFixedSize(Px(11880), Px(8385) + StatusLine::kHeight);
  move(Px(60), Px(450));

  picture1Box_ = new PictureBox(picture1_, this);
  picture1Box_->setObjectName("Picture1");
  picture1Box_->move(TwipsRect(45, 0, 11805, 5130).topLeft());

  AddFrames();
  AddButtons();
  AddChoices();
  AddFields();
  status_ = new StatusLine(this);
  status_->setGeometry(0, Px(8385), Px(11880), StatusLine::kHeight);
}

QWidget* MainWindowForm::Container(FrameId frame) {
  return frame == kWindow ? static_cast<QWidget*>(this) : frames_.at(frame);
}

QWidget* MainWindowForm::Place(QWidget* parent, int left, int top, int width, int height, QWidget* widget) {
  widget->setParent(parent);
  widget->setGeometry(TwipsRect(left, top, width, height));
  return widget;
}

void MainWindowForm::AddFrames() {
  for (const Placed<FrameId>& f : kFrames) {
    auto* frame = new QGroupBox(f.caption);
    frame->setObjectName(QString("Frame%1").arg(f.id.number));
    frame->setFlat(true);
    Place(this, f.left, f.top, f.width, f.height, frame);
    frames_[f.id] = frame;
  }
}

void MainWindowForm::AddButtons() {
  for (const Placed<ButtonId>& b : kCommands) {
    auto* button = new QPushButton(b.caption);
    button->setObjectName(QString("Command%1").arg(b.id.number));
    Place(Container(b.frame), b.left, b.top, b.width, b.height, button);
    commands_[b.id] = button;
  }
}

void MainWindowForm::AddChoices() {
  std::map<CheckId, bool> ticked(MainWindowCheckDefaults().begin(), MainWindowCheckDefaults().end());
  for (const Placed<CheckId>& c : kChecks) {
    auto* box = new QCheckBox(c.caption);
    box->setObjectName(QString("Check%1").arg(c.id.number));
    box->setChecked(ticked.at(c.id));
    Place(Container(c.frame), c.left, c.top, c.width, c.height, box);
    checks_[c.id] = box;
    controls_.AddCheck(c.id, box);
  }
  // Check8's caption takes two lines, which a check box cannot wrap: a label beside the box
  // shows it and passes its clicks on.
  QCheckBox* check8 = checks_.at(kTimeDilation);
  check8Caption_ = new QLabel(check8->text(), this);
  check8Caption_->setWordWrap(true);
  QFont smaller = check8Caption_->font();
  smaller.setPixelSize(10);
  check8Caption_->setFont(smaller);
  check8Caption_->setGeometry(check8->geometry().adjusted(18, 0, 0, 0));
  check8Caption_->installEventFilter(this);
  check8->setAccessibleName(check8->text());
  check8->setText("");
  check8->resize(18, check8->height());

  for (const Placed<OptionId>& o : kOptions) {
    auto* option = new QRadioButton(o.caption);
    option->setObjectName(QString("Option%1").arg(o.id.number));
    Place(Container(o.frame), o.left, o.top, o.width, o.height, option);
    options_[o.id] = option;
    controls_.AddOption(o.id, option);
  }
  for (const std::vector<OptionId>& group : MainWindowOptionGroups()) options_.at(group.front())->setChecked(true);
}

void MainWindowForm::AddFields() {
  std::map<FieldId, const char*> defaults;
  for (const TextDefault& d : MainWindowTextDefaults()) defaults[d.field] = d.text;
  for (const Field& f : kFields) {
    auto* edit = new QLineEdit(defaults.at(f.id));
    edit->setCursorPosition(0);  // a default shows from its first character, as every write does
    edit->setObjectName(QString("Text%1").arg(f.id.number));
    Place(this, f.left, f.top, f.width, f.height, edit);
    controls_.AddText(f.id, edit);
    if (*f.label == '\0') continue;
    auto* label = new QLabel(f.label);
    // The picture scale's label changes with the unit; it keeps the name Label14.
    const bool scaleLabel = f.id == kPictureScale;
    label->setObjectName(scaleLabel ? QString("Label14") : QString("LabelText%1").arg(f.id.number));
    Place(this, f.labelLeft, f.labelTop, f.left - f.labelLeft, f.height, label);
    if (scaleLabel) label14_ = label;
  }
}

void MainWindowForm::KeepOnScreen() {
  if (!screen()) return;
  const QRect available = screen()->availableGeometry();
  const int overflow = frameGeometry().bottom() - available.bottom();
  if (overflow > 0) move(x(), std::max(available.top(), y() - overflow));
}

bool MainWindowForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == check8Caption_ && event->type() == QEvent::MouseButtonRelease) {
    checks_.at(kTimeDilation)->click();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void MainWindowForm::closeEvent(QCloseEvent* event) {
  emit Closing();
  event->accept();
}

}  // namespace fazmer::ui
