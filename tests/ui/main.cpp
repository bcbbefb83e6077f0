// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// The GUI tests run the real windows on the offscreen platform, with no sound server to play on:
// a test never sounds on the machine it runs on, and the windows meet a machine without sound.
// Each test's process keeps what Qt keeps for a user in a home of its own.
#include <gtest/gtest.h>

#include <QApplication>

#include "TemporaryHome.h"
#include "ui/ProgramLook.h"
#include "ui/script/OffscreenEnvironment.h"

int main(int argc, char** argv) {
  fazmer::test::UseTemporaryHome();
  fazmer::ui::UseOffscreenPlatform();
  qputenv("PULSE_SERVER", "unix:/nonexistent/fazmer3-tests-have-no-sound");
  QApplication application(argc, argv);
  fazmer::ui::ApplyProgramLook(application);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
