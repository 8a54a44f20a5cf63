#pragma once
// The phone's music-stream volume through its audio manager, obtained on
// first use and kept. Off Android there is no audio manager: reads answer
// 0 and setting does nothing.
class AndroidNativeVolumeService {
 public:
  // The audio manager's music stream id (STREAM_MUSIC), read when it is obtained.
  static inline int STREAMMUSIC = 0;
  // Shows the system volume bar when the volume is set.
  static constexpr int FLAGSHOWUI = 1;

  static int GetVolume();
  static int GetDeviceMaxVolume();
  // Current index / maximum index, 0..1.
  static float GetSystemVolume();
  // Sets index (int)(maximum × volumeValue), volumeValue held to 0..1.
  static void SetSystemVolume(float volumeValue);

 private:
  // Whether the audio manager could be obtained (first call logs which).
  static bool AudioManager();
};
