#pragma once
// Where each control of the main window Form1 stands and what it says.
#include "ui/windows/FormTable.h"

namespace fazmer::ui {

const FormTable& MainWindowTable();

}  // namespace fazmer::ui
