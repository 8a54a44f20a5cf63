/*
 * Reads and sets the music volume through platform::Device(), with AudioManager() as the gate in
 * front of each access. The first call through the gate tests for Android and keeps the answer,
 * and later calls reuse it.
 */
#include "core/AndroidNativeVolumeService.h"

#include <algorithm>
#include <optional>

#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/core/ClassRegistry.h"
#include "platform/Device.h"

namespace {
constexpr int kStreamMusic = 3;  // the platform's constant
// Empty means not asked yet, while false means asked and not available; the difference keeps the
// log line to one per probe.
std::optional<bool> gAudioManager;

const bool kReset = engine::ProcessState::Register([] {
  gAudioManager.reset();
  AndroidNativeVolumeService::STREAMMUSIC = 0;
});
}  // namespace

bool AndroidNativeVolumeService::AudioManager() {
  if (!gAudioManager) {
    gAudioManager = platform::Device().IsAndroid();
    if (*gAudioManager) {
      STREAMMUSIC = kStreamMusic;
      engine::Log::Debug("[AndroidNativeVolumeService] Android Audio Manager successfully set up");
    } else {
      engine::Log::Warning("[AndroidNativeVolumeService] Could not read Audio Manager");
    }
  }
  return *gAudioManager;
}

int AndroidNativeVolumeService::GetVolume() { return AudioManager() ? platform::Device().MusicVolume() : 0; }

int AndroidNativeVolumeService::GetDeviceMaxVolume() {
  return AudioManager() ? platform::Device().MusicVolumeMax() : 0;
}

float AndroidNativeVolumeService::GetSystemVolume() {
  int max = GetDeviceMaxVolume();
  // A maximum of 0, the answer off Android, gives 0 here instead of a division by zero.
  return max > 0 ? static_cast<float>(GetVolume()) / static_cast<float>(max) : 0.0f;
}

void AndroidNativeVolumeService::SetSystemVolume(float volumeValue) {
  if (!AudioManager()) return;
  int max = platform::Device().MusicVolumeMax();
  float v = volumeValue >= 0 ? std::min(volumeValue, 1.0f) : 0.0f;  // NaN too
  // The cast drops the fraction: with a maximum of 15, a volume of 0.5 gives 7.5 and sets index 7.
  platform::Device().SetMusicVolume(static_cast<int>(static_cast<float>(max) * v), FLAGSHOWUI != 0);
}

ENGINE_STATICS(AndroidNativeVolumeService).Static("STREAMMUSIC", &AndroidNativeVolumeService::STREAMMUSIC);
