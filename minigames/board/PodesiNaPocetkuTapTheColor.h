#pragma once
// Tap-the-colour's instruction screen: shown on the first game after each
// entry from the main scene (the main scene clears `prikazaoTut`), hidden
// by any tap, which shows the playing screen.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class PodesiNaPocetkuTapTheColor : public engine::Component {
 public:
  engine::Ref<engine::GameObject> glavniEkran;
  static inline bool prikazaoTut = false;

  void Start() override;
  void Update() override;

 private:
  void Sakrij();
};
