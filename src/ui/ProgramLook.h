// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The application's look and start-up settings, the same for the program, the scripted runner,
// the GUI tests, the fuzzer and the benchmarks, so that all of them lay out and draw alike.
class QApplication;

namespace fazmer::ui {

// Numbers are formatted by the program itself (in the user's form), so the C library keeps
// the "C" numeric locale; the Fusion style, the small font the windows are laid out for and
// a style sheet without padding around captions.
void ApplyProgramLook(QApplication& application);

}  // namespace fazmer::ui
