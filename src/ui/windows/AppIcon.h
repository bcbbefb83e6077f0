#pragma once
#include <QIcon>

namespace fazmer::ui {

// The program's icon: a source sending wave fronts towards a receiver.
QIcon AppIcon();

}  // namespace fazmer::ui
