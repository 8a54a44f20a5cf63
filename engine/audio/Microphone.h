#pragma once
// Capture devices. Start() hands out a mono clip that fills as time
// passes; GetPosition() is where the next sample will be written.
//
// Headless there is one stand-in device that "captures" a WAV file (or
// silence) at real-time pace, moved by Advance(dt) from the frame loop;
// each Start plays the file from its beginning, then silence. A real
// capture device plugs in through MicrophoneBackend and pushes what it
// hears with Deliver().
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

struct MicrophoneDevice {
  std::string name;
  int minFrequency = 0;  // 0 and 0: any rate
  int maxFrequency = 0;
};

class MicrophoneBackend {
 public:
  virtual ~MicrophoneBackend() = default;
  virtual std::vector<MicrophoneDevice> Devices() = 0;
  // Opens the device at `frequency`; from then on the backend calls
  // Microphone::Deliver with mono samples at that rate (any thread).
  virtual bool Open(const std::string& device, int frequency) = 0;
  virtual void Close(const std::string& device) = 0;
};

class Microphone {
 public:
  static constexpr const char* kHeadlessDevice = "Built-in Microphone";
  static constexpr int kMaxLengthSec = 3600;

  static std::vector<std::string> devices();
  // False for an unknown device ("" is the first one).
  static bool GetDeviceCaps(const std::string& device, int& minFrequency, int& maxFrequency);

  // Starts capture into a new clip of `lengthSec` seconds at `frequency`
  // ("" is the first device). A looping capture wraps to the clip's start;
  // otherwise it ends at the clip's end. nullptr for a bad device or value.
  // Starting a recording device again starts afresh.
  static std::shared_ptr<AudioClip> Start(const std::string& device, bool loop, int lengthSec,
                                          int frequency);
  static void End(const std::string& device);
  static bool IsRecording(const std::string& device);
  // Capture position in samples; 0 when not recording.
  static int GetPosition(const std::string& device);

  // Headless: moves every capture by dt seconds of real time.
  static void Advance(double dt);
  // The file the stand-in device hears (the driver's --mic); "" for
  // silence. False (and silence) when it cannot be decoded.
  static bool SetSourceFile(const std::string& path);

  // A real capture system; nullptr goes back to the stand-in.
  static void SetBackend(std::shared_ptr<MicrophoneBackend> backend);
  // The backend's captured samples (mono, at the rate it was opened with).
  static void Deliver(const std::string& device, const float* samples, size_t count);
};

}  // namespace engine
