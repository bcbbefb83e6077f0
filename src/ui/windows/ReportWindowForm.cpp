#include "ui/windows/ReportWindowForm.h"

#include <QWheelEvent>

#include "ui/windows/Twips.h"

namespace fazmer::ui {

ReportWindowForm::ReportWindowForm(const QIcon& icon) {
  setObjectName("Form4");
  setWindowTitle("Отчет Fazmer3");
  setWindowIcon(icon);
  setAttribute(Qt::WA_DeleteOnClose);
  resize(Px(5595), Px(8385));
  move(Px(11055), Px(1455));

  picBox_ = new QWidget(this);
  picBox_->setObjectName("picBox");
  picBox_->setGeometry(TwipsRect(0, 0, 5595, 8355));
  // The surface is one tenth wider than the visible area; its right part lies under the bar.
  picMain_ = new ReportSurface(picBox_->width() * 11 / 10, picBox_);
  picMain_->setObjectName("picMain");
  picMain_->setGeometry(0, 0, picBox_->width() * 11 / 10, picBox_->height());
  vsbScroll_ = new QScrollBar(Qt::Vertical, picBox_);
  vsbScroll_->setObjectName("vsbScroll");
  vsbScroll_->setGeometry(TwipsRect(5370, 0, 210, 8295));
  vsbScroll_->setSingleStep(2);
  vsbScroll_->setPageStep(20);
  vsbScroll_->raise();
  FitScrollRange();
  // The thumb's dragging and every change of the value move the surface alike.
  connect(vsbScroll_, &QScrollBar::valueChanged, picMain_, &ReportSurface::SetScrollOffset);
  connect(vsbScroll_, &QScrollBar::sliderMoved, picMain_, &ReportSurface::SetScrollOffset);
  connect(picMain_, &ReportSurface::PageHeightChanged, this, [this] { FitScrollRange(); });
  // The wheel scrolls at one pace, over the text or over the bar.
  vsbScroll_->installEventFilter(this);
  picMain_->installEventFilter(this);
}

bool ReportWindowForm::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == vsbScroll_ || watched == picMain_) && event->type() == QEvent::Wheel) {
    wheelEvent(static_cast<QWheelEvent*>(event));
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void ReportWindowForm::FitScrollRange() {
  vsbScroll_->setRange(0, std::max(0, picMain_->PageHeight() - picBox_->height()));
}

void ReportWindowForm::wheelEvent(QWheelEvent* event) {
  // Three text lines a notch of the wheel.
  int lines = -event->angleDelta().y() * 3 / 120;
  vsbScroll_->setValue(vsbScroll_->value() + lines * picMain_->LineHeight());
  event->accept();
}

}  // namespace fazmer::ui
