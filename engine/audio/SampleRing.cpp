/*
 * Keeps the newest frames of a stream in a circular buffer. Push and PushSilence advance next_ and
 * filled_ in the same way, and Last counts back from next_. Storage is allocated only at the first
 * Push, so silence before that is merely counted.
 */
#include "engine/audio/SampleRing.h"

#include <algorithm>

namespace engine {

void SampleRing::Push(const float* interleaved, size_t frames, int channels) {
  if (channels <= 0) return;
  if (channels != channels_) {
    channels_ = channels;
    data_.clear();
    next_ = filled_ = quiet_ = 0;
  }
  // Zero-filled, so silent frames counted before the storage existed read back correctly.
  if (data_.empty()) data_.assign(capacity_ * static_cast<size_t>(channels), 0.0f);
  quiet_ = 0;
  const size_t ch = static_cast<size_t>(channels);
  // Only the tail can survive a push longer than the ring.
  if (frames > capacity_) {
    // With a capacity of 8, a push of 10 frames skips the first 2.
    interleaved += (frames - capacity_) * ch;
    frames = capacity_;
  }
  for (size_t f = 0; f < frames; ++f) {
    std::copy_n(interleaved + f * ch, ch, data_.begin() + static_cast<std::ptrdiff_t>(next_ * ch));
    next_ = (next_ + 1) % capacity_;
  }
  filled_ = std::min(capacity_, filled_ + frames);
}

void SampleRing::PushSilence(size_t frames, int channels) {
  if (channels <= 0) return;
  if (channels != channels_) {
    channels_ = channels;
    data_.clear();
    next_ = filled_ = quiet_ = 0;
  }
  // Slots already silent need no writing.
  if (!data_.empty() && quiet_ < capacity_) {
    const size_t ch = static_cast<size_t>(channels);
    for (size_t f = 0, n = std::min(frames, capacity_); f < n; ++f)
      std::fill_n(data_.begin() + static_cast<std::ptrdiff_t>(((next_ + f) % capacity_) * ch), ch, 0.0f);
  }
  next_ = (next_ + frames) % capacity_;
  filled_ = std::min(capacity_, filled_ + frames);
  quiet_ = std::min(capacity_, quiet_ + frames);
}

void SampleRing::Last(std::span<float> out, int channel) const {
  std::fill(out.begin(), out.end(), 0.0f);
  if (channel < 0 || channel >= channels_ || data_.empty()) return;
  const size_t ch = static_cast<size_t>(channels_);
  size_t n = std::min(out.size(), filled_);
  size_t lead = out.size() - n;
  // The capacity is added first to keep the unsigned subtraction from wrapping. With capacity 8,
  // next_ 3 and n 5 the start is 6, and slots 6, 7, 0, 1, 2 are read.
  size_t start = (next_ + capacity_ - n) % capacity_;
  for (size_t i = 0; i < n; ++i)
    out[lead + i] = data_[((start + i) % capacity_) * ch + static_cast<size_t>(channel)];
}

void SampleRing::Clear() {
  channels_ = 0;
  data_.clear();
  next_ = filled_ = quiet_ = 0;
}

}  // namespace engine
