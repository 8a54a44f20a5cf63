#pragma once
// The first scene's step between the birth-year screen and the intro comic:
// marks a new player's first launch (this process then counts as one), on
// later launches lets the hub take the device's language, and shows the
// comic.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class LoaderPreUlazneReklame : public engine::Component {
 public:
  engine::Ref<engine::GameObject> intro;

  void Start() override;
};
