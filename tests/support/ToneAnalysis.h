// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// A sound read back as an instrument would read it, without the program's own code: the WAV's
// header and samples, the tones as the stretches between silences, each tone's pitch from the
// zero crossings of its middle, and the largest step between two samples.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace fazmer::test {

struct WavSound {
  int format = 0, channels = 0, sampleRate = 0, byteRate = 0, blockAlign = 0, bitsPerSample = 0;
  std::vector<std::int16_t> samples;
};

inline std::uint32_t LittleEndian(const std::string& bytes, std::size_t at, int width) {
  std::uint32_t value = 0;
  for (int k = width - 1; k >= 0; --k) value = value << 8 | static_cast<unsigned char>(bytes[at + k]);
  return value;
}

// The RIFF WAVE file's format chunk and 16-bit samples; nothing when it is not one, or its sizes
// do not add up.
inline std::optional<WavSound> ReadWav(const std::string& bytes) {
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return std::nullopt;
  if (LittleEndian(bytes, 4, 4) != bytes.size() - 8) return std::nullopt;
  WavSound sound;
  bool data = false;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::string id = bytes.substr(at, 4);
    const std::size_t size = LittleEndian(bytes, at + 4, 4), body = at + 8;
    if (body + size > bytes.size()) return std::nullopt;
    if (id == "fmt " && size >= 16) {
      sound.format = static_cast<int>(LittleEndian(bytes, body, 2));
      sound.channels = static_cast<int>(LittleEndian(bytes, body + 2, 2));
      sound.sampleRate = static_cast<int>(LittleEndian(bytes, body + 4, 4));
      sound.byteRate = static_cast<int>(LittleEndian(bytes, body + 8, 4));
      sound.blockAlign = static_cast<int>(LittleEndian(bytes, body + 12, 2));
      sound.bitsPerSample = static_cast<int>(LittleEndian(bytes, body + 14, 2));
    } else if (id == "data" && size % 2 == 0) {
      for (std::size_t k = 0; k < size; k += 2)
        sound.samples.push_back(static_cast<std::int16_t>(LittleEndian(bytes, body + k, 2)));
      data = true;
    }
    at = body + size + size % 2;
  }
  if (!data) return std::nullopt;
  return sound;
}

// Raw 16-bit little-endian samples, as parec records them.
inline std::vector<std::int16_t> RawSamples(const std::string& bytes) {
  std::vector<std::int16_t> samples;
  for (std::size_t k = 0; k + 1 < bytes.size(); k += 2)
    samples.push_back(static_cast<std::int16_t>(LittleEndian(bytes, k, 2)));
  return samples;
}

struct Stretch {
  std::size_t begin, end;  // samples [begin, end)
};

// The stretches louder than `threshold`, apart from each other by at least `silence` samples
// below it; shorter quiet runs, such as a sine's own zero crossings, lie within a tone.
inline std::vector<Stretch> FindTones(const std::vector<std::int16_t>& samples, int threshold, std::size_t silence) {
  std::vector<Stretch> tones;
  for (std::size_t k = 0; k < samples.size(); ++k) {
    if (std::abs(samples[k]) <= threshold) continue;
    if (!tones.empty() && k - tones.back().end < silence)
      tones.back().end = k + 1;
    else
      tones.push_back({k, k + 1});
  }
  return tones;
}

// The pitch of the tone's middle half, from its first and last rising zero crossings, each placed
// between its two samples by linear interpolation.
inline double PitchOfMiddle(const std::vector<std::int16_t>& samples, Stretch tone, int sampleRate) {
  const std::size_t length = tone.end - tone.begin;
  const std::size_t from = tone.begin + length / 4, to = tone.end - length / 4;
  std::optional<double> first;
  double last = 0;
  int crossings = 0;
  for (std::size_t k = from; k + 1 < to; ++k) {
    if (!(samples[k] < 0 && samples[k + 1] >= 0)) continue;
    const double at = static_cast<double>(k) + samples[k] / static_cast<double>(samples[k] - samples[k + 1]);
    if (!first) first = at;
    last = at;
    ++crossings;
  }
  if (crossings < 2) return 0;
  return (crossings - 1) * sampleRate / (last - *first);
}

// The largest difference between two neighbouring samples from the one before the stretch to the
// one after it, so that a tone that starts or ends with a jump shows it.
inline int LargestStep(const std::vector<std::int16_t>& samples, Stretch around) {
  int largest = 0;
  for (std::size_t k = std::max<std::size_t>(around.begin, 1); k < std::min(around.end + 1, samples.size()); ++k)
    largest = std::max(largest, std::abs(samples[k] - samples[k - 1]));
  return largest;
}

// A sine of amplitude `peak` at `pitch` steps by at most this much from one sample to the next.
inline double SineStep(double peak, double pitch, int sampleRate) {
  return 2 * peak * std::sin(3.14159265358979323846 * pitch / sampleRate);
}

}  // namespace fazmer::test
