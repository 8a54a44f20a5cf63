#pragma once
// Routing sound to the loudspeaker matters on iPhones only; on Android it
// is a no-op.
class iPhoneSpeaker {
 public:
  static void ForceToSpeaker() {}
};
