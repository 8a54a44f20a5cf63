#pragma once
// The wardrobe on the cat's model: what she wears, by category, as
// objects under this one.
// STAND-IN, until dress-up lands: only what the main scene asks of it, the
// pregnancy belly on every costume part she shows, and the new-item badge
// of the dress-up button, hidden while there is no wardrobe to be new in.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class DressCharacter : public engine::Component {
 public:
  // Every shown costume part's blend shape "Belly" to
  // Konstante::BellyBlendShapeWeight (parts without one are left alone).
  void PodesiBlendShapeove();

  // The badge on the dress-up button.
  engine::Ref<engine::GameObject> notifikacija;
  // Shows the badge with the count of unseen items, hides it at 0.
  void SetNewElementsBadgeMainInterface();
};
