/*
 * Turns WAV and Ogg Vorbis data into clips and hands out clips by asset path. Load looks in a
 * cache, then learns the file's shape and builds a clip whose samples are decoded on first use;
 * DecodeLocked does that later and checks the result against the promised shape. Files whose shape
 * cannot be told beforehand are decoded at once. A clip holds interleaved samples either as 16-bit
 * integers or as floats, and a filled pcm16_ takes precedence. The cache has one mutex, and each
 * clip has its own for its samples.
 */
#include "engine/audio/AudioClip.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include "engine/base/DataFolder.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/core/Resources.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr int kMaxRate = 384000;

// Guards the map, not the samples of the clips in it. Load holds it through the file read, so two
// threads asking for one path get the same clip.
std::mutex gCacheMutex;
std::map<std::string, std::shared_ptr<AudioClip>> gCache;

// Drops the cache's references. A clip still held elsewhere lives on, and the next Load of its
// path makes a separate one.
const bool kReg = ProcessState::Register([] {
  std::lock_guard lock(gCacheMutex);
  gCache.clear();
});

bool GoodShape(int channels, int frequency) {
  return channels >= 1 && channels <= 2 && frequency >= 1 && frequency <= kMaxRate;
}

// Both readers assemble bytes by hand, so the result is little-endian on any host and p needs no
// alignment. U32 casts before shifting because p[3] << 24 as an int could reach the sign bit.
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t U32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

AudioDecode Fail(const std::string& name, std::string why) {
  return {nullptr, name + ": " + why};
}

float Finite(float v) { return std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f; }

// Memory source for libvorbisfile.
struct OggMemory {
  std::span<const uint8_t> bytes;
  size_t pos = 0;
};

// Follows fread: the return value counts whole items, while the position moves by the bytes
// copied. With 10 bytes left, a request for 3 items of 4 copies 10 and returns 2; at the end it
// returns 0.
size_t OggRead(void* dst, size_t size, size_t count, void* src) {
  auto* m = static_cast<OggMemory*>(src);
  if (size == 0) return 0;
  size_t want = size * count;
  size_t n = std::min(want, m->bytes.size() - m->pos);
  std::memcpy(dst, m->bytes.data() + m->pos, n);
  m->pos += n;
  return n / size;
}

// Seeking to exactly the end is allowed, as the decoder does so to find the stream's length. A
// target outside the data returns -1 and leaves the position unchanged.
int OggSeek(void* src, ogg_int64_t offset, int whence) {
  auto* m = static_cast<OggMemory*>(src);
  ogg_int64_t base = whence == SEEK_SET ? 0
                     : whence == SEEK_CUR ? static_cast<ogg_int64_t>(m->pos)
                     : static_cast<ogg_int64_t>(m->bytes.size());
  ogg_int64_t to = base + offset;
  if (to < 0 || to > static_cast<ogg_int64_t>(m->bytes.size())) return -1;
  m->pos = static_cast<size_t>(to);
  return 0;
}

long OggTell(void* src) { return static_cast<long>(static_cast<OggMemory*>(src)->pos); }

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<float> data, int channels, int frequency)
    : name_(std::move(name)), data_(std::move(data)), channels_(channels), frequency_(frequency) {
  frames_ = static_cast<int>(data_.size() / static_cast<size_t>(channels_));
}

AudioClip::AudioClip(std::string name, std::vector<int16_t> pcm16, int channels, int frequency)
    : name_(std::move(name)), pcm16_(std::move(pcm16)), channels_(channels), frequency_(frequency) {
  frames_ = static_cast<int>(pcm16_.size() / static_cast<size_t>(channels_));
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels,
                                             int frequency) {
  // The sign check comes first and the product is taken as size_t, so a huge length cannot
  // overflow an int and slip under the limit.
  if (lengthSamples <= 0 || !GoodShape(channels, frequency) ||
      static_cast<size_t>(lengthSamples) * static_cast<size_t>(channels) > kMaxSamples) {
    Log::Error("audio clip " + name + ": bad size " + std::to_string(lengthSamples) + "x" +
               std::to_string(channels) + " at " + std::to_string(frequency) + " Hz");
    return nullptr;
  }
  std::vector<float> data(static_cast<size_t>(lengthSamples) * static_cast<size_t>(channels), 0.0f);
  return std::make_shared<AudioClip>(std::move(name), std::move(data), channels, frequency);
}

