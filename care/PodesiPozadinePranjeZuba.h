#pragma once
// The teeth-brushing scene's mirror: its middle piece stretches with the
// screen's shape so that the mirror's frame reaches both edges.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class PodesiPozadinePranjeZuba : public engine::Component {
 public:
  engine::Ref<engine::GameObject> sredinaOgledalo;

  void OnEnable() override;
  void SetWallMaterial() {}
  void SetTilesMaterial() {}
};
