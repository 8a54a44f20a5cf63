#pragma once
// Picks one of four animations at random each time its object is switched
// on (animator integer "brojkaAnimacija") and plays that animation's sound
// after its own wait.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class PodesiRandomAnim : public engine::Component {
 public:
  std::vector<engine::Ref<engine::AudioSource>> zvuciAnim;
  std::vector<float> cekanja = {0.2f, 0.2f, 0.1f, 0.2f};  // seconds before each animation's sound

  void OnEnable() override;

 private:
  engine::Routine PustiZvuk(int k);
};