namespace {

// Where a WAV's samples lie, and how they are stored.
struct WavLayout {
  int channels = 0;
  int rate = 0;
  int bits = 0;
  bool isFloat = false;
  // Counted from the start of the file, so it holds for the whole file even when just its head was
  // parsed.
  size_t pcmAt = 0;
  size_t frames = 0;
};

enum class WavHead { Ok, NeedAll, Bad };

// Walks the chunks of a WAV of `total` bytes whose start is `head` (all of
// it, or its first bytes). NeedAll when a chunk that matters lies past
// `head`; the verdicts are the same whether `head` is the whole file or not.
WavHead ParseWav(std::span<const uint8_t> head, size_t total, const std::string& name, bool warn,
                 WavLayout& out, std::string& error) {
  auto bad = [&](std::string why) {
    error = name + ": " + why;
    return WavHead::Bad;
  };
  if (total < 12 || head.size() < 12 || std::memcmp(head.data(), "RIFF", 4) != 0 ||
      std::memcmp(head.data() + 8, "WAVE", 4) != 0)
    return bad("not a RIFF/WAVE file");

  const uint8_t* fmt = nullptr;
  uint32_t fmtSize = 0;
  bool havePcm = false;
  size_t pcmAt = 0;
  size_t pcmSize = 0;
  size_t pos = 12;
  // Chunks may come in any order; a data chunk whose size runs past the end
  // (a recorder that never patched its header) keeps what is there.
  while (pos + 8 <= total) {
    if (pos + 8 > head.size()) return WavHead::NeedAll;
    const uint8_t* id = head.data() + pos;
    uint32_t size = U32(id + 4);
    size_t body = pos + 8;
    size_t left = total - body;
    // Just the 8-byte header of this chunk has to lie in head, since the samples are not read
    // here. In the common layout a 16-byte fmt chunk sits at 12, so data begins at 36 and its
    // samples at 44.
    if (std::memcmp(id, "data", 4) == 0) {
      if (size > left && warn) Log::Warning(name + ": data chunk runs past the end; keeping what is there");
      havePcm = true;
      pcmAt = body;
      pcmSize = std::min<size_t>(size, left);
      // Once both chunks are known the walk ends, so whatever follows them may lie past head or be
      // cut short without changing the verdict.
      if (fmt) break;
    } else if (size > left) {
      return bad("truncated chunk");
    } else if (std::memcmp(id, "fmt ", 4) == 0) {
      // The body must be in head too, because fmt points into it and is read after the loop.
      if (body + size > head.size()) return WavHead::NeedAll;
      fmt = head.data() + body;
      fmtSize = size;
      if (havePcm) break;
    }
    // Chunk bodies are padded to an even length: a 5-byte chunk at 36 has its body at 44, and the
    // next chunk starts at 50, not 49.
    pos = body + static_cast<size_t>(size) + (size & 1u);
  }
  if (!fmt) return bad("no fmt chunk");
  if (fmtSize < 16) return bad("fmt chunk too short");
  if (!havePcm) return bad("no data chunk");

  uint16_t format = U16(fmt);
  int channels = U16(fmt + 2);
  // Kept in 64 bits so that a value beyond the int range meets the limit below and does not turn
  // negative in a cast.
  int64_t rate = U32(fmt + 4);
  int blockAlign = U16(fmt + 12);
  int bits = U16(fmt + 14);
  if (format == 0xFFFE) {  // extensible: the real format leads the sub-format GUID
    if (fmtSize < 40) return bad("extensible fmt chunk too short");
    format = U16(fmt + 24);
  }
  bool isFloat = format == 3;
  if (format != 1 && !isFloat) return bad("unsupported format " + std::to_string(format));
  if (isFloat ? bits != 32 : (bits != 8 && bits != 16 && bits != 24 && bits != 32))
    return bad("unsupported sample size " + std::to_string(bits));
  if (rate < 1 || rate > kMaxRate || !GoodShape(channels, static_cast<int>(rate)))
    return bad("unsupported channels/rate " + std::to_string(channels) + "/" + std::to_string(rate));
  int bytesPer = bits / 8;
  // Samples must be tightly packed, as DecodeWav steps by bits / 8: 16-bit stereo needs 4 here,
  // and 24-bit samples in 4-byte slots are refused. The check also rules out a zero divisor below.
  if (blockAlign != bytesPer * channels) return bad("inconsistent block size");

  // A partial frame at the end is dropped: 4002 bytes at 4 per frame give 1000 frames.
  size_t frames = pcmSize / static_cast<size_t>(blockAlign);
  if (frames == 0) return bad("no samples");
  if (frames * static_cast<size_t>(channels) > AudioClip::kMaxSamples) return bad("too long");
  out = {channels, static_cast<int>(rate), bits, isFloat, pcmAt, frames};
  return WavHead::Ok;
}

// Gets the whole file, so ParseWav cannot answer NeedAll. DecodeLocked passes warn as false
// because LoadWhenRead has already logged an overlong data chunk.
AudioDecode DecodeWav(std::span<const uint8_t> bytes, std::string name, bool warn) {
  WavLayout w;
  std::string error;
  if (ParseWav(bytes, bytes.size(), name, warn, w, error) != WavHead::Ok) return {nullptr, error};
  const uint8_t* pcm = bytes.data() + w.pcmAt;
  size_t count = w.frames * static_cast<size_t>(w.channels);
  // 16-bit samples stay integers, at half the memory of floats; the other sizes become floats.
  if (w.bits == 16) {
    std::vector<int16_t> out(count);
    for (size_t i = 0; i < count; ++i) out[i] = static_cast<int16_t>(U16(pcm + i * 2));
    return {std::make_shared<AudioClip>(std::move(name), std::move(out), w.channels, w.rate), ""};
  }
  const int bytesPer = w.bits / 8;
  std::vector<float> out(count);
  const uint8_t* p = pcm;
  for (size_t i = 0; i < count; ++i, p += bytesPer) {
    switch (w.bits) {
      // 8-bit samples are unsigned with silence at 128: 0 gives -1, 128 gives 0 and 255 gives
      // about 0.992.
      case 8: out[i] = (static_cast<float>(p[0]) - 128.0f) / 128.0f; break;
      case 24: {
        // The bytes go into the top of the word so that shifting down by 8 spreads the sign: FF FF
        // FF becomes 0xFFFFFF00 and then -1.
        int32_t v = static_cast<int32_t>(static_cast<uint32_t>(p[0]) << 8 |
                                         static_cast<uint32_t>(p[1]) << 16 |
                                         static_cast<uint32_t>(p[2]) << 24) >> 8;
        out[i] = static_cast<float>(v) / 8388608.0f;
        break;
      }
      default:
        if (w.isFloat) {
          float f;
          uint32_t u = U32(p);
          std::memcpy(&f, &u, 4);
          out[i] = Finite(f);
        } else {
          out[i] = static_cast<float>(static_cast<double>(static_cast<int32_t>(U32(p))) / 2147483648.0);
        }
    }
  }
  return {std::make_shared<AudioClip>(std::move(name), std::move(out), w.channels, w.rate), ""};
}

}  // namespace

