// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The application's look and start-up settings, the same for the program, the scripted runner,
// the GUI tests, the fuzzer and the benchmarks, so that all of them lay out and draw alike.
class QApplication;

namespace fazmer::ui {

// The windows' style: the program's own Fusion, or the one the user named with Qt's -style option
// when starting the program (a scenario, a test or a measurement always takes Fusion).
enum class StyleChoice { kProgramsOwn, kUsersChoice };

// Numbers are formatted by the program itself (in the user's form), so the C library keeps
// the "C" numeric locale; the style, the small font the windows are laid out for and a style
// sheet without padding around captions.
void ApplyProgramLook(QApplication& application, StyleChoice style = StyleChoice::kProgramsOwn);

}  // namespace fazmer::ui
