/*
 * Checks how clips are decoded, cached, read and written, using WAV bytes built in memory and one
 * Ogg file from the data folder. Bytes go in directly, through a file, through the asset folder or
 * through a callback, and the samples are then compared with the input or with a second, immediate
 * decode. Clips loaded as assets may put off decoding until their samples are read, so those tests
 * look at the waiting flag before touching the data. Tests that load by asset name first point the
 * global assets folder at their own scratch folder and delete that folder at the end.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <type_traits>

#include "engine/audio/AudioClip.h"
#include "engine/base/DataFolder.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "tests/engine/audio/AudioFixtures.h"

using namespace engine;
using namespace audio_test;

TEST(AudioClip, WavDecodesEverySampleFormat) {
  const std::vector<float> stereo = {0.0f, 0.5f, -0.5f, 0.25f, 0.99f, -0.99f};
  // Tolerances follow the sample size: 1/64 is about two 8-bit steps and 1/16000 about two 16-bit
  // steps. Float samples are stored bit for bit, so they must match exactly.
  struct Case { const char* what; WavShape shape; float tolerance; } cases[] = {
      {"8-bit", {1, 8, 2, 8000}, 1.0f / 64},
      {"16-bit", {1, 16, 2, 22050}, 1.0f / 16000},
      {"24-bit", {1, 24, 2, 44100}, 1e-6f},
      {"32-bit", {1, 32, 2, 48000}, 1e-6f},
      {"float", {3, 32, 2, 44100}, 0},
      {"extensible 16-bit", {0xFFFE, 16, 2, 16000}, 1.0f / 16000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    AudioDecode d = AudioClip::FromWav(Wav(c.shape, stereo), "fmt");
    ASSERT_TRUE(d) << d.error;
    EXPECT_EQ(d.clip->channels(), 2);
    EXPECT_EQ(d.clip->frequency(), static_cast<int>(c.shape.rate));
    // samples() counts per channel: six interleaved values over two channels are 3, and the length
    // is 3 divided by the rate.
    EXPECT_EQ(d.clip->samples(), 3);
    EXPECT_FLOAT_EQ(d.clip->length(), 3.0f / static_cast<float>(c.shape.rate));
    std::vector<float> got(stereo.size());
    ASSERT_TRUE(d.clip->GetData(got, 0));
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], stereo[i], c.tolerance) << i;
  }
  // Mono, through the sniffing entry point.
  AudioDecode mono = AudioClip::FromBytes(Wav({1, 16, 1, 16000}, Ramp(1600)), "mono");
  ASSERT_TRUE(mono);
  EXPECT_EQ(mono.clip->channels(), 1);
  // 1600 mono samples at 16000 Hz last 0.1 s.
  EXPECT_FLOAT_EQ(mono.clip->length(), 0.1f);
}

TEST(AudioClip, BadWavsAreErrorsNotCrashes) {
  const std::vector<uint8_t> good = Wav({1, 16, 1, 16000}, Ramp(100));
  // Byte offsets in `good`: fmt body at 20, data size at 40, samples at 44.
  auto with = [&](size_t at, std::vector<uint8_t> bytes) {
    // Overwrites bytes in place, so the rest of the file stays valid and each case tests one wrong
    // field. The patch must fit inside the file, because nothing here grows the copy.
    auto b = good;
    std::copy(bytes.begin(), bytes.end(), b.begin() + static_cast<std::ptrdiff_t>(at));
    return b;
  };
  auto head = [&](size_t n) { return std::vector<uint8_t>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n)); };
  // Numbers are little-endian, so F0 FF FF FF is a chunk size of 0xFFFFFFF0. Cutting at 36 drops
  // everything from the data tag on, and cutting at 45 leaves one byte of a two-byte sample. The
  // true block size is 2, which makes 7 a contradiction.
  struct Case { const char* what; std::vector<uint8_t> bytes; } cases[] = {
      {"empty", {}},
      {"riff only", head(4)},
      {"not wave", with(8, {'A', 'V', 'I', ' '})},
      {"header only", head(12)},
      {"fmt cut short", head(30)},
      {"no data chunk", head(36)},
      {"fmt size past the end", with(16, {0xF0, 0xFF, 0xFF, 0xFF})},
      {"fmt too short", with(16, {8, 0, 0, 0})},
      {"compressed format", with(20, {2, 0})},
      {"no channels", with(22, {0, 0})},
      {"six channels", with(22, {6, 0})},
      {"zero rate", with(24, {0, 0, 0, 0})},
      {"huge rate", with(24, {0xFF, 0xFF, 0xFF, 0x7F})},
      {"block size lies", with(32, {7, 0})},
      {"12-bit samples", with(34, {12, 0})},
      {"empty data", with(40, {0, 0, 0, 0})},
      {"data of half a sample", head(45)},
  };
  for (const auto& c : cases) {
    AudioDecode d = AudioClip::FromWav(c.bytes, "bad");
    EXPECT_FALSE(d) << c.what;
    EXPECT_FALSE(d.error.empty()) << c.what;
  }
}

TEST(AudioClip, WavWithUnpatchedDataSizeKeepsWhatIsThere) {
  // Recorders that stream write a placeholder size; a cut file loses its tail.
  auto bytes = Wav({1, 16, 1, 16000}, Ramp(100));
  // The data size becomes 0xFFFFFFFF, far beyond the file, so the decoder has to limit it to the
  // 200 bytes present, which are 100 samples.
  for (int i = 0; i < 4; ++i) bytes[40 + i] = 0xFF;
  AudioDecode d = AudioClip::FromWav(bytes, "streamed");
  ASSERT_TRUE(d) << d.error;
  EXPECT_EQ(d.clip->samples(), 100);

  bytes.resize(44 + 99);  // 49 whole samples and half of one
  d = AudioClip::FromWav(bytes, "cut");
  ASSERT_TRUE(d);
  EXPECT_EQ(d.clip->samples(), 49);
}

TEST(AudioClip, MangledFilesNeverCrash) {
  std::ifstream in(DataDir() / "tone.ogg", std::ios::binary);
  const std::vector<uint8_t> ogg((std::istreambuf_iterator<char>(in)), {});
  ASSERT_FALSE(ogg.empty());
  const std::vector<uint8_t> wav = Wav({0xFFFE, 24, 2, 16000}, Ramp(64));
  // A fixed seed repeats the same damage on each run, so a failure can be reproduced.
  Random::Seed(7);
  for (const auto* good : {&wav, &ogg}) {
    for (int round = 0; round < 300; ++round) {
      auto b = *good;
      // Range leaves out its upper bound, which keeps the index inside the file and lets the new
      // byte be 0 to 255. The resize below adds 1 to its bound so that the uncut length can come
      // up as well.
      for (int k = 0; k < 4; ++k)
        b[static_cast<size_t>(Random::Range(0, static_cast<int>(b.size())))] =
            static_cast<uint8_t>(Random::Range(0, 256));
      b.resize(static_cast<size_t>(Random::Range(0, static_cast<int>(b.size()) + 1)));
      AudioDecode d = AudioClip::FromBytes(b, "mangled");
      if (d && good == &wav) {
        // A WAV sample takes at least one byte, so a decode that claims more values than the file
        // had bytes has trusted a damaged header.
        EXPECT_LE(static_cast<size_t>(d.clip->samples()) * d.clip->channels(), wav.size());
      }
    }
  }
}

TEST(AudioClip, OggVorbisDecodesToItsLength) {
  AudioDecode d = AudioClip::FromFile((DataDir() / "tone.ogg").string());
  ASSERT_TRUE(d) << d.error;
  EXPECT_EQ(d.clip->name(), "tone");
  EXPECT_EQ(d.clip->channels(), 2);
  EXPECT_EQ(d.clip->frequency(), 22050);
  // 11025 samples at 22050 Hz give the half second checked next.
  EXPECT_EQ(d.clip->samples(), 11025);
  EXPECT_FLOAT_EQ(d.clip->length(), 0.5f);
  // A 440 Hz tone: not silence.
  std::vector<float> some(2000);
  // The offset counts samples per channel, while the buffer counts single values: 2000 floats are
  // 1000 stereo samples, about 20 periods of the tone, so a peak is sure to be among them.
  d.clip->GetData(some, 1000);
  EXPECT_GT(*std::max_element(some.begin(), some.end()), 0.5f);

  // Cut short, or only the magic: an error, never a crash.
  std::ifstream in(DataDir() / "tone.ogg", std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  // Four bytes hold just the magic; the longer cuts end further into the stream.
  for (size_t keep : {size_t{4}, size_t{60}, size_t{300}}) {
    std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(keep));
    EXPECT_FALSE(AudioClip::FromBytes(cut, "cut")) << keep;
  }
  std::vector<uint8_t> garbage = {'O', 'g', 'g', 'S', 1, 2, 3, 4, 5, 6, 7, 8, 9};
  EXPECT_FALSE(AudioClip::FromBytes(garbage, "garbage"));
}

TEST(AudioClip, LoadsSharedClipsFromAssets) {
  auto dir = ScratchDir("load");
  AssetsFolder::Set(dir);
  WriteFile(dir / "Sounds/beep.wav", Wav({1, 16, 1, 8000}, Ramp(800)));
  std::filesystem::copy_file(DataDir() / "tone.ogg", dir / "Sounds/tone.ogg");
  WriteFile(dir / "Sounds/broken.wav", {'R', 'I', 'F', 'F'});

  auto beep = AudioClip::Load("Sounds/beep");
  ASSERT_TRUE(beep);
  EXPECT_EQ(beep->name(), "beep");
  EXPECT_FLOAT_EQ(beep->length(), 0.1f);
  // Comparing pointers shows that a second load hands out the same clip and not an equal copy.
  EXPECT_EQ(AudioClip::Load("Sounds/beep"), beep);
  auto tone = AudioClip::Load("Sounds/tone");
  ASSERT_TRUE(tone);
  EXPECT_FLOAT_EQ(tone->length(), 0.5f);

  EXPECT_EQ(AudioClip::Load("Sounds/missing"), nullptr);
  EXPECT_EQ(AudioClip::Load("Sounds/broken"), nullptr);
  EXPECT_TRUE(Log::Contains("Sounds/broken"));

  // Unloading frees only what nobody holds.
  std::weak_ptr<AudioClip> unused = tone;
  tone.reset();
  AudioClip::UnloadUnused();
  EXPECT_TRUE(unused.expired());
  EXPECT_EQ(AudioClip::Load("Sounds/beep"), beep);
  std::filesystem::remove_all(dir);
}

TEST(AudioClip, SixteenBitWavsKeepTheirExactValuesThroughWrites) {
  AudioDecode d = AudioClip::FromWav(Wav({1, 16, 1, 8000}, {0.5f, -0.25f, 0.75f, -1.0f}), "pcm");
  ASSERT_TRUE(d);
  std::vector<float> all(4);
  // Reading four samples from offset 1 wraps past the end, giving samples 1, 2, 3, 0. The loop
  // below builds the same order from the raw storage.
  ASSERT_TRUE(d.clip->GetData(all, 1));
  std::vector<float> want(4);
  // The lambda is generic because a clip may hold 16-bit integers or floats; Sample turns either
  // into a float.
  d.clip->WithSamples([&](const auto* s, size_t n) {
    ASSERT_EQ(n, 4u);
    for (size_t i = 0; i < 4; ++i) want[i] = AudioClip::Sample(s[(i + 1) % 4]);
  });
  EXPECT_EQ(all, want);
  // -0.25 is written as -8192, and dividing by 32768 gives -0.25 back exactly.
  EXPECT_EQ(all[0], -0.25f);
  // A write keeps every other sample as it was.
  ASSERT_TRUE(d.clip->SetData(std::vector<float>{0.125f}, 2));
  ASSERT_TRUE(d.clip->GetData(all, 0));
  // want starts at sample 1, so want[3] is sample 0, want[0] sample 1 and want[2] sample 3. Sample
  // 2 is the one just written.
  EXPECT_EQ(all, (std::vector<float>{want[3], want[0], 0.125f, want[2]}));
}

TEST(AudioClip, DataWrapsAroundAndRefusesBadOffsets) {
  auto clip = AudioClip::Create("cap", 4, 1, 8000);
  ASSERT_TRUE(clip);
  EXPECT_TRUE(clip->SetData(std::vector<float>{0.1f, 0.2f, 0.3f}, 3));  // 3, then wraps to 0 and 1
  std::vector<float> all(4);
  clip->GetData(all, 0);
  // Index 3 took 0.1, then 0.2 and 0.3 wrapped to 0 and 1. Index 2 was never written and is still
  // the zero of a new clip.
  EXPECT_EQ(all, (std::vector<float>{0.2f, 0.3f, 0.0f, 0.1f}));
  // Valid offsets end at 3 for four samples; the count itself is refused, not wrapped to 0.
  EXPECT_FALSE(clip->SetData(std::vector<float>{1}, 4));
  EXPECT_FALSE(clip->GetData(all, -1));

  // Create answers null for no samples, for three channels and for a size of 2^31 values.
  EXPECT_EQ(AudioClip::Create("none", 0, 1, 8000), nullptr);
  EXPECT_EQ(AudioClip::Create("wide", 10, 3, 8000), nullptr);
  EXPECT_EQ(AudioClip::Create("huge", 1 << 30, 2, 48000), nullptr);
}

namespace {
// Every sample as stored, and whether it is kept as 16-bit.
struct Stored {
  bool pcm16 = false;
  std::vector<float> values;
  bool operator==(const Stored&) const = default;
};
Stored StoredOf(const AudioClip& clip) {
  Stored s;
  // Going through WithSamples also runs a decode that is still waiting, which the tests below rely
  // on.
  clip.WithSamples([&](const auto* data, size_t n) {
    s.pcm16 = std::is_same_v<std::remove_cvref_t<decltype(*data)>, int16_t>;
    for (size_t i = 0; i < n; ++i) s.values.push_back(AudioClip::Sample(data[i]));
  });
  return s;
}
}  // namespace

TEST(AudioClip, ResourceClipsDecodeWhenFirstReadToTheSameSamples) {
  auto dir = ScratchDir("lazy");
  AssetsFolder::Set(dir);
  std::ifstream in(DataDir() / "tone.ogg", std::ios::binary);
  const std::vector<uint8_t> ogg((std::istreambuf_iterator<char>(in)), {});
  // A long chunk before the samples puts them past the header read.
  std::vector<uint8_t> late = Wav({1, 16, 1, 8000}, Ramp(500));
  std::vector<uint8_t> list = {'L', 'I', 'S', 'T', 0x10, 0x27, 0, 0};  // 10000 bytes
  list.resize(list.size() + 10000, 0);
  // Offset 12 lies right after the WAVE tag, so the extra chunk comes before the format chunk.
  late.insert(late.begin() + 12, list.begin(), list.end());
  // A recorder that never patched the data size.
  std::vector<uint8_t> unpatched = Wav({1, 16, 2, 22050}, Ramp(400));
  // The header still announces 800 data bytes but 700 are left, which is 175 stereo samples.
  unpatched.resize(unpatched.size() - 100);
  struct Case { const char* name; std::vector<uint8_t> bytes; const char* ext; bool waits; } cases[] = {
      {"wav8", Wav({1, 8, 1, 8000}, Ramp(700)), ".wav", true},
      {"wav16", Wav({1, 16, 2, 22050}, Sine(440, 22050, 0.2)), ".wav", true},
      {"unpatched", unpatched, ".wav", true},
      {"tone", ogg, ".ogg", true},
      {"late", late, ".wav", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(dir / "Sounds" / (std::string(c.name) + c.ext), c.bytes);
    AudioDecode now = AudioClip::FromBytes(c.bytes, c.name);
    ASSERT_TRUE(now) << now.error;
    auto clip = AudioClip::Load(std::string("Sounds/") + c.name);
    ASSERT_TRUE(clip);
    // Has to be asked before StoredOf, which reads the samples and so ends the wait. The late file
    // is expected to be decoded already by Load.
    EXPECT_EQ(clip->decodeWaiting(), c.waits);
    EXPECT_EQ(clip->samples(), now.clip->samples());
    EXPECT_EQ(clip->channels(), now.clip->channels());
    EXPECT_EQ(clip->frequency(), now.clip->frequency());
    EXPECT_EQ(StoredOf(*clip), StoredOf(*now.clip));
    EXPECT_FALSE(clip->decodeWaiting());
  }
  // Reading a slice decodes too.
  AudioClip::UnloadUnused();
  auto again = AudioClip::Load("Sounds/wav8");
  ASSERT_TRUE(again && again->decodeWaiting());
  std::vector<float> slice(10), want(10);
  ASSERT_TRUE(again->GetData(slice, 5));
  ASSERT_TRUE(AudioClip::FromBytes(cases[0].bytes, "wav8").clip->GetData(want, 5));
  EXPECT_EQ(slice, want);
  std::filesystem::remove_all(dir);
}

TEST(AudioClip, ResourceClipWhoseFileChangedOrWentPlaysSilence) {
  auto dir = ScratchDir("changed");
  AssetsFolder::Set(dir);
  std::ifstream in(DataDir() / "tone.ogg", std::ios::binary);
  std::vector<uint8_t> ogg((std::istreambuf_iterator<char>(in)), {});
  WriteFile(dir / "Sounds/gone.wav", Wav({1, 16, 1, 8000}, Ramp(800)));
  WriteFile(dir / "Sounds/shorter.wav", Wav({1, 16, 1, 8000}, Ramp(800)));
  WriteFile(dir / "Sounds/cut.ogg", ogg);
  // All three clips are loaded while their files are whole and must not be read before the files
  // change, or there would be no late decode left to fail.
  auto gone = AudioClip::Load("Sounds/gone");
  auto shorter = AudioClip::Load("Sounds/shorter");
  auto cut = AudioClip::Load("Sounds/cut");
  ASSERT_TRUE(gone && shorter && cut);
  std::filesystem::remove(dir / "Sounds/gone.wav");
  WriteFile(dir / "Sounds/shorter.wav", Wav({1, 16, 1, 8000}, Ramp(400)));
  ogg.resize(ogg.size() / 2);
  WriteFile(dir / "Sounds/cut.ogg", ogg);
  for (const auto& [clip, frames] : {std::pair{gone, 800}, {shorter, 800}, {cut, 11025}}) {
    SCOPED_TRACE(clip->name());
    // Cleared for each clip so that the message found below belongs to this one.
    Log::Clear();
    EXPECT_EQ(clip->samples(), frames);
    // Filled with 1 so that the zeros found afterwards must have been written by GetData. The clip
    // keeps the length it had when loaded, even though its file is now shorter or gone.
    std::vector<float> all(static_cast<size_t>(frames * clip->channels()), 1.0f);
    ASSERT_TRUE(clip->GetData(all, 0));
    EXPECT_EQ(*std::max_element(all.begin(), all.end()), 0.0f);
    EXPECT_EQ(*std::min_element(all.begin(), all.end()), 0.0f);
    EXPECT_TRUE(Log::Contains(clip->name()));
    // Writes still land on the silent clip.
    ASSERT_TRUE(clip->SetData(std::vector<float>{0.5f}, 1));
    ASSERT_TRUE(clip->GetData(std::span(all).first(4), 0));
    // Values are interleaved, so sample 1 of the first channel sits at index channels(): 1 for the
    // mono clips, 2 for the stereo one.
    EXPECT_EQ(all[static_cast<size_t>(clip->channels())], 0.5f);
  }
  std::filesystem::remove_all(dir);
}

TEST(AudioClip, ClipWaitingForItsDecodeIsDecodedOnceWhenManyReadAtOnce) {
  std::atomic<int> reads{0};
  const std::vector<uint8_t> wav = Wav({1, 16, 1, 8000}, Ramp(4000));
  // The callback captures the counter and the bytes by reference. Both are declared before the
  // clip and therefore outlive it.
  auto clip = AudioClip::WhenRead("race", 4000, 1, 8000, [&] {
    ++reads;
    return wav;
  });
  ASSERT_TRUE(clip);
  const Stored want = StoredOf(*AudioClip::FromWav(wav, "race").clip);
  std::vector<Stored> got(6);
  std::vector<std::thread> threads;
  // got has its final size before the first thread starts, so the references stay valid and each
  // thread writes its own element. The results are read after the joins.
  for (auto& g : got) threads.emplace_back([&] { g = StoredOf(*clip); });
  for (auto& t : threads) t.join();
  EXPECT_EQ(reads.load(), 1);
  for (const auto& g : got) EXPECT_EQ(g, want);
}
