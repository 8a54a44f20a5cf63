#pragma once
// The wardrobe on the cat's model: what she wears, by category, as
// objects under this one.
// STAND-IN, until dress-up lands: only what the main scene asks of it, the
// pregnancy belly on every costume part she shows.
#include "engine/core/Component.h"

class DressCharacter : public engine::Component {
 public:
  // Every shown costume part's blend shape "Belly" to
  // Konstante::BellyBlendShapeWeight (parts without one are left alone).
  void PodesiBlendShapeove();
};
