#pragma once
// The teeth-brushing scene's progress bar: its fill grows with the suction
// and the brushing together, green once both are done.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class KontrolaPranjaZuba;

class TrakaCistoceZuba : public engine::Component {
 public:
  engine::Ref<KontrolaPranjaZuba> kontrolaPranja;
  // Scaled along x from 0 to 1, from its left end.
  engine::Ref<engine::GameObject> punjenje;
  float sirina = 3.7f;

  void Update() override;
  // Progress from 0 to 1.
  float Napredak() const;
};
