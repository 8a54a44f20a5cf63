/*
 * Turns the newest samples into magnitudes: Compute weights them with a window, runs an in-place
 * FFT over twice as many points as there are bins, and divides by the window's sum.
 */
#include "engine/audio/Spectrum.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace engine {
namespace {

// The size must be a power of two. The first loop puts entries in bit-reversed order; with 8
// entries, 1 and 4 change places, and so do 3 and 6.
void Fft(std::vector<std::complex<double>>& a) {
  const size_t n = a.size();
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    // Swapping only when i < j keeps a pair from being swapped back.
    if (i < j) std::swap(a[i], a[j]);
  }
  for (size_t len = 2; len <= n; len <<= 1) {
    double ang = -2 * std::numbers::pi / static_cast<double>(len);
    std::complex<double> wl(std::cos(ang), std::sin(ang));
    for (size_t i = 0; i < n; i += len) {
      std::complex<double> w(1);
      for (size_t k = 0; k < len / 2; ++k) {
        auto u = a[i + k], v = a[i + k + len / 2] * w;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
        w *= wl;
      }
    }
  }
}

double Window(FFTWindow window, size_t i, size_t n) {
  if (window == FFTWindow::Rectangular) return 1;
  // Four-term Blackman-Harris: side lobes low enough that a loud band
  // does not smear over the quiet ones.
  double x = 2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(n - 1);
  return 0.35875 - 0.48829 * std::cos(x) + 0.14128 * std::cos(2 * x) - 0.01168 * std::cos(3 * x);
}

}  // namespace

bool Spectrum::Compute(std::span<const float> samples, std::span<float> out, FFTWindow window) {
  const size_t bins = out.size();
  std::fill(out.begin(), out.end(), 0.0f);
  if (bins < 64 || bins > 8192 || (bins & (bins - 1)) != 0) return false;
  const size_t n = bins * 2;
  std::vector<std::complex<double>> a(n);
  size_t have = std::min(n, samples.size());
  size_t lead = n - have;
  double sum = 0;
  for (size_t i = 0; i < n; ++i) {
    double w = Window(window, i, n);
    // Padding counts towards the sum too, so a short input reads lower: a constant 1 filling half
    // of a rectangular window gives 0.5 in bin 0.
    sum += w;
    if (i >= lead) a[i] = samples[samples.size() - have + (i - lead)] * w;
  }
  Fft(a);
  for (size_t k = 0; k < bins; ++k) out[k] = static_cast<float>(std::abs(a[k]) / sum);
  return true;
}

}  // namespace engine
