// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// A sound as a WAV file.
#include <cstdint>
#include <string>
#include <vector>

namespace fazmer {

// The bytes of a RIFF WAVE file holding the samples as 16-bit PCM, mono, at kSampleRate: the
// 44-byte header, then the samples little-endian. A sound too long for the format's 32-bit
// sizes is a calculation failure.
std::string WavFile(const std::vector<std::int16_t>& samples);

}  // namespace fazmer
