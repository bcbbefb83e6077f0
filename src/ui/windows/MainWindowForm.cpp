#include "ui/windows/MainWindowForm.h"

#include <QCloseEvent>
#include <QPalette>

#include "model/MainWindowDefaults.h"
#include "ui/picture/PictureBox.h"
#include "ui/picture/PictureFont.h"
#include "ui/windows/Twips.h"

namespace fazmer::ui {
namespace {

struct Placed {
  int number;
  const char* caption;
  int frame;  // 0: the window itself
  int left, top, width, height;
};

const Placed kFrames[] = {
    {1, "теоретические расчеты по формуле", 0, 7680, 5160, 4095, 735},
    {2, "X, VX", 0, 6840, 5160, 735, 1095},
    {3, "", 0, 9000, 6600, 2775, 405},
    {5, "Задать исходные данные", 0, 3480, 7320, 2295, 615},
};

const Placed kCommands[] = {
    {1, "Начать эксперимент", 0, 120, 7320, 1815, 255},
    {2, "Остановить", 0, 120, 8040, 1095, 255},
    {3, "Продолжить", 0, 1320, 8040, 1155, 255},
    {4, "Сделать NC0 шагов", 0, 2520, 8040, 1815, 255},
    {5, "Очистить рисунок", 0, 7680, 6000, 1935, 255},
    {6, "Сохранить рисунок (график) №", 0, 5760, 8040, 2535, 255},
    {7, "Вывести на график экспериментальные точки", 0, 5040, 6960, 3855, 255},
    {8, "About", 0, 10080, 8040, 735, 255},
    {9, "Калькулятор", 0, 8760, 8040, 1245, 255},
    {10, "для звука", 5, 120, 240, 975, 255},
    {11, "для света", 5, 1200, 240, 975, 255},
    {12, "Построить график в функции от", 0, 9000, 6360, 2775, 255},
    {13, "Задать T00, с", 0, 120, 6600, 1215, 255},
    {14, "Очистить график", 0, 9840, 6000, 1935, 255},
    {15, "Поставить точку на график с координатами", 0, 5760, 7680, 3735, 255},
    {16, "Выход", 0, 10920, 8040, 855, 255},
};

const Placed kChecks[] = {
    {1, "Auto", 0, 2040, 7320, 735, 195},
    {2, "v*G", 1, 3360, 240, 615, 195},
    {3, "v/G", 1, 2520, 240, 615, 195},
    {4, "+sin", 0, 2760, 7320, 615, 195},
    {5, "+Создать отчет", 0, 7080, 6360, 1575, 195},
    {6, "v=v0*G/(1+V/Vs)", 1, 2280, 480, 1560, 195},
    {8, "учесть замедление времени для формул Лоренца и Зелмина", 0, 9000, 7080, 2775, 435},
    {9, "+ вывести текст расчетов на рисунок", 0, 120, 7680, 3255, 195},
};

const Placed kOptions[] = {
    {1, "Эйнштейна v=v0*( 1-V/Vs)", 1, 60, 240, 2295, 195},
    {2, "Зелмина", 1, 1200, 480, 855, 195},
    {3, "Лоренца", 1, 60, 480, 1095, 195},
    {4, "м", 2, 120, 360, 495, 195},
    {5, "км", 2, 120, 720, 540, 195},
    {6, "VX1", 3, 120, 120, 615, 195},
    {7, "VX2", 3, 840, 120, 615, 195},
    {8, "углов Q", 3, 1680, 120, 975, 195},
};

// A field and the label on its left (left is the label's x; none when the caption is empty).
struct Field {
  int number;
  int left, top, width, height;
  const char* label;
  int labelLeft, labelTop;
};

const Field kFields[] = {
    {1, 480, 5160, 855, 285, "X1n", 120, 5160},
    {2, 480, 5520, 855, 285, "X2n", 120, 5520},
    {5, 480, 5880, 855, 285, "Y1n", 120, 5880},
    {6, 480, 6240, 855, 285, "Y2n", 120, 6240},
    {3, 1800, 5160, 855, 285, "VX1", 1440, 5160},
    {4, 1800, 5520, 855, 285, "VX2", 1440, 5520},
    {7, 1800, 5880, 855, 285, "VY1", 1440, 5880},
    {8, 1800, 6240, 855, 285, "VY2", 1440, 6240},
    {13, 3120, 5160, 1935, 285, "X1=", 2760, 5160},
    {14, 3120, 5520, 1935, 285, "X2=", 2760, 5520},
    {15, 3120, 5880, 1935, 285, "Y1=", 2760, 5880},
    {16, 3120, 6240, 1935, 285, "Y2=", 2760, 6240},
    {11, 3120, 6600, 1935, 285, "R, м=", 2655, 6600},
    {22, 5760, 5160, 975, 285, "VXsys", 5160, 5160},
    {23, 5760, 5520, 975, 285, "VYsys", 5160, 5520},
    {12, 5760, 5880, 975, 285, "Vs", 5160, 5880},
    {9, 5760, 6240, 975, 285, " шаг, с", 5160, 6240},
    {17, 5760, 6600, 975, 285, "T, с =", 5160, 6600},
    {18, 1440, 6600, 1215, 285, "", 0, 0},
    {24, 960, 6960, 1575, 285, "Nv0, шт=", 120, 6990},
    {20, 4440, 6960, 615, 285, "№ условного периода=", 2640, 6990},
    {19, 8160, 7320, 735, 285, "Масштаб для рисунка, м/см", 5880, 7350},
    {10, 4920, 8040, 735, 285, "NC0", 4440, 8070},
    {21, 8280, 8040, 375, 285, "", 0, 0},
    {25, 9960, 7680, 615, 285, "X", 9720, 7680},
    {26, 11160, 7680, 615, 285, "Y", 10800, 7680},
};

}  // namespace

QString ScaleLabelCaption(bool kilometres) {
  return kilometres ? "Масштаб для рисунка,км/см" : "Масштаб для рисунка,м/см";
}

MainWindowForm::MainWindowForm(const NumberFormat& numbers, const QIcon& icon)
    : picture1_(TwipsRect(45, 0, 11805, 5130).size(), QPalette().color(QPalette::HighlightedText), PictureFont()),
      controls_(numbers) {
  setObjectName("Form1");
  setWindowTitle("Fazmer3");
  setWindowIcon(icon);
  setFixedSize(Px(11880), Px(8385));
  move(Px(60), Px(450));

  auto* picture = new PictureBox(picture1_, this);
  picture->setObjectName("Picture1");
  picture->move(TwipsRect(45, 0, 11805, 5130).topLeft());

  AddFrames();
  AddButtons();
  AddChoices();
  AddFields();
}

QWidget* MainWindowForm::Place(QWidget* parent, int left, int top, int width, int height, QWidget* widget) {
  widget->setParent(parent);
  widget->setGeometry(TwipsRect(left, top, width, height));
  return widget;
}

void MainWindowForm::AddFrames() {
  for (const Placed& f : kFrames) {
    auto* frame = new QGroupBox(f.caption);
    frame->setObjectName(QString("Frame%1").arg(f.number));
    frame->setFlat(true);
    Place(this, f.left, f.top, f.width, f.height, frame);
    frames_[f.number] = frame;
  }
}

void MainWindowForm::AddButtons() {
  for (const Placed& b : kCommands) {
    auto* button = new QPushButton(b.caption);
    button->setObjectName(QString("Command%1").arg(b.number));
    Place(b.frame ? frames_.at(b.frame) : static_cast<QWidget*>(this), b.left, b.top, b.width, b.height, button);
    commands_[b.number] = button;
  }
}

void MainWindowForm::AddChoices() {
  std::map<int, bool> ticked(MainWindowCheckDefaults().begin(), MainWindowCheckDefaults().end());
  for (const Placed& c : kChecks) {
    auto* box = new QCheckBox(c.caption);
    box->setObjectName(QString("Check%1").arg(c.number));
    box->setChecked(ticked.at(c.number));
    Place(c.frame ? frames_.at(c.frame) : static_cast<QWidget*>(this), c.left, c.top, c.width, c.height, box);
    checks_[c.number] = box;
    controls_.AddCheck(c.number, box);
  }
  // Check8's caption takes two lines, which a check box cannot wrap: a label beside the box
  // shows it and passes its clicks on.
  QCheckBox* check8 = checks_.at(8);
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

  for (const Placed& o : kOptions) {
    auto* option = new QRadioButton(o.caption);
    option->setObjectName(QString("Option%1").arg(o.number));
    Place(frames_.at(o.frame), o.left, o.top, o.width, o.height, option);
    options_[o.number] = option;
    controls_.AddOption(o.number, option);
  }
  for (const std::vector<int>& group : MainWindowOptionGroups()) options_.at(group.front())->setChecked(true);
}

void MainWindowForm::AddFields() {
  std::map<int, const char*> defaults;
  for (const TextDefault& d : MainWindowTextDefaults()) defaults[d.field] = d.text;
  for (const Field& f : kFields) {
    auto* edit = new QLineEdit(defaults.at(f.number));
    edit->setObjectName(QString("Text%1").arg(f.number));
    Place(this, f.left, f.top, f.width, f.height, edit);
    controls_.AddText(f.number, edit);
    if (*f.label == '\0') continue;
    auto* label = new QLabel(f.label);
    label->setObjectName(f.number == 19 ? QString("Label14") : QString("LabelText%1").arg(f.number));
    Place(this, f.labelLeft, f.labelTop, f.left - f.labelLeft, f.height, label);
    if (f.number == 19) label14_ = label;
  }
}

bool MainWindowForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == check8Caption_ && event->type() == QEvent::MouseButtonRelease) {
    checks_.at(8)->click();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void MainWindowForm::closeEvent(QCloseEvent* event) {
  if (onClose) onClose();
  event->accept();
}

}  // namespace fazmer::ui
