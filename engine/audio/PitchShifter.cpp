/*
 * Shifts pitch by cutting each block into chunks, splitting them by channel for the stretcher and
 * queueing whatever comes back in held_. The stretcher returns frames unevenly, so Process gives
 * out nothing until held_ has a cushion, then takes one block's worth per call. Input is read
 * completely before the same buffer is overwritten with output.
 */
#include "engine/audio/PitchShifter.h"

#include <rubberband/RubberBandStretcher.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
using RubberBand::RubberBandStretcher;

// Blocks handed to the library at once; longer blocks are cut to this.
constexpr int kChunk = 1024;
// Frames kept in hand before the first are given out, so the library's
// uneven hops never leave a block short.
constexpr size_t kCushion = 1024;
}  // namespace

// Defined here because the unique_ptr needs the full stretcher type, which the header only
// declares.
PitchShifter::PitchShifter() = default;
PitchShifter::~PitchShifter() = default;

void PitchShifter::Reset() {
  if (stretcher_) stretcher_->reset();
  for (auto& h : held_) h.clear();
  flowing_ = false;
  quietFrames_ = 0;
}

void PitchShifter::Process(float* interleaved, int frames, int channels, int rate, float ratio) {
  if (!interleaved || frames <= 0 || channels <= 0 || rate <= 0) return;
  // Must come before the clamp, which would let NaN through.
  if (!std::isfinite(ratio)) ratio = 1;
  ratio = std::clamp(ratio, kMinRatio, kMaxRatio);
  const auto ch = static_cast<size_t>(channels);
  if (!stretcher_ || channels != channels_ || rate != rate_) {
    // Real-time mode: a steady stream in blocks, pitch changes allowed while running.
    stretcher_ = std::make_unique<RubberBandStretcher>(
        static_cast<size_t>(rate), ch,
        RubberBandStretcher::OptionProcessRealTime | RubberBandStretcher::OptionPitchHighConsistency |
            RubberBandStretcher::OptionThreadingNever, 1.0, ratio);
    stretcher_->setMaxProcessSize(kChunk);
    channels_ = channels;
    rate_ = rate;
    ratio_ = ratio;
    in_.assign(ch, std::vector<float>(kChunk));
    out_.assign(ch, {});
    held_.assign(ch, {});
    flowing_ = false;
  }
  if (ratio != ratio_) {
    stretcher_->setPitchScale(ratio);
    ratio_ = ratio;
  }

  const size_t total = static_cast<size_t>(frames) * ch;
  bool quiet = std::all_of(interleaved, interleaved + total, [](float v) { return v == 0.0f; });
  // Capped at one second so that endless silence cannot overflow the counter. Busy only compares
  // it with half a second: 24000 frames at 48000 Hz.
  quietFrames_ = quiet ? std::min(quietFrames_ + frames, rate) : 0;

  std::vector<float*> inPtr(ch), outPtr(ch);
  for (int done = 0; done < frames;) {
    const int n = std::min(kChunk, frames - done);
    for (size_t c = 0; c < ch; ++c) {
      for (int f = 0; f < n; ++f) in_[c][static_cast<size_t>(f)] = interleaved[(static_cast<size_t>(done + f)) * ch + c];
      inPtr[c] = in_[c].data();
    }
    // The false says more input will follow, so the stretcher keeps its tail for the next chunk.
    stretcher_->process(inPtr.data(), static_cast<size_t>(n), false);
    done += n;
    // Drained after every chunk, and asked again until nothing is left, so that output does not
    // pile up inside the library.
    for (int avail = stretcher_->available(); avail > 0; avail = stretcher_->available()) {
      for (size_t c = 0; c < ch; ++c) {
        out_[c].resize(static_cast<size_t>(avail));
        outPtr[c] = out_[c].data();
      }
      size_t got = stretcher_->retrieve(outPtr.data(), static_cast<size_t>(avail));
      for (size_t c = 0; c < ch; ++c) held_[c].insert(held_[c].end(), out_[c].begin(), out_[c].begin() + static_cast<std::ptrdiff_t>(got));
      // Nothing retrieved although some was announced: leave, or the loop might not end.
      if (got == 0) break;
    }
  }

  const size_t want = static_cast<size_t>(frames);
  // Channel 0 stands for all, as each channel receives the same number of frames. With blocks of
  // 512 the flow starts once 1536 frames are held; that block takes 512 and leaves 1024.
  if (!flowing_ && held_[0].size() >= want + kCushion) flowing_ = true;
  const size_t give = flowing_ ? std::min(want, held_[0].size()) : 0;
  for (size_t c = 0; c < ch; ++c) {
    // If only 300 of 512 frames are held, those 300 go out followed by 212 zeros, and the flow
    // stops until the cushion is full again.
    for (size_t f = 0; f < want; ++f) interleaved[f * ch + c] = f < give ? held_[c][f] : 0.0f;
    held_[c].erase(held_[c].begin(), held_[c].begin() + static_cast<std::ptrdiff_t>(give));
  }
  if (give < want) flowing_ = false;  // ran dry: fill the cushion again
}

}  // namespace engine
