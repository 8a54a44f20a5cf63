#pragma once
// The colouring scene's sound table (its object is "Sounds"). An entry plays
// only with the sound on (Kljuc::MuzikaOn 1, the master switch on) and is not
// restarted while it plays.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class SoundControl : public engine::Component {
 public:
  std::vector<engine::Ref<engine::AudioSource>> Sounds;

  void PustiZvuk(int i);
  void PustiLoop(int i) { PustiZvuk(i); }
  void ZaustaviZvuk(int i);
  void ZaustaviLoop(int i) { ZaustaviZvuk(i); }
  void PuzirajLoop(int i);

  // The scene's table, or null outside it.
  static SoundControl* Nadji();

 private:
  engine::AudioSource* Izvor(int i) const;
};