AudioDecode AudioClip::FromWav(std::span<const uint8_t> bytes, std::string name) {
  return DecodeWav(bytes, std::move(name), true);
}

AudioDecode AudioClip::FromOgg(std::span<const uint8_t> bytes, std::string name) {
  OggMemory mem{bytes, 0};
  ov_callbacks cb{OggRead, OggSeek, nullptr, OggTell};
  OggVorbis_File vf;
  if (ov_open_callbacks(&mem, &vf, nullptr, 0, cb) != 0) return Fail(name, "not an Ogg Vorbis stream");
  // Frees the decoder's state on each return below, failures included. It comes after the open
  // because a failed open leaves nothing to clear.
  struct Closer {
    OggVorbis_File* f;
    ~Closer() { ov_clear(f); }
  } closer{&vf};

  vorbis_info* info = ov_info(&vf, -1);
  if (!info || !GoodShape(info->channels, static_cast<int>(info->rate)))
    return Fail(name, "unsupported channels/rate");
  int channels = info->channels;
  int rate = static_cast<int>(info->rate);

  std::vector<float> out;
  ogg_int64_t total = ov_pcm_total(&vf, -1);
  // The stated length is a hint for the reservation; the cap keeps a false one from claiming more
  // than a clip may hold.
  if (total > 0) out.reserve(std::min<size_t>(static_cast<size_t>(total) * channels, kMaxSamples));
  int section = 0;
  for (;;) {
    float** pcm = nullptr;
    long n = ov_read_float(&vf, &pcm, 4096, &section);
    if (n == OV_HOLE) continue;  // a gap in the stream; decoding goes on after it
    if (n < 0) return Fail(name, "corrupt Ogg Vorbis stream");
    if (n == 0) break;
    // A chained stream may change shape; only the first shape is kept.
    vorbis_info* now = ov_info(&vf, section);
    if (!now || now->channels != channels) return Fail(name, "channel count changes mid-stream");
    if (out.size() + static_cast<size_t>(n) * channels > kMaxSamples) return Fail(name, "too long");
    // The decoder delivers one array per channel, and the clip stores them interleaved: left 0,
    // right 0, left 1, right 1.
    for (long i = 0; i < n; ++i)
      for (int c = 0; c < channels; ++c) out.push_back(Finite(pcm[c][i]));
  }
  if (out.empty()) return Fail(name, "no samples");
  return {std::make_shared<AudioClip>(std::move(name), std::move(out), channels, rate), ""};
}

