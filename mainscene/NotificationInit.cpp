/*
 * Takes the channel id from NotificationController::kKanal, so the registration and the controller
 * share one definition of it.
 */
#include "mainscene/NotificationInit.h"

#include "engine/core/ClassRegistry.h"
#include "mainscene/NotificationController.h"
#include "platform/Notifications.h"

void NotificationInit::Start() {
  platform::Notifications().RegisterChannel({NotificationController::kKanal, "Purrnova", "Generic notifications", 4});
}

ENGINE_CLASS(NotificationInit, engine::Component);
