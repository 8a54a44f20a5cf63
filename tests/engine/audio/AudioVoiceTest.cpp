/*
 * Plays constant-level and sine clips through voices, moves the audio clock by hand and checks
 * what comes out. A test gives a voice its clip, starts it, calls Audio::Advance and then reads
 * the newest samples, either from the voice itself or from the listener after group and master
 * gain. Constant clips make the expected level a plain product of gains. Volume, the record of
 * plays and the device switch belong to Audio as a whole, not to a voice.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioVoice.h"
#include "engine/base/Commands.h"
#include "engine/core/Json.h"
#include "tests/engine/audio/AudioFixtures.h"

using namespace engine;
using namespace audio_test;

namespace {

// At 44.1 kHz one step is exactly 735 output frames, so counted steps add up to whole times
// without a remainder.
constexpr double kFrame = 1.0 / 60;

std::shared_ptr<AudioClip> Clip(const std::string& name, std::vector<float> samples, int rate,
                                int channels = 1) {
  return std::make_shared<AudioClip>(name, std::move(samples), channels, rate);
}

// Every sample is equal, so interpolation at any pitch still gives the same value and a level can
// be checked without regard to position.
std::shared_ptr<AudioClip> Level(const std::string& name, float value, double seconds, int rate = 22050) {
  return Clip(name, std::vector<float>(static_cast<size_t>(seconds * rate), value), rate);
}

// Divides by the size, so the span must not be empty.
float Mean(std::span<const float> v) {
  return std::accumulate(v.begin(), v.end(), 0.0f) / static_cast<float>(v.size());
}

// Reads the last 256 samples, about 6 ms at 44.1 kHz. The mean is signed, so it suits constant
// clips; a sine would cancel itself out.
float VoiceLevel(const AudioVoice& v) {
  std::vector<float> out(256);
  v.GetOutputData(out, 0);
  return Mean(out);
}

// Takes the same window as VoiceLevel but after the group and listener gains, so comparing the two
// shows where a gain is applied.
float ListenerLevel(int channel = 0) {
  std::vector<float> out(256);
  Audio::GetOutputData(out, channel);
  return Mean(out);
}

}  // namespace

TEST(AudioVoice, SixteenBitClipsMixExactlyAsTheirFloatValuesDo) {
  // Kept as 16-bit integers, read as the floats the decoder used to store.
  std::vector<int16_t> pcm(4410);
  for (size_t i = 0; i < pcm.size(); ++i) pcm[i] = static_cast<int16_t>(std::lround(30000 * std::sin(0.05 * double(i))));
  std::vector<float> floats(pcm.size());
  // Dividing a 16-bit integer by a power of two is exact in a float, which is why the outputs can
  // be compared for equality below.
  for (size_t i = 0; i < pcm.size(); ++i) floats[i] = static_cast<float>(pcm[i]) / 32768.0f;
  for (int channels : {1, 2}) {
    SCOPED_TRACE(channels);
    AudioVoice a("ints"), b("floats");
    a.set_clip(std::make_shared<AudioClip>("ints", pcm, channels, 22050));
    b.set_clip(Clip("floats", floats, 22050, channels));
    for (AudioVoice* v : {&a, &b}) {
      v->set_pitch(0.7f);  // between samples: the interpolation reads both kinds
      // Twenty steps at pitch 0.7 read about 0.233 s of clip. The mono clip lasts 0.2 s and the
      // stereo one 0.1 s, so both also wrap.
      v->set_loop(true);
      v->Play();
    }
    for (int i = 0; i < 20; ++i) Audio::Advance(kFrame);
    std::vector<float> outA(512), outB(512);
    a.GetOutputData(outA, 0);
    b.GetOutputData(outB, 0);
    EXPECT_EQ(outA, outB);
    // Two silent outputs would compare equal as well; this shows that something was really mixed.
    EXPECT_GT(*std::max_element(outA.begin(), outA.end()), 0.1f);
  }
}

TEST(AudioVoice, ClipDecodedWhenPlayedMixesExactlyAsOneDecodedAtOnce) {
  const std::vector<uint8_t> wav = Wav({1, 16, 2, 22050}, Sine(330, 22050, 0.3, 0.8f));
  AudioDecode now = AudioClip::FromWav(wav, "now");
  ASSERT_TRUE(now);
  // Length, channels and rate are given up front, while the function hands over the file's bytes
  // only when they are needed.
  auto later = AudioClip::WhenRead("later", now.clip->samples(), 2, 22050, [wav] { return wav; });
  ASSERT_TRUE(later);
  AudioVoice a("now"), b("later");
  a.set_clip(now.clip);
  b.set_clip(later);
  for (AudioVoice* v : {&a, &b}) {
    v->set_pitch(0.7f);
    v->Play();
  }
  // Played from the game's thread, not left for the mixer.
  EXPECT_FALSE(later->decodeWaiting());
  for (int i = 0; i < 10; ++i) Audio::Advance(kFrame);
  std::vector<float> outA(512), outB(512);
  a.GetOutputData(outA, 0);
  b.GetOutputData(outB, 0);
  EXPECT_EQ(outA, outB);
  EXPECT_GT(*std::max_element(outA.begin(), outA.end()), 0.1f);
}

TEST(AudioVoice, PlaysForExactlyItsClipLengthOverPitch) {
  // A 22.05 kHz clip mixed at 44.1 kHz: the resampling must not shift the end.
  struct Case { float pitch; int frames; } cases[] = {{1, 60}, {2, 30}, {0.5f, 120}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pitch);
    AudioVoice v("cat");
    v.set_clip(Level("purr", 0.5f, 1.0));
    v.set_pitch(c.pitch);
    v.Play();
    // Stops one step short of the end: at pitch 2 that is 29 steps, or 29/30 = 0.967 s into the
    // clip, still above the 0.95 checked below.
    for (int i = 0; i < c.frames - 1; ++i) Audio::Advance(kFrame);
    EXPECT_TRUE(v.isPlaying());
    EXPECT_GT(v.time(), 0.95f);
    Audio::Advance(kFrame);
    EXPECT_FALSE(v.isPlaying());
    // Reaching the end rewinds the position instead of leaving it at the clip's length.
    EXPECT_EQ(v.time(), 0);
  }
}

TEST(AudioVoice, LoopKeepsPlayingAndWraps) {
  AudioVoice v("fan");
  v.set_clip(Level("hum", 0.5f, 1.0));
  v.set_loop(true);
  v.Play();
  // 150 steps are 2.5 s, so a clip of one second wraps twice and stands at 0.5.
  for (int i = 0; i < 150; ++i) Audio::Advance(kFrame);
  EXPECT_TRUE(v.isPlaying());
  EXPECT_NEAR(v.time(), 0.5f, 1e-3);
  EXPECT_NEAR(VoiceLevel(v), 0.5f, 1e-4);
}

TEST(AudioVoice, PauseStopAndTime) {
  AudioVoice v("radio");
  v.set_clip(Level("song", 0.5f, 2.0));
  v.Play();
  for (int i = 0; i < 30; ++i) Audio::Advance(kFrame);
  v.Pause();
  EXPECT_FALSE(v.isPlaying());
  for (int i = 0; i < 30; ++i) Audio::Advance(kFrame);
  EXPECT_NEAR(v.time(), 0.5f, 1e-3);
  EXPECT_EQ(VoiceLevel(v), 0);  // paused output is silence
  v.UnPause();
  // One long step must move the voice as far as thirty short ones.
  Audio::Advance(kFrame * 30);
  EXPECT_NEAR(v.time(), 1.0f, 1e-3);
  // Counted in the clip's own rate, not the mixer's: 1 s * 22050.
  EXPECT_EQ(v.timeSamples(), 22050);

  v.Play();  // while playing: from the start
  EXPECT_EQ(v.time(), 0);
  v.set_time(1.5f);
  Audio::Advance(0.25);
  EXPECT_NEAR(v.time(), 1.75f, 1e-3);
  v.Stop();
  EXPECT_FALSE(v.isPlaying());
  EXPECT_EQ(v.time(), 0);

  AudioVoice empty("nothing");
  empty.Play();
  EXPECT_FALSE(empty.isPlaying());
  // UnPause adds no entry, and neither does Play on a voice without a clip.
  EXPECT_TRUE(Audio::TakePlayed().size() == 2);  // the two plays of "radio" only
}

TEST(AudioVoice, OneShotsOverlapWithoutReplacingTheClip) {
  AudioVoice v("table");
  auto loop = Level("music", 0.25f, 1.0);
  auto click = Level("click", 0.5f, 0.1);
  v.set_clip(loop);
  v.set_loop(true);
  v.Play();
  v.PlayOneShot(click, 0.5f);
  v.PlayOneShot(click);
  EXPECT_EQ(v.clip(), loop);
  Audio::Advance(0.05);
  // Loop 0.25, first click 0.5 scaled by 0.5, second click 0.5 at full scale: the voice's output
  // is their sum, 1.0.
  EXPECT_NEAR(VoiceLevel(v), 0.25f + 0.25f + 0.5f, 1e-4);
  Audio::Advance(0.1);
  EXPECT_NEAR(VoiceLevel(v), 0.25f, 1e-4);  // the clicks ended, the music goes on
  EXPECT_TRUE(v.isPlaying());

  // A one-shot alone still counts as playing; Stop ends it too.
  v.Stop();
  v.PlayOneShot(click);
  EXPECT_TRUE(v.isPlaying());
  v.Stop();
  EXPECT_FALSE(v.isPlaying());
}

// Quiet voices keep no samples of their own; what they show is still the
// last of what they played, then silence, and never an old sound again.
TEST(AudioVoice, OutputDataAcrossQuietSpells) {
  AudioVoice never("shelf");
  Audio::Advance(0.5);
  EXPECT_EQ(VoiceLevel(never), 0);

  AudioVoice v("bell");
  v.PlayOneShot(Level("ding", 0.5f, 0.1));
  Audio::Advance(0.05);
  EXPECT_NEAR(VoiceLevel(v), 0.5f, 1e-4);
  Audio::Advance(0.1);
  EXPECT_EQ(VoiceLevel(v), 0);  // ended: the newest samples are silence
  // 8192 samples reach back about 0.186 s, past the whole 0.15 s since the ding began.
  std::vector<float> last(8192);
  v.GetOutputData(last, 0);
  EXPECT_NEAR(*std::max_element(last.begin(), last.end()), 0.5f, 1e-4);  // the ding is further back
  Audio::Advance(2.0);  // longer than anything kept
  std::vector<float> all(1 << 16);  // more than is kept: everything
  v.GetOutputData(all, 0);
  EXPECT_EQ(*std::max_element(all.begin(), all.end()), 0);
  v.PlayOneShot(Level("dong", 0.25f, 0.1));
  Audio::Advance(0.05);
  EXPECT_NEAR(VoiceLevel(v), 0.25f, 1e-4);
  // If old samples came back when the voice woke, the ding's 0.5 would show up here as the
  // maximum.
  v.GetOutputData(last, 0);
  EXPECT_NEAR(*std::max_element(last.begin(), last.end()), 0.25f, 1e-4);
}

TEST(AudioVoice, VolumeMuteMixerGroupAndListenerVolume) {
  auto mixer = std::make_shared<AudioMixer>("Talk");
  mixer->Expose("PricanjeVolume", 0);
  AudioVoice v("mic");
  v.set_clip(Level("take", 0.8f, 1.0));
  v.set_loop(true);
  v.set_volume(0.5f);
  v.set_outputMixer(mixer);
  v.Play();

  // The gain is 10^(dB / 20): -6.0206 gives 0.5 and 20 gives 10. In the last case 0.4 * 10 = 4,
  // which the listener's output holds to 1.
  struct Case { float db; float group; } cases[] = {{0, 1}, {-80, 0}, {-6.0206f, 0.5f}, {20, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.db);
    ASSERT_TRUE(mixer->SetFloat("PricanjeVolume", c.db));
    // Starts at a value that none of the cases use, so a read that wrote nothing would be noticed.
    float db = 1;
    ASSERT_TRUE(mixer->GetFloat("PricanjeVolume", db));
    EXPECT_EQ(db, c.db);
    Audio::Advance(0.1);
    // The source's own output is before its group: loudness reads it while muted by the mixer.
    EXPECT_NEAR(VoiceLevel(v), 0.4f, 1e-4);
    EXPECT_NEAR(ListenerLevel(), std::min(1.0f, 0.4f * c.group), 1e-3);
  }
  float untouched = 7;
  EXPECT_FALSE(mixer->SetFloat("Missing", 0));
  EXPECT_FALSE(mixer->GetFloat("Missing", untouched));
  EXPECT_EQ(untouched, 7);
  EXPECT_FALSE(mixer->SetFloat("PricanjeVolume", NAN));

  mixer->SetFloat("PricanjeVolume", 0);
  Audio::SetVolume(0.25f);
  EXPECT_EQ(Audio::Volume(), 0.25f);
  Audio::Advance(0.1);
  // 0.8 clip * 0.5 voice * 1 group * 0.25 listener = 0.1.
  EXPECT_NEAR(ListenerLevel(), 0.1f, 1e-4);
  EXPECT_NEAR(ListenerLevel(1), 0.1f, 1e-4);  // a mono clip reaches both sides
  Audio::SetVolume(3);
  EXPECT_EQ(Audio::Volume(), 1);

  // Unlike the group's gain, mute also silences the voice's own output, yet the voice goes on
  // playing.
  v.set_mute(true);
  Audio::Advance(0.1);
  EXPECT_EQ(VoiceLevel(v), 0);
  EXPECT_EQ(ListenerLevel(), 0);
  EXPECT_TRUE(v.isPlaying());
}

TEST(AudioVoice, SpectrumOfASinePeaksInItsBin) {
  AudioVoice v("tone");
  v.set_clip(Clip("sine", Sine(1000, 44100, 1.0), 44100));
  v.set_loop(true);
  v.Play();
  // 0.1 s gives 4410 samples, enough to fill the 2048 behind 1024 bins.
  Audio::Advance(0.1);
  std::vector<float> bins(1024);
  Audio::GetSpectrumData(bins, 0, FFTWindow::BlackmanHarris);
  auto peak = std::max_element(bins.begin(), bins.end());
  // Bin k is k * 44100 / 2048 Hz: 1 kHz falls in bin 46.
  EXPECT_EQ(peak - bins.begin(), 46);
  EXPECT_GT(*peak, 0.4f);
  // Bins 20 and 200 are near 431 Hz and 4.3 kHz; the window must keep the tone from leaking that
  // far.
  EXPECT_LT(bins[20], 1e-4f);
  EXPECT_LT(bins[200], 1e-4f);

  // 1000 is not a power of two. The buffer is cleared rather than left holding its old ones.
  std::vector<float> odd(1000, 1.0f);
  Audio::GetSpectrumData(odd, 0, FFTWindow::BlackmanHarris);
  EXPECT_EQ(*std::max_element(odd.begin(), odd.end()), 0);
}

TEST(AudioVoice, RecordsWhatPlayedWhen) {
  Audio::RegisterCommands();
  AudioVoice a("Kitchen/Pot");
  AudioVoice b("Click");
  a.set_clip(Level("boil", 0.1f, 1.0));
  a.Play();
  Audio::Advance(0.5);
  b.PlayOneShot(Level("tick", 0.1f, 0.1));
  // A play is counted to the step that follows it, so this frame holds the tick but not the boil
  // from before the long step.
  Audio::Advance(kFrame);

  auto frame = Audio::PlayedLastFrame();
  ASSERT_EQ(frame.size(), 1u);
  EXPECT_EQ(frame[0].clip, "tick");
  Json r = Commands::Run("sounds");
  ASSERT_TRUE(r["ok"]);
  ASSERT_EQ(r["sounds"].size(), 2u);
  EXPECT_EQ(r["sounds"][0], (Json{{"source", "Kitchen/Pot"}, {"clip", "boil"}, {"oneShot", false}, {"time", 0.0}}));
  EXPECT_EQ(r["sounds"][1]["source"], "Click");
  EXPECT_EQ(r["sounds"][1]["oneShot"], true);
  EXPECT_NEAR(r["sounds"][1]["time"].get<double>(), 0.5, 1e-9);
  // Asking for the list empties it; the record of the last frame is separate and still answers
  // below.
  EXPECT_TRUE(Commands::Run("sounds")["sounds"].empty());
  EXPECT_EQ(Commands::Run("sounds frame")["sounds"].size(), 1u);
  EXPECT_FALSE(Commands::Run("sounds everything")["ok"]);

  Audio::Advance(kFrame);
  EXPECT_TRUE(Audio::PlayedLastFrame().empty());
}

TEST(AudioVoice, DevicePullMixesAndStopsHeadlessSteps) {
  AudioVoice v("cat");
  v.set_clip(Level("meow", 0.5f, 1.0));
  v.Play();
  Audio::SetDeviceDriven(true);
  // Twice the clip's length: if this step still moved the voice, it would have ended.
  Audio::Advance(2.0);  // the device owns the clock now
  EXPECT_TRUE(v.isPlaying());
  // Filled with 9 so that samples the mix failed to write would stand out.
  std::vector<float> out(480 * 2, 9.0f);
  Audio::Mix(out.data(), 480, 2, 48000);
  EXPECT_NEAR(out[0], 0.5f, 1e-6);
  EXPECT_NEAR(out[1], 0.5f, 1e-6);
  // 480 frames at 48 kHz are 0.01 s, and both clocks must follow the device's rate.
  EXPECT_NEAR(v.time(), 0.01f, 1e-4);
  EXPECT_NEAR(Audio::Time(), 0.01, 1e-9);
}
