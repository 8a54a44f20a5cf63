#pragma once
// Sets a thought bubble's height for the room it shows in, each time it is
// shown: the cat stands, sits and lies at other heights in the kitchen and
// the bedroom, and the sibling games' and the ad's bubbles sit lower than
// her own thoughts. Only the local height changes. A bubble that rides her
// pose (a child of her model) is already carried to her head in the
// bedroom, so the scene gives it its bedroom height.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class pozicijaBubles : public engine::Component {
 public:
  engine::Ref<engine::GameObject> kuhinjaSoba;
  engine::Ref<engine::GameObject> spavacaSoba;
  // Her own thoughts' height in the bedroom (the sibling games' and the
  // ad's bubbles sit at -0.16 there).
  float visinaUSpavacoj = -0.63f;

  void OnEnable() override;

  // The height of a bubble named `ime` in the room shown.
  float Visina(const std::string& ime, bool kuhinja, bool spavaca) const;

 private:
  static bool Prikazana(const engine::Ref<engine::GameObject>& soba) { return soba && soba->activeInHierarchy(); }
};
