#pragma once
// The main window's status line, below the specified controls: how the run stands, the outcome
// of the last action that has no message of its own, and the pace of the run at the right end.
#include <QComboBox>
#include <QLabel>
#include <QString>
#include <QWidget>

namespace fazmer::ui {

class StatusLine : public QWidget {
  Q_OBJECT

 public:
  // Its height in pixels: the main window grows by it.
  static constexpr int kHeight = 22;

  explicit StatusLine(QWidget* parent);

  void ShowRun(const QString& text);
  void ShowOutcome(const QString& text);
  // Selects a pace by its text as shown ("×1", "максимально"); false when there is none such.
  bool SelectPace(const QString& choice);
  double Pace() const { return pace_->currentData().toDouble(); }

 signals:
  // Experiment seconds per wall-clock second; 0 for as fast as the machine goes.
  void PaceChosen(double pace);

 private:
  QLabel* run_;
  QLabel* outcome_;
  QComboBox* pace_;
};

}  // namespace fazmer::ui
