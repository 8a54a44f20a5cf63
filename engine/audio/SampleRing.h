#pragma once
// The most recent frames of an interleaved stream, for reading back the
// last N samples of one channel (output data, spectrum). Not locked.
#include <cstddef>
#include <span>
#include <vector>

namespace engine {

class SampleRing {
 public:
  explicit SampleRing(size_t frames = 16384) : capacity_(frames) {}

  // A change of channel count starts the ring afresh.
  void Push(const float* interleaved, size_t frames, int channels);
  // As many frames of silence: a voice that never sounds keeps no samples,
  // and one that went quiet stops writing once the ring is all silence.
  void PushSilence(size_t frames, int channels);
  // The last out.size() samples of `channel`, oldest first; zeros where
  // nothing is kept or for a channel the stream does not have.
  void Last(std::span<float> out, int channel) const;
  void Clear();

 private:
  size_t capacity_;
  int channels_ = 0;
  std::vector<float> data_;
  size_t next_ = 0;    // frame slot written next
  size_t filled_ = 0;  // frames held
  size_t quiet_ = 0;   // the newest frames known silent (up to the capacity)
};

}  // namespace engine
