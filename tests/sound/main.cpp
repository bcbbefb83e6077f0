// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// The tests of the real sound output run the real windows on the offscreen platform, with a
// PulseAudio server of their own as the machine's sound output.
#include <gtest/gtest.h>

#include <QApplication>

#include "PulseAudioServer.h"
#include "ui/ProgramLook.h"
#include "ui/script/OffscreenEnvironment.h"

int main(int argc, char** argv) {
  fazmer::ui::UseOffscreenPlatform();
  QApplication application(argc, argv);
  fazmer::ui::ApplyProgramLook(application);
  testing::InitGoogleTest(&argc, argv);
  testing::AddGlobalTestEnvironment(new fazmer::test::PulseAudioServer);
  return RUN_ALL_TESTS();
}
