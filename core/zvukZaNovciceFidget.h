#pragma once
// Coin sounds of the fidget-spinner scene, which has no sound table: both
// animation events play the one source while the master switch is on.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class zvukZaNovciceFidget : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> zvuk;

  void ZvukZaNovcic();
  void ZvukZaNovcicPokupljen() { ZvukZaNovcic(); }
};
