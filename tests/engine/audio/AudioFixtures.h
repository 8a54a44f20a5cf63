/*
 * Builds test input: sample generators make float values, Wav encodes them with the little-endian
 * Put helpers into a complete file in memory, and WriteFile stores such bytes in a per-process
 * scratch folder. The encoder does not check the shape it is given, so tests can use unusual
 * formats or patch the finished bytes. With a plain format the header takes 44 bytes, and tests
 * depend on that when they overwrite fields by offset.
 */
#pragma once
// Small WAV files made on the spot, and a scratch folder for them.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace audio_test {

// Tests fill this by position, as in {1, 16, 2, 22050}, so reordering the fields would change
// their meaning.
struct WavShape {
  uint16_t format = 1;  // 1 PCM, 3 float, 0xFFFE extensible
  uint16_t bits = 16;
  uint16_t channels = 1;
  uint32_t rate = 16000;
};

// Shifting writes the low byte first on any host, as RIFF requires: 0x1234 becomes 34 12.
inline void Put16(std::vector<uint8_t>& b, uint16_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}
inline void Put32(std::vector<uint8_t>& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
// The tag needs at least four characters, since four are read without looking for the end.
inline void PutTag(std::vector<uint8_t>& b, const char* tag) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(tag[i]));
}

// Interleaved samples in -1..1 encoded in the given shape.
inline std::vector<uint8_t> Wav(const WavShape& s, const std::vector<float>& samples) {
  std::vector<uint8_t> pcm;
  const bool isFloat = s.format == 3;
  for (float f : samples) {
    if (isFloat) {
      uint32_t u;
      // Copies the bit pattern, so float samples skip the clamp and rounding and come back
      // unchanged.
      std::memcpy(&u, &f, 4);
      Put32(pcm, u);
      continue;
    }
    double x = std::clamp(static_cast<double>(f), -1.0, 1.0);
    switch (s.bits) {
      // 8-bit WAV is unsigned with silence at 128: 0.5 becomes 64 + 128 = 192 and -1 becomes 1.
      case 8: pcm.push_back(static_cast<uint8_t>(std::lround(x * 127) + 128)); break;
      case 16: Put16(pcm, static_cast<uint16_t>(static_cast<int16_t>(std::lround(x * 32767)))); break;
      case 24: {
        // Signed first, then unsigned, so that the low three bytes hold the two's complement of
        // negative values.
        auto v = static_cast<uint32_t>(static_cast<int32_t>(std::lround(x * 8388607)));
        for (int i = 0; i < 3; ++i) pcm.push_back(static_cast<uint8_t>(v >> (8 * i)));
        break;
      }
      default: Put32(pcm, static_cast<uint32_t>(static_cast<int32_t>(std::llround(x * 2147483647.0))));
    }
  }
  const bool ext = s.format == 0xFFFE;
  std::vector<uint8_t> fmt;
  Put16(fmt, s.format);
  Put16(fmt, s.channels);
  Put32(fmt, s.rate);
  // Bytes per second, then bytes per sample over all channels: 16-bit stereo at 22050 Hz gives
  // 88200 and 4.
  Put32(fmt, s.rate * s.channels * (s.bits / 8u));
  Put16(fmt, static_cast<uint16_t>(s.channels * (s.bits / 8)));
  Put16(fmt, s.bits);
  if (ext) {
    // The size of the extension that follows: 2 + 4 + 2 + 14 = 22 bytes, for a format chunk of 40.
    Put16(fmt, 22);
    Put16(fmt, s.bits);
    Put32(fmt, 0);
    Put16(fmt, 1);  // PCM sub-format, then the rest of its GUID
    for (int i = 0; i < 14; ++i) fmt.push_back(0);
  }
  std::vector<uint8_t> b;
  PutTag(b, "RIFF");
  // Counts what follows this field: the WAVE tag, two chunk headers and both bodies. 100 mono
  // 16-bit samples give 4 + 8 + 16 + 8 + 200 = 236.
  Put32(b, static_cast<uint32_t>(4 + 8 + fmt.size() + 8 + pcm.size()));
  PutTag(b, "WAVE");
  PutTag(b, "fmt ");
  Put32(b, static_cast<uint32_t>(fmt.size()));
  b.insert(b.end(), fmt.begin(), fmt.end());
  PutTag(b, "data");
  Put32(b, static_cast<uint32_t>(pcm.size()));
  b.insert(b.end(), pcm.begin(), pcm.end());
  return b;
}

inline std::vector<float> Sine(float hz, int rate, double seconds, float amplitude = 1.0f) {
  std::vector<float> v(static_cast<size_t>(seconds * rate));
  for (size_t i = 0; i < v.size(); ++i)
    v[i] = amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / rate));
  return v;
}

// Distinct, slowly varying values: easy to find where a sample came from.
inline std::vector<float> Ramp(size_t n) {
  std::vector<float> v(n);
  // Runs from -0.9 to just under 0.9; with n = 100 neighbours are 0.018 apart.
  for (size_t i = 0; i < n; ++i) v[i] = -0.9f + 1.8f * static_cast<float>(i) / static_cast<float>(n);
  return v;
}

inline std::filesystem::path ScratchDir(const std::string& name) {
  // The process id keeps test runs in parallel apart; a leftover folder of the same name is
  // emptied first.
  auto dir = std::filesystem::temp_directory_path() / ("purrnova-audio-" + name + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

inline void WriteFile(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
  std::filesystem::create_directories(file.parent_path());
  // The stream is a temporary, so the file is flushed and closed when this statement ends and can
  // be read at once.
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
}

// Tests run from the source folder; __FILE__ may be relative to the build
// folder when a compiler cache rewrites paths.
inline std::filesystem::path DataDir() { return std::filesystem::path("tests/engine/audio/data"); }

}  // namespace audio_test
