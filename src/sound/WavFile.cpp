// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "sound/WavFile.h"

#include <limits>

#include "model/Failures.h"
#include "sound/ToneSynthesis.h"

namespace fazmer {
namespace {

constexpr std::uint32_t kHeaderBytesAfterSize = 36;  // the RIFF size counts from "WAVE" on
constexpr std::uint16_t kBitsPerSample = 16, kChannels = 1;

// Little-endian, whatever the machine's own order.
void Put(std::string& bytes, std::uint32_t value, int width) {
  for (int k = 0; k < width; ++k) bytes.push_back(static_cast<char>((value >> (8 * k)) & 0xFF));
}

}  // namespace

std::string WavFile(const std::vector<std::int16_t>& samples) {
  constexpr std::size_t kMostSamples = (std::numeric_limits<std::uint32_t>::max() - kHeaderBytesAfterSize) / 2;
  if (samples.size() > kMostSamples) throw CalculationFailure("too long for a WAV file");
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  constexpr std::uint32_t kBlockAlign = kChannels * kBitsPerSample / 8;
  std::string bytes;
  bytes.reserve(kHeaderBytesAfterSize + 8 + dataBytes);
  bytes += "RIFF";
  Put(bytes, kHeaderBytesAfterSize + dataBytes, 4);
  bytes += "WAVEfmt ";
  Put(bytes, 16, 4);  // the size of the format chunk
  Put(bytes, 1, 2);   // PCM
  Put(bytes, kChannels, 2);
  Put(bytes, kSampleRate, 4);
  Put(bytes, kSampleRate * kBlockAlign, 4);  // bytes per second
  Put(bytes, kBlockAlign, 2);
  Put(bytes, kBitsPerSample, 2);
  bytes += "data";
  Put(bytes, dataBytes, 4);
  for (std::int16_t sample : samples) Put(bytes, static_cast<std::uint16_t>(sample), 2);
  return bytes;
}

}  // namespace fazmer
