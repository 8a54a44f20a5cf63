/*
 * Takes an audio source from a scene file to audible playback and back to silence. The test writes
 * a short WAV and a scene into a scratch folder, loads the scene, and lets a coroutine play the
 * clip and wait for its length. Game and audio time advance together in fixed steps, so the
 * routine's wait and the end of the sound can be compared.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/DataFolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"

using namespace engine;

namespace {

// A game-like routine: play a clip, wait its length, then look.
struct Player : Component {
  AudioSource* src = nullptr;
  bool playingAfter = true;
  bool finished = false;
  // The clip and src must be set before this starts. Results are kept in fields because the test
  // reads them after the routine has ended.
  Routine PlayAndWait() {
    src->Play();
    co_await WaitForSeconds{src->clip->length()};
    co_await nullptr;  // the listener closes the frame after the last samples
    playingAfter = src->isPlaying();
    finished = true;
  }
};

void Frames(int n) {
  for (int i = 0; i < n; ++i) {
    // The game steps first, so a sound started in this frame is already there when the audio moves
    // on by the same time.
    Runtime::Step(1.0 / 60);
    Audio::Advance(1.0 / 60);
  }
}

TEST(AudioSource, ClipLengthDrivesARoutineWaitAndSceneFieldsLoadTheClip) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("purrnova-audiosrc-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "Sounds");
  fs::create_directories(dir / "scenes");
  // Half a second of 8-bit mono silence at 8 kHz.
  {
    std::ofstream w(dir / "Sounds/pop.wav", std::ios::binary);
    // Writes the integer's bytes as they lie in memory, which gives a correct WAV on a
    // little-endian host.
    auto u32 = [&](uint32_t v) { w.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { w.write(reinterpret_cast<const char*>(&v), 2); };
    // 36 is the rest of the 44-byte header after the first 8 bytes. One byte per sample makes the
    // byte rate equal to the sample rate.
    w.write("RIFF", 4); u32(36 + 4000); w.write("WAVEfmt ", 8); u32(16); u16(1); u16(1); u32(8000); u32(8000);
    u16(1); u16(8); w.write("data", 4); u32(4000);
    // 128 is the zero level of unsigned 8-bit audio, and 4000 bytes at 8000 per second last 0.5 s.
    std::string body(4000, static_cast<char>(128));
    w.write(body.data(), body.size());
  }
  std::ofstream(dir / "scenes/s.json")
      << R"({"objects": [{"name": "Cat", "components": [{"type": "AudioSource", "clip": "Sounds/pop", "volume": 0.5},
                                                       {"type": "AudioSource", "clip": "Sounds/missing"}]}]})";
  AssetsFolder::Set(dir);
  SceneManager::SetBuildList({"s"});
  ASSERT_TRUE(SceneManager::LoadNow(0));
  GameObject* cat = GameObject::Find("Cat");
  auto sources = cat->GetComponents<AudioSource>();
  ASSERT_EQ(sources.size(), 2u);
  ASSERT_TRUE(sources[0]->clip);
  EXPECT_FLOAT_EQ(sources[0]->clip->length(), 0.5f);
  EXPECT_EQ(sources[1]->clip, nullptr);  // missing sound: logged, skipped

  auto* p = cat->AddComponent<Player>();
  p->src = sources[0];
  // Discards plays recorded so far, so that the single entry expected below is the routine's own.
  Audio::TakePlayed();
  p->StartCoroutine(p->PlayAndWait());
  Frames(1);
  auto played = Audio::TakePlayed();
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played[0].source, "Cat");
  EXPECT_TRUE(sources[0]->isPlaying());
  // The clip needs 30 frames; 40 leave room for the extra frame the routine waits.
  Frames(40);
  EXPECT_TRUE(p->finished);
  EXPECT_FALSE(p->playingAfter);

  // A volume set while it plays reaches the sound within the frame.
  sources[0]->Play();
  sources[0]->volume = 0.25f;
  Frames(1);
  EXPECT_FLOAT_EQ(sources[0]->voice().volume(), 0.25f);

  // Switching the object off silences it.
  sources[0]->Play();
  cat->SetActive(false);
  // Checked without another frame, so switching off has to stop the sound at once.
  EXPECT_FALSE(sources[0]->isPlaying());
  fs::remove_all(dir);
}

}  // namespace
