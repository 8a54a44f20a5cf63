#include "services/analytics/AppsFlyerObjectScript.h"

#include "engine/base/ProcessState.h"
#include "engine/core/ClassRegistry.h"
#include "platform/Analytics.h"
#include "startup/consent/GDPRController.h"

namespace {
const bool kReg = engine::ProcessState::Register([] { AppsFlyerObjectScript::underAge = false; });
}

void AppsFlyerObjectScript::Start() {
  auto& a = platform::Attribution();
  // The stored age decides on every launch, not only in the one in which it
  // was chosen: this scene comes after the age is settled.
  if (underAge || GDPRController::IsUserUnderAge()) a.SetConsent({true, false, false});
  else a.EnableConsentCollection(true);
  a.Start(isDebug, getConversionData);
}

ENGINE_CLASS(AppsFlyerObjectScript, engine::Component)
    .Field(ENGINE_FIELD(AppsFlyerObjectScript, isDebug))
    .Field(ENGINE_FIELD(AppsFlyerObjectScript, getConversionData));
