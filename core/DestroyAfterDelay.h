#pragma once
// Destroys its object `vreme` seconds after the object is switched on.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class DestroyAfterDelay : public engine::Component {
 public:
  float vreme = 1;  // seconds

  void OnEnable() override;

 private:
  engine::Routine Unisti();
};
