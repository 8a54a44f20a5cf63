#pragma once
// The living room's decoration catalogue.
// STAND-IN, until room decoration lands: there is no catalogue yet, so no
// element is stored to apply and none is new; the room's new-item badge on
// the interface stays hidden.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class DecorDnevna : public engine::Component {
 public:
  // The badge on the room's decoration button.
  engine::Ref<engine::GameObject> notifikacija;

  // Applies the stored decoration, then refreshes the badge.
  void GetActiveData();
  // Shows the badge with the count of unseen elements, hides it at 0.
  void SetNewElementsBadgeMainInterface();
};
