// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// The tests of the real sound output run the real windows on the offscreen platform, with a
// PulseAudio server of their own as the machine's sound output, each in a home of its own.
#include <gtest/gtest.h>

#include <QApplication>

#include "PulseAudioServer.h"
#include "TemporaryHome.h"
#include "ui/ProgramLook.h"
#include "ui/script/OffscreenEnvironment.h"
#include "ui/sound/StuckAudioEngine.h"

int main(int argc, char** argv) {
  fazmer::test::UseTemporaryHome();
  fazmer::ui::UseOffscreenPlatform();
  QApplication application(argc, argv);
  fazmer::ui::ApplyProgramLook(application);
  testing::InitGoogleTest(&argc, argv);
  // A death test's child runs afresh rather than forked from the threads of Qt and the output.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  testing::AddGlobalTestEnvironment(new fazmer::test::PulseAudioServer);
  return fazmer::ui::ExitCode(RUN_ALL_TESTS());
}