AudioDecode AudioClip::FromBytes(std::span<const uint8_t> bytes, std::string name) {
  if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) return FromOgg(bytes, std::move(name));
  return FromWav(bytes, std::move(name));
}

AudioDecode AudioClip::FromFile(const std::string& file) {
  std::string name = fs::path(file).stem().string();
  std::error_code ec;
  auto size = fs::file_size(file, ec);
  if (ec) return Fail(name, "cannot read " + file + ": " + ec.message());
  // Compressed audio can be far smaller than its samples, but a file
  // larger than the largest clip's raw samples is never a clip we want.
  if (size > kMaxSamples * sizeof(float)) return Fail(name, "file too large");
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  std::ifstream in(file, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
    return Fail(name, "cannot read " + file);
  return FromBytes(bytes, std::move(name));
}

namespace {

// Enough of a WAV for its chunk list: the fmt and data chunk headers lead
// any file we ship.
constexpr size_t kHeadBytes = 4096;

// Empty when gone, unreadable or too large to be a clip.
std::vector<uint8_t> ReadAll(const fs::path& file) {
  std::error_code ec;
  auto size = fs::file_size(file, ec);
  if (ec || size > AudioClip::kMaxSamples * sizeof(float)) return {};
  return Resources::ReadFile(file).value_or(std::vector<uint8_t>{});
}

struct ClipShape {
  int frames = 0;
  int channels = 0;
  int rate = 0;
};

// The shape an Ogg Vorbis stream's headers and last page give, without
// decoding it; nullopt for anything but one plain stream (decoded at once).
std::optional<ClipShape> OggShape(std::span<const uint8_t> bytes) {
  OggMemory mem{bytes, 0};
  ov_callbacks cb{OggRead, OggSeek, nullptr, OggTell};
  OggVorbis_File vf;
  if (ov_open_callbacks(&mem, &vf, nullptr, 0, cb) != 0) return std::nullopt;
  std::optional<ClipShape> out;
  vorbis_info* info = ov_info(&vf, -1);
  ogg_int64_t total = ov_pcm_total(&vf, -1);
  // More than one stream could mean more than one shape, so such files get no answer here. The
  // size limits match those of WhenRead, which returns null beyond them.
  if (info && ov_streams(&vf) == 1 && GoodShape(info->channels, static_cast<int>(info->rate)) &&
      total > 0 && static_cast<uint64_t>(total) * static_cast<uint64_t>(info->channels) <= AudioClip::kMaxSamples)
    out = ClipShape{static_cast<int>(total), info->channels, static_cast<int>(info->rate)};
  ov_clear(&vf);
  return out;
}

// A resource's clip from its header, decoded when first read; decoded at
// once when the header alone cannot tell its shape.
AudioDecode LoadWhenRead(const fs::path& file) {
  std::string name = file.stem().string();
  auto read = Resources::ReadHead(file, kHeadBytes);
  if (!read) return Fail(name, "cannot read " + file.string());
  const std::vector<uint8_t>& head = read->bytes;
  const uint64_t total = read->size;
  if (total > AudioClip::kMaxSamples * sizeof(float)) return Fail(name, "file too large");
  // Captures the path by value, because the clip keeps this function after the call has returned.
  auto readAgain = [file] { return ReadAll(file); };

  ClipShape shape;
  if (head.size() >= 4 && std::memcmp(head.data(), "OggS", 4) == 0) {
    // An Ogg stream's length is found at its end, so the head is not enough. These bytes are
    // dropped once the shape is known and read again for decoding.
    std::vector<uint8_t> bytes = ReadAll(file);
    auto ogg = OggShape(bytes);
    if (!ogg) return AudioClip::FromOgg(bytes, std::move(name));
    shape = *ogg;
  } else {
    WavLayout w;
    std::string error;
    switch (ParseWav(head, static_cast<size_t>(total), name, true, w, error)) {
      case WavHead::Bad: return {nullptr, error};
      case WavHead::NeedAll: return AudioClip::FromFile(file.string());
      case WavHead::Ok: break;
    }
    shape = {static_cast<int>(w.frames), w.channels, w.rate};
  }
  return {AudioClip::WhenRead(std::move(name), shape.frames, shape.channels, shape.rate, readAgain), ""};
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::WhenRead(std::string name, int lengthSamples, int channels,
                                               int frequency, std::function<std::vector<uint8_t>()> read) {
  if (lengthSamples <= 0 || !GoodShape(channels, frequency) || !read ||
      static_cast<size_t>(lengthSamples) * static_cast<size_t>(channels) > kMaxSamples)
    return nullptr;
  // The constructor counts 0 frames from the empty vector, so frames_ is set to the promised
  // length afterwards. GetData and SetData check offsets against it before any sample exists.
  auto clip = std::make_shared<AudioClip>(std::move(name), std::vector<float>{}, channels, frequency);
  clip->frames_ = lengthSamples;
  clip->read_ = std::move(read);
  return clip;
}

bool AudioClip::decodeWaiting() const {
  std::lock_guard lock(mutex_);
  return read_ != nullptr;
}

void AudioClip::DecodeNow() const {
  std::lock_guard lock(mutex_);
  ReadyLocked();
}

void AudioClip::DecodeLocked() const {
  // Taken out of read_ before use, so the file is tried once and a failure leaves lasting silence.
  // The caller holds mutex_, so decodeWaiting cannot report false before the samples are in place.
  auto read = std::move(read_);
  read_ = nullptr;
  std::vector<uint8_t> bytes = read();
  AudioDecode d;
  if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) d = FromOgg(bytes, name_);
  else if (!bytes.empty()) d = DecodeWav(bytes, name_, false);
  // A file that changed shape since its header was read plays as silence.
  if (d && d.clip->channels_ == channels_ && d.clip->frequency_ == frequency_ && d.clip->frames_ == frames_) {
    data_ = std::move(d.clip->data_);
    pcm16_ = std::move(d.clip->pcm16_);
    return;
  }
  Log::Warning("audio clip \"" + name_ + "\": its file has changed or gone since it was loaded; it plays as silence");
  data_.assign(static_cast<size_t>(frames_) * static_cast<size_t>(channels_), 0.0f);
}

// The .wav is tried first, and if it exists but fails to load, the result is null without a look
// at the .ogg. Failures are not cached, so the next call tries the file again. When neither file
// exists, null comes back without a log line.
std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
  std::lock_guard lock(gCacheMutex);
  if (auto it = gCache.find(path); it != gCache.end()) return it->second;
  for (const char* ext : {".wav", ".ogg"}) {
    fs::path file = AssetsFolder::Path() / (path + ext);
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) continue;
    AudioDecode d = LoadWhenRead(file);
    if (!d) {
      Log::Error("audio clip " + path + ": " + d.error);
      return nullptr;
    }
    gCache[path] = d.clip;
    return d.clip;
  }
  return nullptr;
}

