#pragma once
// A decoded sound: interleaved samples in -1..1 at a fixed rate.
// Clips come from resources (WAV or OGG Vorbis), from bytes (a download)
// or are made empty for the microphone to fill. The samples can be read
// and written while the audio thread plays them.
//
// A clip loaded from the resources knows its length, channels and rate from
// the file's header at once; its samples are decoded when first read (a
// play, GetData, the mixer), so sounds a scene never plays cost nothing at
// its start. A file that has changed or gone by then reads as silence, with
// a warning.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip;

// A decoded clip, or the reason there is none.
struct AudioDecode {
  std::shared_ptr<AudioClip> clip;
  std::string error;
  explicit operator bool() const { return clip != nullptr; }
};

class AudioClip {
 public:
  // Upper bound on one clip (frames × channels): ten minutes of 48 kHz
  // stereo. Keeps a lying header or a hostile stream from eating memory.
  static constexpr size_t kMaxSamples = size_t{48000} * 2 * 600;

  // An empty (silent) clip; nullptr for a bad size, channel count or rate.
  static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels,
                                           int frequency);

  static AudioDecode FromWav(std::span<const uint8_t> bytes, std::string name);
  static AudioDecode FromOgg(std::span<const uint8_t> bytes, std::string name);
  // Picks the decoder from the leading bytes ("RIFF" or "OggS").
  static AudioDecode FromBytes(std::span<const uint8_t> bytes, std::string name);
  static AudioDecode FromFile(const std::string& file);

  // A resource under the assets folder, without extension ("Sounds/meow"
  // finds assets/Sounds/meow.wav or .ogg). One shared clip per path;
  // nullptr when missing or undecodable.
  static std::shared_ptr<AudioClip> Load(const std::string& path);
  // Drops cached clips that nobody else holds.
  static void UnloadUnused();

  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  int samples() const { return frames_; }  // per channel
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  float length() const { return static_cast<float>(frames_) / static_cast<float>(frequency_); }

  // Copies data.size() interleaved samples starting at frame `offsetSamples`,
  // wrapping past the end. False (and nothing copied) for a bad offset.
  bool GetData(std::span<float> data, int offsetSamples) const;
  bool SetData(std::span<const float> data, int offsetSamples);

  // Runs `fn(samples, count)` with the samples locked (for the mixer).
  // `samples` points at floats, or at 16-bit integers while a clip decoded
  // from 16-bit PCM has not been written to (half the memory, and the same
  // values); Sample() reads either.
  template <class Fn>
  void WithSamples(Fn&& fn) const {
    std::lock_guard lock(mutex_);
    ReadyLocked();
    if (!pcm16_.empty()) fn(static_cast<const int16_t*>(pcm16_.data()), pcm16_.size());
    else fn(static_cast<const float*>(data_.data()), data_.size());
  }
  static float Sample(float v) { return v; }
  static float Sample(int16_t v) { return static_cast<float>(v) / 32768.0f; }

  AudioClip(std::string name, std::vector<float> data, int channels, int frequency);
  AudioClip(std::string name, std::vector<int16_t> pcm16, int channels, int frequency);
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // A clip of the given shape whose samples `read` answers (the whole
  // encoded file) when first needed; silent if they no longer fit it.
  static std::shared_ptr<AudioClip> WhenRead(std::string name, int lengthSamples, int channels,
                                             int frequency,
                                             std::function<std::vector<uint8_t>()> read);
  // Whether the samples still wait for that decode.
  bool decodeWaiting() const;
  // Decodes now what waits (any thread).
  void DecodeNow() const;

 private:
  void ReadyLocked() const {
    if (read_) DecodeLocked();
  }
  void DecodeLocked() const;

  std::string name_;
  mutable std::mutex mutex_;
  // Filled late, by the first reader of a clip loaded when read.
  mutable std::vector<float> data_;
  mutable std::vector<int16_t> pcm16_;  // in place of data_ until the first write
  mutable std::function<std::vector<uint8_t>()> read_;  // set while the decode waits
  int frames_ = 0;
  int channels_ = 1;
  int frequency_ = 44100;
};

}  // namespace engine
