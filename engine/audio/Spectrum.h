#pragma once
// Magnitude spectrum of a block of samples (a real FFT, radix 2).
#include <span>

namespace engine {

enum class FFTWindow { Rectangular, BlackmanHarris };

class Spectrum {
 public:
  // `out.size()` bins (a power of two, 64..8192) from the last
  // 2 × out.size() entries of `samples` (zeros in front when shorter).
  // Bin k is k × rate / (2 × bins) Hz; a full-scale sine centred on a bin
  // reads 0.5 there. False (out zeroed) for a bad bin count.
  static bool Compute(std::span<const float> samples, std::span<float> out, FFTWindow window);
};

}  // namespace engine
