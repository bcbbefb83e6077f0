#pragma once
// Form4 "Отчет Fazmer3": the scrolling report surface picMain in picBox with vsbScroll.
#include <QScrollBar>
#include <QWidget>

#include "ui/report/ReportSurface.h"

namespace fazmer::ui {

class ReportWindowForm : public QWidget {
 public:
  explicit ReportWindowForm(const QIcon& icon);

  ReportSurface& Surface() { return *picMain_; }
  QScrollBar& ScrollBar() { return *vsbScroll_; }

 protected:
  void wheelEvent(QWheelEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FitScrollRange();

  QWidget* picBox_;
  ReportSurface* picMain_;
  QScrollBar* vsbScroll_;
};

}  // namespace fazmer::ui
