#pragma once
// The tutorial's tap ray: from a camera through a screen point (given the
// depth 4.71, which leaves the ray as it is) up to 30 units through the
// game's guarded ray cast; nothing while every click is blocked.
#include <string>

#include "engine/base/Math.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

class ZrakTut {
 public:
  static engine::GameObject* Pogodak(const engine::Ref<engine::Camera>& kamera, engine::Vector3 tacka);

  // A press through the interface camera: what it hit, given its pressed look.
  static engine::GameObject* Pritisak(const engine::Ref<engine::Camera>& hud, engine::Vector3 tacka);

  // The release of an interface press: `klik` with the pressed object's name
  // when `sad` (hit now) is that object, then its released look either way.
  template <class Klik>
  static void Pustanje(engine::Ref<engine::GameObject>& pritisnut, engine::GameObject* sad, Klik&& klik) {
    engine::GameObject* p = pritisnut.get();
    pritisnut = nullptr;
    if (!p) return;
    if (sad == p) klik(p->name());
    PustenIzgled(p);
  }

 private:
  static void PustenIzgled(engine::GameObject* dugme);
};
