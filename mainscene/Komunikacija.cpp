#include "mainscene/Komunikacija.h"

#include "care/FrizideriSvi.h"
#include "engine/input/Screen.h"

#include "core/AndroidNativeVolumeService.h"
#include "core/Konstante.h"
#include "core/MiscellaneousHelper.h"
#include "core/PermissionsController.h"
#include "core/PlayerPrefs.h"
#include "core/SaveLoadControll.h"
#include "core/StoredTime.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/values/Text.h"
#include "mainscene/KomunikacijaPrvaScenaHelper.h"
#include "minigames/arcade/MiniIgreScene.h"
#include "platform/Device.h"
#include "platform/HostActivity.h"
#include "platform/Notifications.h"
#include "progression/AchievementsNew.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/EventLogManager.h"
#include "startup/VersionController.h"

using engine::Log;

namespace {
const bool kReset = engine::ProcessState::Register([] {
  Komunikacija::inicijalnoProsao = false;
  Komunikacija::inicijalnoProsao2 = false;
  Komunikacija::miniGamesRewardedVideoWatched = false;
});

constexpr const char* kPrvaScena = "0.PrvaScena";
constexpr int kMedjuScena = 1;
constexpr int kGlavnaScena = 2;
constexpr int kSminkanje = 16;
constexpr int kManikir = 18;

const char* TrueFalse(bool b) { return b ? "True" : "False"; }

void LogEvent(const std::string& name) {
  if (EventLogManager::instance) EventLogManager::instance->LogujFirebase(name);
}

// The device's language as one of the game's language names; without the
// device bridge, what the bridge answers off the phone.
std::string JezikUredjaja() {
  if (auto* helper = MiscellaneousHelper::_instance.get())
    return helper->ReturnDeviceLocalizationFullNameOnSerbianOldGames();
  Log::Warning("Komunikacija: no MiscellaneousHelper, the language stays English");
  return "Engleski";
}
}  // namespace

void Komunikacija::Awake() {
  if (instance) {
    engine::Destroy(gameObject());
    return;
  }
  engine::DontDestroyOnLoad(&gameObject());
  instance = this;
}

void Komunikacija::Start() {
  if (instance != this) return;  // a copy on its way out
  engine::Runtime::lowMemory().Add(this, [] { engine::Resources::UnloadUnusedAssets(); });
  engine::SceneManager::sceneLoaded().Add(this, [this](int index) { ucitanaScena(index); });
  // The host activity calls the hub's operations by name.
  platform::Host().SetReceiver([](const std::string& operation, const std::string& argument) {
    if (instance && !instance->gameObject().SendMessage(operation, engine::Value(argument)))
      Log::Alert("Komunikacija: the host sent " + operation + ", which the hub does not know");
  });

  PodesiJezik(JezikUredjaja());
  engine::Screen::SetSleepTimeout(engine::Screen::kNeverSleep);
  OtkaziNotifikacije();
  pauza = true;
  LoadStartSettings();
  ProveriNet();
  ProveraDozvola();
}

void Komunikacija::OnDestroy() {
  if (instance != this) return;
  engine::Runtime::lowMemory().Remove(this);
  engine::SceneManager::sceneLoaded().Remove(this);
  platform::Host().SetReceiver({});
  instance = nullptr;
}

void Komunikacija::PodesiJezik(const std::string& jezik) {
  poceoUcitavanjeScene = true;
  Log::Debug("***************** PODESSAVAM JEZIK IZ ECLIPSA *************** " + jezik);
  if (!PlayerPrefs::HasKey("jezik")) PlayerPrefs::SetString("jezik", jezik);
  if (xmlObjekat) xmlObjekat->SetActive(true);
}

void Komunikacija::PokrenutUnityPreloader() { PodesiJezik(JezikUredjaja()); }

void Komunikacija::OtkaziNotifikacije() { platform::Notifications().CancelAll(); }

