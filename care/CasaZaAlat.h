#pragma once
// A glass of the teeth-brushing scene holding one tool: it sits at one
// screen edge (Strana 0 left, 1 right) at its own depth, and its tool goes
// back to where it stands there. Each glass class keeps its own rest spot.
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Camera.h"

template <class Casa, int Strana>
class CasaZaAlat : public engine::Component {
 public:
  engine::Ref<engine::Camera> GlavnaKamera;
  float xPoz = 0;
  // The tool's rest position in world space.
  static inline engine::Vector3 pocPozCetkice{};
  engine::Ref<engine::GameObject> cetkica;

  void OnEnable() override {
    if (GlavnaKamera) {
      auto& t = transform();
      float dubina = t.position().z - GlavnaKamera->transform().position().z;
      xPoz = GlavnaKamera->ViewportToWorldPoint({Strana, 0.5f, dubina}).x;
      t.setPosition({xPoz, t.position().y, t.position().z});
    }
    engine::Log::Debug("***********************************");
    engine::Log::Debug("xPoz je " + std::to_string(xPoz) + " za objekat : " + gameObject().name());
    if (cetkica) pocPozCetkice = cetkica->transform().position();
  }
};
