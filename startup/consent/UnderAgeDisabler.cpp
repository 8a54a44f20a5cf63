/*
 * Switches its own object off in OnEnable whenever GDPRController reports the player as under age.
 */
#include "startup/consent/UnderAgeDisabler.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "startup/consent/GDPRController.h"

void UnderAgeDisabler::OnEnable() {
  if (GDPRController::IsUserUnderAge()) gameObject().SetActive(false);
}

ENGINE_CLASS(UnderAgeDisabler, engine::Component);