void Komunikacija::LoadStartSettings() {
  int sesija = PlayerPrefs::GetInt("Sesija", 0);
  // Held at 4 until the main scene's rate dialog writes 5.
  PlayerPrefs::SetInt("Sesija", sesija == 4 ? sesija : sesija + 1);

  if (PlayerPrefs::HasKey("PrviPut")) {
    int days = StoredTime::WholeDaysSince(PlayerPrefs::GetString("VremePrvogPaljenjaRetention", StoredTime::Now()));
    if (days > 6) LogEvent("7_days_retention");
    return;
  }
  PlayerPrefs::SetString("VremePrvogPaljenjaRetention", StoredTime::Now());
  PlayerPrefs::SetString("PrviPut", "sad");
  PlayerPrefs::SetInt("TrenutniLevel", 1);
  PlayerPrefs::SetInt("MuzikaOn", 1);
  PlayerPrefs::SetInt("NotificationOn", 1);
  PlayerPrefs::SetString("datumRodjenja", engine::DateTime::Now().ToShortDateString());
  PlayerPrefs::SetString("OstavljenDaSpava", "ne");
}

void Komunikacija::ProveriNet() { Konstante::ImaNet = platform::Device().IsNetworkAvailable(); }

void Komunikacija::ProveraDozvola() {
  Konstante::notifDozvojene = PlayerPrefs::GetInt("NotificationOn", 1) == 1;
  Konstante::muzika = PlayerPrefs::GetInt("MuzikaOn", 1) == 1;
  engine::Audio::SetVolume(Konstante::muzika ? 1.0f : 0.0f);
}

void Komunikacija::PostStart() {
  if (!CheckMicPermision()) Konstante::upaliMicPermEkranUMain = true;
  std::string versionName = VersionController::GetCurrentVersionName();
  Log::Error(std::string("*************** KOMUNIKACIJA POST START Konstante.upaliMicPermEkranUMain : ") +
             TrueFalse(Konstante::upaliMicPermEkranUMain) + " GetCurrentVersionName : " + versionName +
             " GetCurrentVersion : " + std::to_string(platform::Host().VersionCode()));

  // Only a test build keeps the log's output on.
  bool logOn = engine::Text::EqualsIgnoreCase(versionName, Konstante::versionTest);
  Log::SetEnabled(logOn);
  Log::Error(std::string(logOn ? "LOG ENABLED" : "LOG DISABLED") +
             " VersionController.GetCurrentVersionName() : " + versionName);

  if (Konstante::FirstTimeUser) {
    Log::Debug("LOGUJ FIREBASE FTU : ftu1_loading_screen_2_imp");
    LogEvent("ftu1_loading_screen_2_imp");
  }
  Invoke("UcitajGlavnuScenuIzIgre", 0.5f);
  UpaliIgru(AndroidNativeVolumeService::GetVolume() > 2 ? "nepali" : "pali");
  PodesiBalans();
  engine::Time::setTargetFrameRate(300);
}

void Komunikacija::UpaliIgru(const std::string& pom) {
  Log::Debug("***************** UPALI IGRU pom : " + pom + " ***************");
  poceoUcitavanjeScene = true;
  Konstante::moguNotifikacije = true;
  // A quiet device is offered the volume dialog, except on the first launch.
  Konstante::upaliVolumeEkran = pom == "pali" && PlayerPrefs::GetInt("Sesija", 0) != 1;
  Log::Debug("***************** PALIM LOADER IZ ECLIPSA***************");

  engine::GameObject* target = nullptr;
  if (engine::SceneManager::activeName() == kPrvaScena) {
    if (KomunikacijaPrvaScenaHelper::instance) target = KomunikacijaPrvaScenaHelper::instance->loader;
  } else {
    target = loader;
  }
  if (!target) {
    Log::Error("Komunikacija: no loader object to switch on in scene " + engine::SceneManager::activeName());
    return;
  }
  target->SetActive(true);
}

