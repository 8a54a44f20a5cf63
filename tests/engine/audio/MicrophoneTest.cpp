/*
 * Records from a simulated microphone into clips and compares what was captured with what the
 * source held. Most tests write a WAV file, set it as the source, start a capture and step
 * Microphone::Advance before reading the clip back. Once a backend is set, its device list is used
 * and samples arrive through Deliver instead of through the steps. The last test joins capture and
 * playback, where the order of the two clocks within a frame matters.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioVoice.h"
#include "engine/audio/Microphone.h"
#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "tests/engine/audio/AudioFixtures.h"

using namespace engine;
using namespace audio_test;

namespace {

constexpr double kFrame = 1.0 / 60;

// Rounds to the nearest whole step, because a quotient such as 29.999 would lose a frame if it
// were cut.
void Listen(double seconds) {
  for (int i = 0, n = static_cast<int>(std::lround(seconds / kFrame)); i < n; ++i) Microphone::Advance(kFrame);
}

std::vector<float> Samples(const AudioClip& clip, int from, int count) {
  std::vector<float> out(static_cast<size_t>(count));
  clip.GetData(out, from);
  return out;
}

// A spoken word stand-in: 1.5 s of distinct samples at 16 kHz.
struct WordFile {
  // Must stay declared before file, whose initialiser uses it.
  std::filesystem::path dir = ScratchDir("mic");
  std::filesystem::path file = dir / "word.wav";
  std::vector<float> samples;
  WordFile() {
    WriteFile(file, Wav({1, 16, 1, 16000}, Ramp(24000)));
    // The expected values are read back from the decoded file, not taken from the ramp. Both sides
    // then carry the same 16-bit rounding and can be compared exactly.
    samples = Samples(*AudioClip::FromFile(file.string()).clip, 0, 24000);
  }
  // Runs even when a failed ASSERT leaves the test early, so the folder does not stay behind.
  ~WordFile() { std::filesystem::remove_all(dir); }
  std::vector<float> Span(size_t from, size_t count) const {
    return {samples.begin() + static_cast<std::ptrdiff_t>(from),
            samples.begin() + static_cast<std::ptrdiff_t>(from + count)};
  }
};

}  // namespace

TEST(Microphone, HeadlessDeviceTakesAnyRate) {
  EXPECT_EQ(Microphone::devices(), std::vector<std::string>{"Built-in Microphone"});
  int lo = -1, hi = -1;
  ASSERT_TRUE(Microphone::GetDeviceCaps("Built-in Microphone", lo, hi));
  // Zero for both limits stands for no limit on the rate.
  EXPECT_EQ(lo, 0);
  EXPECT_EQ(hi, 0);
  EXPECT_FALSE(Microphone::GetDeviceCaps("Headset", lo, hi));
  // An unknown device, a length of zero and a rate of zero are each refused with a null clip, and
  // no recording is left running.
  EXPECT_EQ(Microphone::Start("Headset", true, 10, 44100), nullptr);
  EXPECT_EQ(Microphone::Start("", true, 0, 44100), nullptr);
  EXPECT_EQ(Microphone::Start("", true, 10, 0), nullptr);
  EXPECT_FALSE(Microphone::IsRecording(""));
}

TEST(Microphone, DeliversTheFileAtRealTimePace) {
  WordFile word;
  ASSERT_TRUE(Microphone::SetSourceFile(word.file.string()));
  auto clip = Microphone::Start("Built-in Microphone", true, 10, 16000);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->samples(), 160000);
  EXPECT_EQ(clip->channels(), 1);
  EXPECT_EQ(Microphone::GetPosition("Built-in Microphone"), 0);

  Listen(0.5);
  // One step is 16000 / 60 = 266.67 samples, so the fraction has to be carried over. Cutting it at
  // each step would give 30 * 266 = 7980.
  EXPECT_EQ(Microphone::GetPosition("Built-in Microphone"), 8000);
  EXPECT_EQ(Samples(*clip, 0, 8000), word.Span(0, 8000));
  EXPECT_EQ(Samples(*clip, 8000, 100), std::vector<float>(100, 0.0f));  // not heard yet

  // Past the end of the file the device hears silence.
  Listen(1.5);
  // 2 s in all make 32000 samples; the file supplies the first 24000 and silence the other 8000.
  EXPECT_EQ(Microphone::GetPosition("Built-in Microphone"), 32000);
  EXPECT_EQ(Samples(*clip, 0, 24000), word.samples);
  EXPECT_EQ(Samples(*clip, 24000, 8000), std::vector<float>(8000, 0.0f));

  // Ending keeps what was captured; a new start hears the file from its start.
  Microphone::End("Built-in Microphone");
  EXPECT_FALSE(Microphone::IsRecording("Built-in Microphone"));
  EXPECT_EQ(Microphone::GetPosition("Built-in Microphone"), 0);
  EXPECT_EQ(Samples(*clip, 0, 24000), word.samples);
  auto again = Microphone::Start("", true, 10, 16000);
  Listen(0.25);
  EXPECT_EQ(Samples(*again, 0, 4000), word.Span(0, 4000));
}

TEST(Microphone, LoopingCaptureWrapsAndAOneShotCaptureEnds) {
  WordFile word;
  Microphone::SetSourceFile(word.file.string());
  auto looped = Microphone::Start("", true, 1, 16000);
  Listen(1.25);
  EXPECT_TRUE(Microphone::IsRecording(""));
  // 1.25 s are 20000 samples in a clip of 16000, so writing has wrapped to 4000. The first 4000
  // now hold the file's samples from 16000 on, and the rest is still from the first pass.
  EXPECT_EQ(Microphone::GetPosition(""), 4000);
  EXPECT_EQ(Samples(*looped, 0, 4000), word.Span(16000, 4000));
  EXPECT_EQ(Samples(*looped, 4000, 12000), word.Span(4000, 12000));

  // Started while the looping capture is still running; the new one hears the file from its
  // beginning.
  auto once = Microphone::Start("", false, 1, 16000);
  Listen(1.25);
  EXPECT_FALSE(Microphone::IsRecording(""));
  // A full clip ends the capture and the position returns to 0, as it does after End.
  EXPECT_EQ(Microphone::GetPosition(""), 0);
  EXPECT_EQ(Samples(*once, 0, 16000), word.Span(0, 16000));
}

TEST(Microphone, ResamplesTheFileToTheCaptureRate) {
  WordFile word;
  Microphone::SetSourceFile(word.file.string());
  auto clip = Microphone::Start("", true, 10, 44100);
  Listen(0.5);
  EXPECT_EQ(Microphone::GetPosition(""), 22050);
  for (int i : {0, 441, 10000, 22049}) {
    // The expected value is a straight line between neighbouring file samples. Capture sample 441
    // falls exactly on file sample 160, while 10000 falls at 3628.12, so 12 percent of the way to
    // the next one.
    double t = i * 16000.0 / 44100;
    size_t at = static_cast<size_t>(t);
    float expected = word.samples[at] + (word.samples[at + 1] - word.samples[at]) * static_cast<float>(t - at);
    EXPECT_NEAR(Samples(*clip, i, 1)[0], expected, 1e-5) << i;
  }
}

TEST(Microphone, BadOrNoFileCapturesSilence) {
  auto dir = ScratchDir("micbad");
  // Six bytes stop before the header is complete, so there is nothing to decode.
  WriteFile(dir / "noise.wav", {'R', 'I', 'F', 'F', 0, 0});
  EXPECT_FALSE(Microphone::SetSourceFile((dir / "noise.wav").string()));
  EXPECT_TRUE(Log::Contains("microphone source"));
  EXPECT_FALSE(Microphone::SetSourceFile((dir / "absent.wav").string()));
  // A refused source does not prevent recording: the clip still fills at its pace, here with 4000
  // zeros.
  auto clip = Microphone::Start("", true, 1, 8000);
  Listen(0.5);
  EXPECT_EQ(Microphone::GetPosition(""), 4000);
  EXPECT_EQ(Samples(*clip, 0, 4000), std::vector<float>(4000, 0.0f));
  std::filesystem::remove_all(dir);
}

TEST(Microphone, BackendSuppliesDevicesAndSamples) {
  struct Fake : MicrophoneBackend {
    std::vector<MicrophoneDevice> list;
    std::vector<std::string> closed;
    std::vector<MicrophoneDevice> Devices() override { return list; }
    bool Open(const std::string&, int) override { return true; }
    void Close(const std::string& d) override { closed.push_back(d); }
  };
  auto none = std::make_shared<Fake>();
  Microphone::SetBackend(none);
  EXPECT_TRUE(Microphone::devices().empty());
  // An empty name finds no default when the backend lists no devices.
  EXPECT_EQ(Microphone::Start("", true, 10, 44100), nullptr);

  auto usb = std::make_shared<Fake>();
  usb->list = {{"USB", 8000, 16000}};
  Microphone::SetBackend(usb);
  auto clip = Microphone::Start("USB", false, 1, 44100);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->frequency(), 16000);  // held to the device's range
  Microphone::Advance(0.5);             // a real device is not moved by the frame loop
  EXPECT_EQ(Microphone::GetPosition("USB"), 0);
  std::vector<float> heard(10000, 0.25f);
  Microphone::Deliver("USB", heard.data(), heard.size());
  EXPECT_EQ(Microphone::GetPosition("USB"), 10000);
  // The two deliveries make 20000 samples for a clip of 16000. The clip is filled to its last
  // sample, the surplus is dropped and the capture ends.
  Microphone::Deliver("USB", heard.data(), heard.size());
  EXPECT_FALSE(Microphone::IsRecording("USB"));
  EXPECT_EQ(Samples(*clip, 15999, 1)[0], 0.25f);
  // Work waiting for the main thread is run first, so that a close queued there is counted.
  MainThread::RunPending();
  EXPECT_EQ(usb->closed, std::vector<std::string>{"USB"});
}

TEST(Microphone, CaptureIsHeardThroughTheVoiceThatPlaysIt) {
  // The talk-back path: a muted-by-mixer voice plays the capture clip while
  // its own output is read for loudness.
  auto dir = ScratchDir("talk");
  // Half a second of silence comes before half a second of tone.
  std::vector<float> word(8000, 0.0f);
  auto tone = Sine(440, 16000, 0.5, 0.5f);
  word.insert(word.end(), tone.begin(), tone.end());
  WriteFile(dir / "word.wav", Wav({1, 16, 1, 16000}, word));
  ASSERT_TRUE(Microphone::SetSourceFile((dir / "word.wav").string()));

  auto mixer = std::make_shared<AudioMixer>();
  mixer->Expose("PricanjeVolume", -80);
  AudioVoice voice("Listening");
  voice.set_outputMixer(mixer);
  voice.set_loop(true);
  voice.set_clip(Microphone::Start("", true, 10, 44100));
  // Averages absolute values because the signed mean of a tone is close to zero. For a sine of
  // amplitude 0.5 the result is 0.5 * 2 / pi, about 0.318.
  auto loudness = [&] {
    std::vector<float> out(256);
    voice.GetOutputData(out, 0);
    float sum = 0;
    for (float s : out) sum += std::abs(s);
    return sum / 256;
  };
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      // Capture moves before playback in each frame, and Play waits for the first samples.
      // Otherwise the voice would read parts of the clip that are not recorded yet.
      Microphone::Advance(kFrame);
      if (Microphone::GetPosition("") > 0 && !voice.isPlaying()) voice.Play();
      Audio::Advance(kFrame);
    }
  };
  frames(20);
  EXPECT_TRUE(voice.isPlaying());
  EXPECT_LT(loudness(), 1e-3f);
  // 45 frames in all are 0.75 s, well inside the tone.
  frames(25);
  EXPECT_NEAR(loudness(), 0.5f * 2 / std::numbers::pi, 0.03);
  std::vector<float> heard(256);
  Audio::GetOutputData(heard, 0);
  EXPECT_EQ(*std::max_element(heard.begin(), heard.end()), 0);  // not heard in the room
  std::filesystem::remove_all(dir);
}
