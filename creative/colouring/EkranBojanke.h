#pragma once
// What every tap surface of the colouring scene shares: a press casts a ray
// from the interface camera through the finger (the tap guard, 30 units,
// nothing while Konstante::blockAllClicks), keeps the object hit and gives
// it its pressed look; a release on the same object acts on its name; the
// pressed object then gets its released look.
#include <string>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Camera.h"
#include "engine/physics/Collider.h"

class EkranBojanke : public engine::Component {
 public:
  engine::Ref<engine::Camera> HudCamera;
  engine::Ref<engine::GameObject> rez2dKamera;

  void Update() override;

 protected:
  // Whether taps are read this frame (a dialog over the screen stops them).
  virtual bool CitaDodire() const { return true; }
  virtual void NazadPusten() {}
  // A release on the pressed object: its name, and the hit of the release.
  virtual void Klik(const std::string& ime, const engine::RaycastHit& hit) = 0;
  // The press on an object, each frame the finger stays down after it (with
  // where the finger is now, if over the pressed object), and its release
  // anywhere, before Klik.
  virtual void Pritisnut(engine::GameObject& /*o*/, const engine::RaycastHit& /*hit*/) {}
  virtual void Drzi(engine::GameObject& /*o*/, const engine::RaycastHit* /*hit*/) {}
  virtual void Pusten(engine::GameObject& /*o*/) {}

  engine::GameObject* Pogodi(engine::Vector3 ekran, engine::RaycastHit& hit) const;
};
