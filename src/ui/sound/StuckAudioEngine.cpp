// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/sound/StuckAudioEngine.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace fazmer::ui {
namespace {

// Keeps one flag for the whole process that is raised and never lowered, atomic so that one thread
// can note the failure while another reads it.
std::atomic<bool> stuck{false};

}  // namespace

void NoteAudioEngineStuck() { stuck = true; }

bool AudioEngineStuck() { return stuck; }

int ExitCode(int code) {
  if (!stuck) return code;
  // _Exit runs no destructors or exit handlers and need not write out buffers, so the C++ and C
  // streams are flushed by hand first.
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  std::_Exit(code);
}

}  // namespace fazmer::ui
