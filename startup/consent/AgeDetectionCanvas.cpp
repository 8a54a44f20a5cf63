/*
 * Confirm writes to the log which side of initilAge the chosen entry falls on; the placeholder is
 * ignored.
 */
#include "startup/consent/AgeDetectionCanvas.h"

#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"

void AgeDetectionCanvas::ConfirmBtnClicked() {
  if (!ConfirmEnabled()) return;  // the placeholder
  engine::Log::Error(UnderInitialAge(currentIndex) ? "User is under initialAge" : "User has more than initialAge");
}

ENGINE_CLASS(AgeDetectionCanvas, NeutralAgeScreenController);
