// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The real windows started as in a scripted session, with message boxes that write to `out`.
#include <gtest/gtest.h>

#include <sstream>

#include "ui/ScriptSession.h"

namespace fazmer::test {

template <class Base = testing::Test>
class WindowsFixture : public Base {
 protected:
  std::ostringstream out;
  ui::ScriptSession session{out};
  ui::Application& app = session.App();
  ui::TranscriptMessages& messages = session.Messages();
};

}  // namespace fazmer::test
