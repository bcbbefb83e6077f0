#pragma once
// Form2 "About Fazmer3": the program's built-in manual.
#include <QWidget>

namespace fazmer::ui {

class AboutForm : public QWidget {
 public:
  explicit AboutForm(const QIcon& icon);
};

}  // namespace fazmer::ui