void Komunikacija::UcitajGlavnuScenuIzIgre() {
  if (poceoUcitavanjeScene) return;
  Log::Debug("*************** UcitajGlavnuScenuIzIgre ***************");
  UpaliIgru("sadsa");
}

void Komunikacija::PodesiBalans() {
  if (PlayerPrefs::HasKey("podesenaVerzijaAB")) return;
  PlayerPrefs::SetString("podesenaVerzijaAB", "aaa");
  PlayerPrefs::SetInt("brojKoina", 1800);
  PlayerPrefs::SetInt("brojDijamanata", 80);
}

void Komunikacija::BlockAllUnityClicks(bool block) { Konstante::blockAllClicks = block; }

void Komunikacija::UpaliZvukZaVideoReklame(const std::string&) {
  Konstante::MasterSoundSwitch = true;
  if (Konstante::muzika) engine::Audio::SetVolume(1.0f);
}

void Komunikacija::PustiVideoReklame(const std::string& placement) {
  if (placement.find("minigames") != std::string::npos) {
    Konstante::pustenVideoIzMiniIgrica = true;
    LogEvent(MiniIgreScene::VideoPocetak(placement.back() - '0'));
  }
  if (!AdsManager::Instance) return;
  engine::Ref<Komunikacija> self(this);
  AdsManager::Instance->PrikaziNagradniVideo([self, placement] {
    if (Komunikacija* me = self.get()) me->OdgledaoVideoReklame(placement);
  });
}

void Komunikacija::OdgledaoVideoReklame(const std::string& placement) {
  Log::Debug("Odgledao video: " + placement);
  if (placement == "skipSleep") {
    if (engine::GameObject* dijalog = engine::GameObject::Find("5.SleepTajmerDijalogNormal"))
      dijalog->SendMessage("OdgledaoVideoSkipSleep");
  } else if (placement == "food") {
    if (auto* f = FrizideriSvi::instance.get()) f->OdgledaoVideoHrana();
  } else if (placement.find("minigames") != std::string::npos) {
    miniGamesRewardedVideoWatched = true;
    int scena = engine::SceneManager::activeBuildIndex();
    auto primalac = MiniIgreScene::PrimalacVidea(scena);
    if (!primalac.objekat.empty()) {
      if (engine::GameObject* o = engine::GameObject::Find(primalac.objekat)) o->SendMessage(primalac.poruka);
      LogEvent(MiniIgreScene::VideoKraj(scena));
    }
  }
}

void Komunikacija::Reklame(const std::string& mesto) {
  double sada = engine::Time::unscaledTime();
  if (sada - vremePoslednjeReklame < 30) return;
  vremePoslednjeReklame = sada;
  int scena = engine::SceneManager::activeBuildIndex();
  mestoPoslednjeReklame = MiniIgreScene::JeMiniIgra(scena) ? MiniIgreScene::ImeReklame(scena) : mesto;
  // STAND-IN, until the interstitials land: the place is only logged.
  Log::Debug("Reklame: " + mestoPoslednjeReklame);
}

bool Komunikacija::CheckMicPermision() {
  auto* permissions = PermissionsController::_instance.get();
  return permissions && permissions->CheckIfUserPermissionGranted("android.permission.RECORD_AUDIO");
}

bool Komunikacija::IsAppInstalled(const std::string& bundleID) {
  Log::Debug(" ********LaunchOtherApp ");
  return platform::Host().HasLaunchIntent(bundleID);
}

