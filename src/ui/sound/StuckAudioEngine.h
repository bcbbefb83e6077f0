// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// Qt's PulseAudio output (Qt 6.4) keeps its engine's lock when a write into a stream that the
// sound server has just dropped fails, and the engine's thread then never runs again: opening
// another output would wait for it forever, and so would the engine's teardown when the process
// ends. Once a write has failed so, no output is opened again, and the process ends without that
// teardown.

namespace fazmer::ui {

void NoteAudioEngineStuck();
bool AudioEngineStuck();
// The process's exit code, to return from main; when the engine is stuck the process ends here
// instead, its output flushed, without the libraries' teardown.
int ExitCode(int code);

}  // namespace fazmer::ui
