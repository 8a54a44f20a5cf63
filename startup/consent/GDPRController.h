#pragma once
// The consent scene's controller, kept for the whole run: asks the age once
// (the neutral age screen), stores it, asks the ads' consent service whether
// a form is needed, shows it when required, then loads the first game scene
// once. Every consent failure goes on with the game. It owns the consent
// state the analytics front, the attribution start and the ads read.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "platform/Consent.h"

class NeutralAgeScreenController;

class GDPRController : public engine::Component {
 public:
  static constexpr int age_gate = 13;

  engine::Ref<NeutralAgeScreenController> _neutralAgeScreenController;
  engine::Ref<engine::GameObject> _loader;
  std::vector<std::string> testDevices;
  bool testGDPR = false;
  bool useNeutralAgeScreen = true;
  int sceneToLoadIndex = -1;
  std::shared_ptr<platform::ConsentForm> _consentForm;
  bool gotoappOnce = true;

  static inline engine::InstanceSlot<GDPRController> instance;
  static inline bool isFormAvailable = false;

  // No stored age, or one below the age gate.
  static bool IsUserUnderAge();
  // The stored age, 0 when none; setting it stores and saves it at once.
  static int UserAge();
  static void SetUserAge(int age);

  void Awake() override;
  void Start() override;

  void UserAgeChoosen(int userAge);
  void RequestGdprStatus();
  void ContinueToApp();
  // The legal page's consent button: the form again, when it applies.
  void ShowFormFromSettings();
  void SetAppsFlyerUnderageStatus();

 private:
  void OnConsentInfoUpdated(const std::optional<std::string>& error);
  void LoadConsentForm();
  void OnLoadConsentForm(std::shared_ptr<platform::ConsentForm> form, const std::optional<std::string>& error);
  void OnShowForm(const std::optional<std::string>& error);
  void ShowForm();
  // After a show: a fresh form is kept ready for the settings, never shown.
  void ReloadConsentForm();
  // Loads a form and keeps it; `show`: shows it when it applies.
  void LoadAndKeep(const std::string& tag, bool show);
};