void Komunikacija::ucitanaScena(int index) {
  Log::Debug("Ucitana Scena: ------------_______________" + std::to_string(index) +
             " Konstante.blockAllClicks : " + TrueFalse(Konstante::blockAllClicks));
  StartCoroutine("CheckBlockedClicksOnSceneStart", CheckBlockedClicksOnSceneStart());
  const std::string sure = "_________________------------Sigurno je Ucitana Scena: ------------_______________";

  if (index == kGlavnaScena && !inicijalnoProsao) {
    inicijalnoProsao = true;
    Log::Debug(sure + std::to_string(index));
    if (AdsManager::Instance) {
      Log::Debug("KOMUNIKACIJA - UCITAJ REKLAME");
      AdsManager::Instance->LoadAd(&GameAds::RewardedVideo());
      AdsManager::Instance->LoadAd(&GameAds::AppOpen());
    }
    if (!PlayerPrefs::HasKey("PozoviAutoSave")) {
      PlayerPrefs::SetString("PozoviAutoSave", "sss");
      if (auto* save = GetComponent<SaveLoadControll>()) save->AutoSave();
    }
    return;
  }
  if (index == kMedjuScena && !inicijalnoProsao2) {
    inicijalnoProsao2 = true;
    Log::Debug(sure + std::to_string(index));
  } else if (index == kManikir) {
    if (AchievementsNew::instance) AchievementsNew::instance->VisitToManicure();
  } else if (index == kSminkanje) {
    if (AchievementsNew::instance) AchievementsNew::instance->VisitToMakeUpSalon();
  }
}

// Real time, so that a block left by an ad is lifted also at time scale 0.
engine::Routine Komunikacija::CheckBlockedClicksOnSceneStart() {
  co_await engine::WaitForSecondsRealtime{0.1f};
  if (!Konstante::blockAllClicks) co_return;
  Log::Debug("KOMUNIKACIJA if (Konstante.blockAllClicks)");
  UpaliZvukZaVideoReklame("");
  BlockAllUnityClicks(false);
}

void Komunikacija::OnApplicationPause(bool paused) {
  if (!pauza || paused) return;
  StartCoroutine("ProveriInternetVisePutaPoslePauze", ProveriInternetVisePutaPoslePauze());
  UpaliZvukZaVideoReklame("");
}

// The network often comes back a few seconds after a resume.
engine::Routine Komunikacija::ProveriInternetVisePutaPoslePauze() {
  for (float wait : {1.0f, 2.0f, 1.0f, 2.0f, 1.0f, 2.0f, 1.0f, 5.0f}) {
    co_await engine::WaitForSeconds{wait};
    ProveriNet();
  }
}

ENGINE_CLASS(Komunikacija, engine::Component)
    .Field(ENGINE_FIELD(Komunikacija, loader))
    .Field(ENGINE_FIELD(Komunikacija, mikrofonEkranAndroid))
    .Field(ENGINE_FIELD(Komunikacija, mikrofonEkranAndroid2))
    .Field(ENGINE_FIELD(Komunikacija, xmlObjekat))
    .Method(ENGINE_METHOD(Komunikacija, PostStart))
    .Method(ENGINE_METHOD(Komunikacija, UpaliIgru))
    .Method(ENGINE_METHOD(Komunikacija, UcitajGlavnuScenuIzIgre))
    .Method(ENGINE_METHOD(Komunikacija, PodesiJezik))
    .Method(ENGINE_METHOD(Komunikacija, PokrenutUnityPreloader))
    .Method(ENGINE_METHOD(Komunikacija, ProveriNet))
    .Method(ENGINE_METHOD(Komunikacija, BlockAllUnityClicks))
    .Method(ENGINE_METHOD(Komunikacija, OtkaziNotifikacije))
    .Method(ENGINE_METHOD(Komunikacija, PustiVideoReklame))
    .Method(ENGINE_METHOD(Komunikacija, OdgledaoVideoReklame))
    .Method(ENGINE_METHOD(Komunikacija, UpaliZvukZaVideoReklame))
    .Method(ENGINE_METHOD(Komunikacija, Reklame))
    .Method(ENGINE_METHOD(Komunikacija, IsAppInstalled))
    .Static("inicijalnoProsao", &Komunikacija::inicijalnoProsao)
    .Static("inicijalnoProsao2", &Komunikacija::inicijalnoProsao2)
    .Static("miniGamesRewardedVideoWatched", &Komunikacija::miniGamesRewardedVideoWatched);
