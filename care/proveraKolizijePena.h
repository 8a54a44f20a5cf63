#pragma once
// One foam blob on her fur: the shower's water particles wash it away, the
// third hit makes it shrink ("PenaReverse") and go a moment later.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class proveraKolizijePena : public engine::Component {
 public:
  int brojKolizija = 0;

  void OnParticleCollision(engine::GameObject* voda);

 private:
  engine::Routine UnistiObjekat();
};
