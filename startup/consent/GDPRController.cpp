/*
 * Runs the consent flow as a chain of answers that come back later. Start either waits for
 * UserAgeChoosen or goes straight to RequestGdprStatus; from there each answer (update, load,
 * show) starts the next step or ends in ContinueToApp. The object outlives its scene together with
 * the last form it loaded, so the settings can start a shorter chain through LoadAndKeep, which
 * joins the first one at ShowForm. The static isFormAvailable follows the status read after a
 * load.
 */
#include "startup/consent/GDPRController.h"

#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "engine/base/ProcessState.h"
#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneManager.h"
#include "services/analytics/AppsFlyerObjectScript.h"
#include "startup/consent/NeutralAgeScreenController.h"

using engine::Log;

namespace {
const bool kReg = engine::ProcessState::Register([] { GDPRController::isFormAvailable = false; });

// A callback for a controller that may be gone by the time it comes.
template <class F>
auto Guarded(GDPRController* self, F f) {
  return [ref = engine::Ref<GDPRController>(self), f](auto&&... args) {
    if (auto* c = ref.get()) (c->*f)(std::forward<decltype(args)>(args)...);
  };
}
}  // namespace

bool GDPRController::IsUserUnderAge() {
  // A stored 12 is under the gate of 13, a stored 13 is not.
  return !Kljuc::userAgePrefsKey.Has() || Kljuc::userAgePrefsKey.Get() < age_gate;
}

int GDPRController::UserAge() { return Kljuc::userAgePrefsKey.Get(); }

void GDPRController::SetUserAge(int age) {
  Kljuc::userAgePrefsKey.Set(age);
  PlayerPrefs::Save();
}

void GDPRController::Awake() {
  engine::DontDestroyOnLoad(&gameObject());
  instance = this;
  // Set in Awake so that the action is in place before Start switches the screen on.
  if (_neutralAgeScreenController)
    _neutralAgeScreenController->acceptBtnAction = [ref = engine::Ref<GDPRController>(this)](int age) {
      if (auto* c = ref.get()) c->UserAgeChoosen(age);
    };
}

void GDPRController::Start() {
  if (_neutralAgeScreenController) _neutralAgeScreenController->DeactivateScreen();
  // With the screen turned off or not set, a player without a stored age goes straight to the
  // request, and IsUserUnderAge counts that player as under age.
  if (!Kljuc::userAgePrefsKey.Has() && useNeutralAgeScreen && _neutralAgeScreenController) {
    _neutralAgeScreenController->ActivateScreen();
    return;
  }
  RequestGdprStatus();
}

void GDPRController::UserAgeChoosen(int userAge) {
  // The age has to be stored first: the attribution flag and the request below read it back
  // through IsUserUnderAge.
  SetUserAge(userAge);
  if (_neutralAgeScreenController) _neutralAgeScreenController->DeactivateScreen();
  SetAppsFlyerUnderageStatus();
  RequestGdprStatus();
}

void GDPRController::SetAppsFlyerUnderageStatus() {
  if (IsUserUnderAge()) AppsFlyerObjectScript::underAge = true;
}

void GDPRController::RequestGdprStatus() {
  if (_loader) _loader->SetActive(true);
  platform::ConsentRequest r;
  // The test settings need both the flag and at least one device id; the request then leaves the
  // player's age out and goes as not child directed.
  if (testGDPR && !testDevices.empty()) {
    r.debug = true;
    r.debugGeography = 1;
    r.testDeviceIds = testDevices;
    r.childDirected = false;
  } else {
    r.childDirected = IsUserUnderAge();
  }
  platform::Consent().Update(r, Guarded(this, &GDPRController::OnConsentInfoUpdated));
}

void GDPRController::OnConsentInfoUpdated(const std::optional<std::string>& error) {
  if (error) {
    Log::Error("gdpr OnConsentInfoUpdated error: " + *error);
    ContinueToApp();
  } else if (platform::Consent().IsFormAvailable()) {
    LoadConsentForm();
  } else {
    ContinueToApp();
  }
}

void GDPRController::LoadConsentForm() {
  platform::Consent().LoadForm(Guarded(this, &GDPRController::OnLoadConsentForm));
}

void GDPRController::OnLoadConsentForm(std::shared_ptr<platform::ConsentForm> form,
                                       const std::optional<std::string>& error) {
  if (error || !form) {
    Log::Error("gdpr OnLoadConsentForm error: " + error.value_or("no form"));
    ContinueToApp();
    return;
  }
  // Kept before the status is looked at, because ShowForm uses _consentForm without a check.
  _consentForm = std::move(form);
  // isFormAvailable says that a form applies to this player, not that it must be shown now:
  // Required and Obtained both set it, but here Required alone shows the form.
  switch (platform::Consent().Status()) {
    case platform::ConsentStatus::Required:
      isFormAvailable = true;
      ShowForm();
      break;
    case platform::ConsentStatus::Obtained:
      isFormAvailable = true;
      ContinueToApp();
      break;
    default:
      isFormAvailable = false;
      ContinueToApp();
  }
}

void GDPRController::ShowForm() { _consentForm->Show(Guarded(this, &GDPRController::OnShowForm)); }

void GDPRController::OnShowForm(const std::optional<std::string>& error) {
  if (error) Log::Error("gdpr OnShowForm error: " + *error);
  else ReloadConsentForm();
  // The game goes on without waiting for the reload's answer.
  ContinueToApp();
}

void GDPRController::ReloadConsentForm() { LoadAndKeep("gdpr OnLoadConsentForm error: ", false); }

void GDPRController::LoadAndKeep(const std::string& tag, bool show) {
  platform::Consent().LoadForm([ref = engine::Ref<GDPRController>(this), tag, show](
                                   std::shared_ptr<platform::ConsentForm> form, const std::optional<std::string>& error) {
    auto* c = ref.get();
    if (!c) return;
    // A failed load returns early and leaves the earlier form and isFormAvailable as they were.
    if (error || !form) {
      Log::Error(tag + error.value_or("no form"));
      return;
    }
    c->_consentForm = std::move(form);
    auto s = platform::Consent().Status();
    isFormAvailable = s == platform::ConsentStatus::Required || s == platform::ConsentStatus::Obtained;
    if (show && isFormAvailable) c->ShowForm();
  });
}

void GDPRController::ContinueToApp() {
  // Lets this controller load the scene once. OnShowForm ends here again after a form opened from
  // the settings, and without the flag the player would be thrown out of the current scene into
  // sceneToLoadIndex.
  if (!gotoappOnce) return;
  if (_loader) _loader->SetActive(false);
  gotoappOnce = false;
  engine::SceneManager::LoadScene(sceneToLoadIndex);
}

void GDPRController::ShowFormFromSettings() { LoadAndKeep("gdpr OnLoadConsentFormFromSettings error: ", true); }

ENGINE_CLASS(GDPRController, engine::Component)
    .Field(ENGINE_FIELD(GDPRController, _neutralAgeScreenController))
    .Field(ENGINE_FIELD(GDPRController, _loader))
    .Field(ENGINE_FIELD(GDPRController, testDevices))
    .Field(ENGINE_FIELD(GDPRController, testGDPR))
    .Field(ENGINE_FIELD(GDPRController, useNeutralAgeScreen))
    .Field(ENGINE_FIELD(GDPRController, sceneToLoadIndex))
    .Method(ENGINE_METHOD(GDPRController, ShowFormFromSettings));
