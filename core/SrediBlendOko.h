#pragma once
// Holds the eye's skinned mesh, taken from its own object when it first
// starts, for the blend shapes of the eye.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/gfx/SkinnedMeshRenderer.h"

class SrediBlendOko : public engine::Component {
 public:
  engine::Ref<engine::SkinnedMeshRenderer> skinMesh;

  void Start() override;
};
