#pragma once
// The cloud-services hub, one object for the whole run: checks that the
// hosted services can run, sets the remote-settings defaults, fetches and
// activates the remote settings and copies them into Konstante, then starts
// the ads and marks itself initialised (which opens the analytics front's
// events). A device never segmented asks the "addMessage" cloud function
// whether its model is a high-value one. Results of the services only set
// flags; the per-frame pump acts on them on the main thread.
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"
#include "platform/Database.h"
#include "platform/Lifetime.h"
#include "platform/Tasks.h"

class FirebaseSve : public engine::Component {
 public:

  struct Feed {
    std::string userRateText, userDeviceModel, userLanguage;
  };

  static inline engine::InstanceSlot<FirebaseSve> firebaseSve;

  std::string json;
  std::optional<platform::DbRef> mDatabaseRef;
  // Start-up is over, fetched or failed; never goes back.
  bool initialized = false;
  // Maintenance: fills the database with device models.
  bool populateDatabase = false;
  bool initializeFirebaseRemoteConfig = false;
  bool fetchDataAsync = false;
  bool fetchRemoteConfigData = false;
  bool cloudFunctionFetchComplete = false;
  bool populateFirestoreDatabase = false;
  std::string claudFunctionResult;
  int brojacZahteva = 0;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  // Remote-settings defaults: key -> bool or text.
  static nlohmann::json Podrazumevano();

  void PosaljiFeedback(const std::string& tekst, const std::string& jezik, const std::string& device);
  void PosaljiLajkoveNaFirebase(const std::string& facebookId, const std::string& likes, const std::string& dislikes);
  void PosaljiLevelNaFirebase(const std::string& facebookId);
  void PosaljiNaFirebase(const std::string& facebookId, const std::string& data);
  // The analytics front's hub path: dropped until initialised.
  void LogujFirebaseEvent(const std::string& s);
  void LogujFirebaseLevel(const std::string& levelcompleted, const std::string& coinsbalans,
                          const std::string& diamondsbalans);
  static std::string FirebaseSafeString(const std::string& text);
  void Loguj(const std::string&) {}
  void PoceoBrojanje() { brojacZahteva = 0; }

 private:
  void ProveriFetch(const platform::TaskOutcome& outcome);
  void ProcitajPodesavanja();
  void Neuspeh(const std::string& zasto);
  void ZavrsiPocetak();
  void PozoviSegmentaciju();
  void OdgovorSegmentacije();
  engine::Routine PopuniBazu();

  bool cloudFunctionEnabled_ = true;
  platform::Lifetime life_;
};
