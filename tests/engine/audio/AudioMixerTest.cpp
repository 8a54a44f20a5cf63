/*
 * Plays a tone through a mixer group and measures what the listener hears, then loads mixer
 * settings from JSON files. The first test advances the audio clock by hand and reads the last mix
 * after each step, taking loudness from the output samples and pitch from the spectrum. The second
 * covers sharing, defaults and refused files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioVoice.h"
#include "engine/base/DataFolder.h"
#include "engine/base/Log.h"
#include "tests/engine/audio/AudioFixtures.h"

using namespace engine;
using namespace audio_test;

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kBins = 4096;

// The loudest bin of the listener's last mix, in Hz.
float PeakHz() {
  std::vector<float> spectrum(kBins);
  Audio::GetSpectrumData(spectrum, 0, FFTWindow::BlackmanHarris);
  auto peak = std::max_element(spectrum.begin(), spectrum.end()) - spectrum.begin();
  // The bins spread evenly from 0 to half the output rate, so one is rate / 8192 wide. At 44100 Hz
  // that is about 5.4 Hz, which the 15 Hz tolerance below allows for.
  return static_cast<float>(peak) * Audio::kHeadlessRate / (2.0f * kBins);
}

float ListenerLoudness() {
  // 735 samples are one sixtieth of a second at 44100 Hz.
  std::vector<float> out(735);
  Audio::GetOutputData(out, 0);
  float sum = 0;
  for (float s : out) sum += std::abs(s);
  return sum / static_cast<float>(out.size());
}

}  // namespace

TEST(AudioMixer, AGroupThatShiftsPitchKeepsTheLengthOfWhatPlays) {
  struct Case {
    float pitch;
    float hz;
  } cases[] = {{1.0f, 440}, {1.5f, 660}, {2.0f, 880}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pitch);
    auto mixer = std::make_shared<AudioMixer>("Talk");
    mixer->set_pitch(c.pitch);
    AudioVoice v("cat");
    v.set_outputMixer(mixer);
    v.set_clip(std::make_shared<AudioClip>("word", Sine(440, 44100, 1.0, 0.5f), 1, 44100));
    v.Play();
    int sounding = 0;
    float heardHz = 0;
    // Two seconds are run for a one-second clip, so an ending that comes late would show as well.
    // Playing twice as fast to reach 880 Hz would leave about 30 sounding frames instead of 60.
    for (int i = 0; i < 120; ++i) {
      Audio::Advance(kFrame);
      // A sine of amplitude 0.5 averages about 0.32 in absolute value, well above this limit.
      if (ListenerLoudness() > 0.1f) ++sounding;
      // Frame 40 is well inside the clip, away from its start and end.
      if (i == 40) heardHz = PeakHz();
    }
    EXPECT_NEAR(heardHz, c.hz, 15);
    EXPECT_NEAR(sounding, 60, 4);  // one second, whatever the pitch
  }
}

TEST(AudioMixer, AssetsGiveExposedParametersAndPitch) {
  auto dir = ScratchDir("mixers");
  auto write = [&](const std::string& name, const std::string& text) {
    std::vector<uint8_t> bytes(text.begin(), text.end());
    WriteFile(dir / "Mixers" / (name + ".json"), bytes);
  };
  write("Talk", R"({"exposed": {"PricanjeVolume": -6}, "pitch": 1.6})");
  write("Plain", R"({})");
  write("Broken", R"({"exposed": {"PricanjeVolume": "loud"}})");
  // Pitch 0 is valid JSON but refused as a value, unlike a missing pitch, which defaults to 1.
  write("NoPitch", R"({"pitch": 0})");
  write("Garbage", "not json");
  AssetsFolder::Set(dir);

  auto talk = AudioMixer::Load("Mixers/Talk");
  ASSERT_TRUE(talk);
  EXPECT_EQ(AudioMixer::Load("Mixers/Talk"), talk);  // one shared asset
  float db = 0;
  ASSERT_TRUE(talk->GetFloat("PricanjeVolume", db));
  EXPECT_EQ(db, -6);
  EXPECT_FLOAT_EQ(talk->pitch(), 1.6f);
  ASSERT_TRUE(AudioMixer::Load("Mixers/Plain"));
  EXPECT_EQ(AudioMixer::Load("Mixers/Plain")->pitch(), 1.0f);
  for (const char* bad : {"Mixers/Broken", "Mixers/NoPitch", "Mixers/Garbage", "Mixers/Absent"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(AudioMixer::Load(bad), nullptr);
    EXPECT_TRUE(Log::Contains(std::string("audio mixer ") + bad));
  }
  std::filesystem::remove_all(dir);
}
