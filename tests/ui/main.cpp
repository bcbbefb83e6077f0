// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// The GUI tests run the real windows on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>

#include "ui/ProgramLook.h"
#include "ui/script/OffscreenEnvironment.h"

int main(int argc, char** argv) {
  fazmer::ui::UseOffscreenPlatform();
  QApplication application(argc, argv);
  fazmer::ui::ApplyProgramLook(application);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
