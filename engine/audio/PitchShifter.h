#pragma once
// Raises or lowers the pitch of a stream without changing its length (the
// Rubber Band library in real-time mode). Fed block by block, it answers
// each block with as many frames, late by the shifter's latency; silence
// comes out until it has enough.
#include <memory>
#include <vector>

namespace RubberBand {
class RubberBandStretcher;
}

namespace engine {

class PitchShifter {
 public:
  static constexpr float kMinRatio = 0.25f;
  static constexpr float kMaxRatio = 4.0f;

  PitchShifter();
  ~PitchShifter();
  PitchShifter(const PitchShifter&) = delete;
  PitchShifter& operator=(const PitchShifter&) = delete;

  // Shifts `frames` interleaved frames in place by `ratio` (2 an octave up,
  // held to kMinRatio..kMaxRatio). A change of channels or rate starts afresh.
  void Process(float* interleaved, int frames, int channels, int rate, float ratio);
  // Forgets what it holds (the next block starts from silence).
  void Reset();
  // Still giving out sound it was fed: keep feeding it (silence) until not.
  bool Busy() const { return flowing_ && quietFrames_ < rate_ / 2; }

 private:
  std::unique_ptr<RubberBand::RubberBandStretcher> stretcher_;
  int channels_ = 0;
  int rate_ = 0;
  float ratio_ = 1;
  std::vector<std::vector<float>> in_, out_;  // per channel
  std::vector<std::vector<float>> held_;      // shifted frames not given out yet
  bool flowing_ = false;                      // the latency has been filled
  int quietFrames_ = 0;                       // frames of silence fed since the last sound
};

}  // namespace engine
