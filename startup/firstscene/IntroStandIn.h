#pragma once
// STAND-IN, to be removed when the start-up screens land: the first scene
// has no logo, birth-year screen or intro comic yet, so this component plays
// the intro's one part in the launch and calls the hub's second start step.
// It waits one frame so that the hub's own start step has run, as it always
// has by the time a real intro is shown; and, as a real intro cannot be
// tapped through under the first scene's microphone screens, it waits
// while one of them is up, until the game has gone on without it.
#include "engine/core/Component.h"

class IntroStandIn : public engine::Component {
 public:
  void Start() override { StartCoroutine(PozoviPostStart()); }

 private:
  engine::Routine PozoviPostStart();
};
