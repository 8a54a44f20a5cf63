#pragma once
// While its object is on, the buttons `dugmici` are hidden; they come back
// when it is switched off.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class GasiDugmice : public engine::Component {
 public:
  engine::Ref<engine::GameObject> dugmici;

  void OnEnable() override {
    if (dugmici) dugmici->SetActive(false);
  }
  void OnDisable() override {
    if (dugmici) dugmici->SetActive(true);
  }
};
