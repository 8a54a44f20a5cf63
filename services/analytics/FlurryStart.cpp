/*
 * Fills in the service key from the platform settings at Awake, unless the component already has
 * one.
 */
#include "services/analytics/FlurryStart.h"

#include "engine/core/ClassRegistry.h"
#include "platform/Settings.h"

void FlurryStart::Awake() {
  if (FLURRY_API_KEY.empty()) FLURRY_API_KEY = platform::Settings::Current().secondAnalyticsKey;
}

ENGINE_CLASS(FlurryStart, engine::Component).Field(ENGINE_FIELD(FlurryStart, FLURRY_API_KEY));
