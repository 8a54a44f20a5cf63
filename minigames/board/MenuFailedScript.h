#pragma once
// Match-3's lost level ("MenuFailed"): with coins won and a video ready
// the double-coins offer comes first, otherwise the end screen at once. A
// watched video pays the run's coins a second time.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class MenuFailedScript : public engine::Component {
 public:
  engine::Ref<engine::GameObject> krajEkran, doubleCoinsEkran, doubleCoinsEkran2;
  void OnEnable() override;
  void OdgledaoVideoConncet();
};
