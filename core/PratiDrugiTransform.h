#pragma once
// Keeps its object on another object's world position, frame by frame.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class PratiDrugiTransform : public engine::Component {
 public:
  engine::Ref<engine::GameObject> targetTrans;

  void Update() override;
};
