/*
 * Notes who asked for the review, then requests it without handling an answer.
 */
#include "services/gameservices/GPlayAppReview.h"

#include "engine/core/ClassRegistry.h"
#include "platform/GameServices.h"

void GPlayAppReview::CallAppRate(bool fromSettings) {
  calledFromSettings = fromSettings;
  platform::GameServices().RequestReview({});
}

ENGINE_CLASS(GPlayAppReview, engine::Component);