void AudioClip::UnloadUnused() {
  std::lock_guard lock(gCacheMutex);
  // A count of 1 means that just the cache holds the clip. Load needs the same mutex, so it cannot
  // hand out another reference during the sweep.
  std::erase_if(gCache, [](const auto& kv) { return kv.second.use_count() == 1; });
}

bool AudioClip::GetData(std::span<float> data, int offsetSamples) const {
  std::lock_guard lock(mutex_);
  // Checked before decoding, so a bad offset costs no file read. A good one fills the whole span,
  // wrapping at the end: on a mono clip of 4 frames, offset 3 with room for 3 values gives frames
  // 3, 0 and 1.
  if (offsetSamples < 0 || offsetSamples >= frames_) return false;
  ReadyLocked();
  size_t at = static_cast<size_t>(offsetSamples) * static_cast<size_t>(channels_);
  auto copy = [&](const auto& from) {
    for (float& v : data) {
      v = Sample(from[at]);
      if (++at == from.size()) at = 0;
    }
  };
  if (!pcm16_.empty()) copy(pcm16_);
  else copy(data_);
  return true;
}

bool AudioClip::SetData(std::span<const float> data, int offsetSamples) {
  std::lock_guard lock(mutex_);
  if (offsetSamples < 0 || offsetSamples >= frames_) return false;
  ReadyLocked();
  // The first write turns a 16-bit clip into floats for good. pcm16_ has to be emptied, since
  // GetData prefers it and would go on returning the old samples. Existing samples are decoded and
  // converted first because data may cover just part of the clip.
  if (!pcm16_.empty()) {
    data_.resize(pcm16_.size());
    std::transform(pcm16_.begin(), pcm16_.end(), data_.begin(), [](int16_t v) { return Sample(v); });
    pcm16_ = {};
  }
  size_t at = static_cast<size_t>(offsetSamples) * static_cast<size_t>(channels_);
  for (float v : data) {
    // Input that is not finite is stored as 0 and the rest is held to -1..1, so 1.5 is stored as
    // 1. Data longer than the room left wraps to the start of the clip.
    data_[at] = Finite(v);
    if (++at == data_.size()) at = 0;
  }
  return true;
}

}  // namespace engine
