#include "mainscene/Komunikacija.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>

#include "core/AndroidNativeVolumeService.h"
#include "core/CloudManagementBinder.h"
#include "core/Konstante.h"
#include "core/Lokalizacija.h"
#include "core/MiscellaneousHelper.h"
#include "core/PermissionsController.h"
#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "core/SaveLoadControll.h"
#include "core/StoredTime.h"
#include "engine/audio/Audio.h"
#include "engine/base/DataFolder.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/gfx/TextureResources.h"
#include "engine/input/Screen.h"
#include "engine/values/Text.h"
#include "mainscene/ForcedUpdateHelper.h"
#include "mainscene/KomunikacijaPrvaScenaHelper.h"
#include "minigames/arcade/MiniIgreScene.h"
#include "platform/Device.h"
#include "platform/HostActivity.h"
#include "platform/Notifications.h"
#include "platform/Settings.h"
#include "platform/ShareSheet.h"
#include "platform/WebOpener.h"
#include "progression/AchievementsNew.h"
#include "progression/NoviLevelUp.h"
#include "progression/SharePonudeDijalog.h"
#include "progression/SharePonudeDijalogPosebanShop.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/EventLogManager.h"
#include "services/gameservices/GPlayAppReview.h"
#include "services/gameservices/GPlaySkripta.h"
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

// The social apps the share screens offer, by package and by the name the
// host reports, with the key that marks each installed.
struct DrustvenaAplikacija {
  const char* ime;
  const PrefsKljuc<std::string>* kljuc;
};
constexpr DrustvenaAplikacija kProveraPaketa[] = {
    {"com.twitter.android", &Kljuc::ImaTwitter},     {"com.instagram.android", &Kljuc::ImaInstagram},
    {"com.vkontakte.android", &Kljuc::ImaVK},        {"com.google.android.youtube", &Kljuc::ImaYoutube},
    {"com.viber.voip", &Kljuc::ImaViber},
};
constexpr DrustvenaAplikacija kImenaAplikacija[] = {
    {"viber", &Kljuc::ImaViber},       {"line", &Kljuc::ImaLine},         {"tumblr", &Kljuc::ImaTumblr},
    {"Facebook", &Kljuc::ImaFacebook}, {"youtube", &Kljuc::ImaYoutube},   {"Twitter", &Kljuc::ImaTwitter},
    {"telegram", &Kljuc::ImaTelegram}, {"instagram", &Kljuc::ImaInstagram}, {"vkontakte", &Kljuc::ImaVK},
};

const PrefsKljuc<std::string>* KljucAplikacije(const std::string& ime) {
  for (const auto& a : kImenaAplikacija)
    if (ime == a.ime) return a.kljuc;
  return nullptr;
}

// An Android package name: two or more dot-separated parts, each a letter
// followed by letters, digits or underscores. Anything else never reaches
// the package manager.
bool JePaket(const std::string& ime) {
  if (ime.empty() || ime.size() > 255) return false;
  int delova = 0;
  size_t pocetak = 0;
  while (pocetak <= ime.size()) {
    size_t kraj = std::min(ime.find('.', pocetak), ime.size());
    if (kraj == pocetak || !std::isalpha(static_cast<unsigned char>(ime[pocetak]))) return false;
    for (size_t i = pocetak; i < kraj; ++i) {
      unsigned char c = static_cast<unsigned char>(ime[i]);
      if (!std::isalnum(c) && c != '_') return false;
    }
    ++delova;
    pocetak = kraj + 1;
  }
  return delova >= 2;
}

// A picture the game wrote: a PNG or JPEG file inside the private data
// folder, links resolved. Nothing else is handed to other apps.
std::optional<std::filesystem::path> SlikaIzPodataka(const std::string& putanja) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path slika = fs::canonical(putanja, ec);
  if (ec || !fs::is_regular_file(slika, ec)) return std::nullopt;
  fs::path folder = fs::canonical(engine::DataFolder::Path(), ec);
  if (ec) return std::nullopt;
  auto [kraj, _] = std::mismatch(folder.begin(), folder.end(), slika.begin(), slika.end());
  if (kraj != folder.end()) return std::nullopt;
  std::string ext = slika.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  if (ext != ".png" && ext != ".jpg" && ext != ".jpeg") return std::nullopt;
  return slika;
}

// Each share-offer dialog that is there.
template <class F>
void ObeSharePonude(F&& f) {
  if (SharePonudeDijalog::instance) f(*SharePonudeDijalog::instance);
  if (SharePonudeDijalogPosebanShop::instance) f(*SharePonudeDijalogPosebanShop::instance);
}

// A call into the host activity that may fail: logged, nothing retried.
template <class F>
void Preko(const std::string& sta, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Log::Error("Komunikacija: " + sta + " failed: " + e.what());
  }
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
  PretplatiNaReklame();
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
  CheckApps();
  // Slot files restored from the player's cloud, where the phone has such a service.
  CloudManagementBinder::SaveFilesFromCloud(engine::DataFolder::PathText());
}

void Komunikacija::OnDestroy() {
  if (instance != this) return;
  engine::Runtime::lowMemory().Remove(this);
  engine::SceneManager::sceneLoaded().Remove(this);
  OtkaziReklame();
  platform::Host().SetReceiver({});
  instance = nullptr;
}

void Komunikacija::PodesiJezik(const std::string& jezik) {
  poceoUcitavanjeScene = true;
  Log::Debug("***************** PODESSAVAM JEZIK IZ ECLIPSA *************** " + jezik);
  if (!Kljuc::jezik.Has()) Kljuc::jezik.Set(jezik);
  if (xmlObjekat) xmlObjekat->SetActive(true);
}

void Komunikacija::PokrenutUnityPreloader() { PodesiJezik(JezikUredjaja()); }

void Komunikacija::OtkaziNotifikacije() { platform::Notifications().CancelAll(); }

void Komunikacija::LoadStartSettings() {
  int sesija = Kljuc::Sesija.Get();
  // Held at 4 until the main scene's rate dialog writes 5.
  Kljuc::Sesija.Set(sesija == 4 ? sesija : sesija + 1);

  if (Kljuc::PrviPut.Has()) {
    int days = StoredTime::WholeDaysSince(Kljuc::VremePrvogPaljenjaRetention.GetIli(StoredTime::Now()));
    if (days > 6) LogEvent("7_days_retention");
    return;
  }
  Kljuc::VremePrvogPaljenjaRetention.Set(StoredTime::Now());
  Kljuc::PrviPut.Set("sad");
  Kljuc::TrenutniLevel.Set(1);
  Kljuc::MuzikaOn.Set(1);
  Kljuc::NotificationOn.Set(1);
  Kljuc::datumRodjenja.Set(engine::DateTime::Now().ToShortDateString());
  Kljuc::OstavljenDaSpava.Set("ne");
}

void Komunikacija::ProveriNet() { Konstante::ImaNet = platform::Device().IsNetworkAvailable(); }

void Komunikacija::ProveraDozvola() {
  Konstante::notifDozvojene = Kljuc::NotificationOn.Get() == 1;
  Konstante::muzika = Kljuc::MuzikaOn.Get() == 1;
  engine::Audio::SetVolume(Konstante::muzika ? 1.0f : 0.0f);
}

void Komunikacija::PostStart() {
  if (!CheckMicPermision()) Konstante::upaliMicPermEkranUMain = true;
  Log::Error(std::string("*************** KOMUNIKACIJA POST START Konstante.upaliMicPermEkranUMain : ") +
             TrueFalse(Konstante::upaliMicPermEkranUMain) + " GetCurrentVersionName : " + GetCurrentVersionName() +
             " GetCurrentVersion : " + std::to_string(GetCurrentVersion()));
  std::string versionName = VersionController::GetCurrentVersionName();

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
  Konstante::upaliVolumeEkran = pom == "pali" && Kljuc::Sesija.Get() != 1;
  Log::Debug("***************** PALIM LOADER IZ ECLIPSA***************");
  if (!UpaliLoader())
    Log::Error("Komunikacija: no loader object to switch on in scene " + engine::SceneManager::activeName());
}

bool Komunikacija::UpaliLoader() {
  engine::GameObject* target = nullptr;
  if (engine::SceneManager::activeName() == kPrvaScena) {
    if (KomunikacijaPrvaScenaHelper::instance) target = KomunikacijaPrvaScenaHelper::instance->loader;
  } else {
    target = loader;
  }
  if (!target) return false;
  target->SetActive(true);
  return true;
}

void Komunikacija::UcitajGlavnuScenuIzIgre() {
  if (poceoUcitavanjeScene) return;
  Log::Debug("*************** UcitajGlavnuScenuIzIgre ***************");
  UpaliIgru("sadsa");
}

void Komunikacija::BlockAllUnityClicks(bool block) { Konstante::blockAllClicks = block; }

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
  return permissions && permissions->CheckIfUserPermissionGranted(kMikrofon);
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
    if (!Kljuc::PozoviAutoSave.Has()) {
      Kljuc::PozoviAutoSave.Set("sss");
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
  CheckApps();
  UpaliZvukZaVideoReklame("");
}

// The network often comes back a few seconds after a resume.
engine::Routine Komunikacija::ProveriInternetVisePutaPoslePauze() {
  for (float wait : {1.0f, 2.0f, 1.0f, 2.0f, 1.0f, 2.0f, 1.0f, 5.0f}) {
    co_await engine::WaitForSeconds{wait};
    ProveriNet();
  }
}

// --- Sharing ---------------------------------------------------------------

void Komunikacija::FaceShareSlike(const std::string&) { Konstante::moguNotifikacije = false; }
void Komunikacija::TwitterShareSlike(const std::string&) { Konstante::moguNotifikacije = false; }
void Komunikacija::InstagramShareSlike(const std::string&) { Konstante::moguNotifikacije = false; }

std::string Komunikacija::ShareTekst() {
  // Other apps lay the text out themselves: it goes as written, never shaped.
  Lokalizacija::Citac tekstovi(Lokalizacija::kFolderInterfejs, Lokalizacija::TrenutniJezik());
  return tekstovi.Nadji(kTekstShare).tekst + " " + platform::Settings::Current().storeLink;
}

namespace {
void ZapisiRezultat(const platform::ShareResult& r) {
  Log::Debug(std::string("Share result: ") + platform::ToString(r.outcome) + ", selected app: " + r.app);
}
}  // namespace

void Komunikacija::DefaultShareSlike(const std::string& arg) {
  Konstante::moguNotifikacije = false;
  auto slika = SlikaIzPodataka(arg);
  if (!slika) {
    Log::Warning("Komunikacija: not sharing " + arg + ": no picture of the game's own");
    return;
  }
  platform::ShareRequest zahtev;
  zahtev.text = ShareTekst();
  zahtev.filePath = slika->string();
  platform::Share().Share(zahtev, ZapisiRezultat);
}

void Komunikacija::DefaultShareSlikeIzSharePonude() {
  platform::ShareRequest zahtev;
  zahtev.text = ShareTekst();
  if (defaultShadeTexture) {
    std::filesystem::path fajl = engine::DataFolder::Path() / "Share" / "Image.png";
    std::error_code ec;
    std::filesystem::create_directories(fajl.parent_path(), ec);
    std::vector<uint8_t> png = defaultShadeTexture->EncodeToPNG();
    std::ofstream out(fajl, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (out.flush()) {
      zahtev.filePath = fajl.string();
      zahtev.fileName = "Image.png";
    } else {
      Log::Warning("Komunikacija: the promotion picture could not be written; sharing the text alone");
    }
  }
  engine::Ref<Komunikacija> self(this);
  platform::Share().Share(zahtev, [self](const platform::ShareResult& r) {
    ZapisiRezultat(r);
    if (r.outcome == platform::ShareOutcome::Shared && self) self->UspesanDefaultShareShop("");
  });
}

void Komunikacija::UspesanFacebookShareShop(const std::string&) {
  ObeSharePonude([](auto& d) { d.UspesanFacebookShare(); });
}
void Komunikacija::UspesanTwitterShareShop(const std::string&) {
  ObeSharePonude([](auto& d) { d.UspesanTwitterShare(); });
}
void Komunikacija::UspesanDefaultShareShop(const std::string&) {
  ObeSharePonude([](auto& d) { d.UspesanDefaultShare(); });
}
void Komunikacija::UspesanInstaShareShop(const std::string&) { StartCoroutine(UspesanInstaShareSaCekanjem()); }

// The Instagram share reports back before the player is back in the game.
engine::Routine Komunikacija::UspesanInstaShareSaCekanjem() {
  co_await engine::WaitForSeconds{VremeCekanjaNaUspesanInstaShareIzShopa};
  ObeSharePonude([](auto& d) { d.UspesanInstagramShare(); });
}

void Komunikacija::PodesiVremeCekanjaNaUspesanInstaShareIzShopa(const std::string& sekunde) {
  float v = 0;
  auto [kraj, ec] = std::from_chars(sekunde.data(), sekunde.data() + sekunde.size(), v);
  if (ec != std::errc() || kraj != sekunde.data() + sekunde.size() || !std::isfinite(v) || v < 0) {
    Log::Warning("Komunikacija: not a wait in seconds: " + sekunde);
    return;
  }
  VremeCekanjaNaUspesanInstaShareIzShopa = v;
}

void Komunikacija::UspesanGoogleInvite(const std::string&) {
  if (SharePonudeDijalog::instance) SharePonudeDijalog::instance->UspesanGoogleInvite();
}

// --- Scores, rating and store pages ----------------------------------------

void Komunikacija::ObjaviScore(int leaderboard, int score) {
  Konstante::odigraoMiniIgricu = true;
  if (gplaySkripta) gplaySkripta->PublishScore(leaderboard, score);
}
void Komunikacija::ScoreZaConnect(int score) { ObjaviScore(0, score); }
void Komunikacija::ScoreZaDrawLines(int score) { ObjaviScore(1, score); }
void Komunikacija::ScoreZaWatchOut(int score) { ObjaviScore(2, score); }
void Komunikacija::ScoreZaMajmune(int score) { ObjaviScore(3, score); }
void Komunikacija::ScoreZaTapTheColor(int score) { ObjaviScore(4, score); }

void Komunikacija::OtvoriLeaderBoard(int leaderboard) {
  if (gplaySkripta) gplaySkripta->ShowLeaderBoard(leaderboard);
}

void Komunikacija::RateTheGame(bool fromSettings) {
  Log::Debug("RATE THE GAME");
  if (GPlayAppReview::_instance) GPlayAppReview::_instance->CallAppRate(fromSettings);
}

void Komunikacija::OpenGamePage() {
  Log::Debug("OPEN GAME PAGE");
  const auto& s = platform::Settings::Current();
  platform::Web().Open(s.storeAppPage + s.appId);
}

void Komunikacija::MoreGames() { platform::Web().Open(platform::Settings::Current().developerPage); }

void Komunikacija::OnemoguciResume() { Konstante::moguNotifikacije = false; }

// --- Other apps -------------------------------------------------------------

bool Komunikacija::IsAppInstalled(const std::string& bundleID) {
  Log::Debug(" ********LaunchOtherApp ");
  if (!JePaket(bundleID)) {
    Log::Debug("exception not a package name: " + bundleID);
    return false;
  }
  bool ima = false;
  try {
    ima = platform::Host().HasLaunchIntent(bundleID);
  } catch (const std::exception& e) {
    Log::Debug(std::string("exception") + e.what());
  }
  return ima;
}

void Komunikacija::OpenExtern(const std::string& bundleID) {
  Log::Debug(" ********LaunchOtherApp ");
  if (!JePaket(bundleID)) {
    Log::Debug("exception not a package name: " + bundleID);
    return;
  }
  try {
    platform::Host().Launch(bundleID);
  } catch (const std::exception& e) {
    Log::Debug(std::string("exception") + e.what());
  }
}

void Komunikacija::CheckApps() {
  for (const auto& a : kProveraPaketa) {
    if (IsAppInstalled(a.ime)) a.kljuc->Set("aaa");
    else a.kljuc->Delete();
  }
}

void Komunikacija::PodesavamAkoImaInstalirane(const std::string& app) {
  if (const auto* kljuc = KljucAplikacije(app)) kljuc->Set("sadsad");
}

void Komunikacija::PodesavamAkoNemaInstalirane(const std::string& app) {
  if (const auto* kljuc = KljucAplikacije(app)) kljuc->Delete();
}

void Komunikacija::VracaNakonProvere(const std::string& arg) {
  if (auto* meni = engine::GameObject::Find("4MiniGamesScreenController"))
    meni->SendMessage("ProverioDonwload", engine::Value(arg), false);
}

// --- The host activity's own methods ------------------------------------------

void Komunikacija::RazneFunkcije(const std::string& arg) {
  if (arg != "UcitajNativeADObican" && arg != "NemaNetToast") Konstante::moguNotifikacije = false;
  if (arg == "NemaNetToast") ProveriNet();
  std::string jezik = Kljuc::jezik.Get();
  Preko("RazneFunkcije", [&] { platform::Host().Call("RazneFunkcije", {arg, jezik}); });
}

void Komunikacija::PozoviEclipse(const std::string& imeFunkcije, const std::string& parametar) {
  Preko(imeFunkcije, [&] { platform::Host().Call(imeFunkcije, {parametar}); });
}

std::string Komunikacija::GetCurrentVersionName() {
  std::string ime;
  Preko("GetCurrentVersionName", [&] { ime = platform::Host().VersionName(); });
  return ime;
}

int Komunikacija::GetCurrentVersion() {
  int kod = 0;
  Preko("GetCurrentVersion", [&] { kod = platform::Host().VersionCode(); });
  return kod;
}

// --- The microphone permission ----------------------------------------------

void Komunikacija::ProveriPermisijuMikrofonUlazGlavneScene() {
  InitCheckedMicPermission(CheckMicPermision() ? "ima" : "nema");
}

void Komunikacija::PozoviPermisijuMicrophone() {
  Log::Debug("Komunikacija : PozoviPermisijuMicrophone");
  StartCoroutine(AskMicPermissionCoroutine());
}

void Komunikacija::ImaPermisiju(const std::string& permission) {
  Log::Debug("ImaPermisiju: " + permission);
  if (permission == "microphone") UpaliLoader();
}

void Komunikacija::NemaPermisiju(const std::string& permission) {
  Log::Debug("NemaPermisiju: " + permission);
  if (permission == "microphone") UpaliLoader();
}

// The first scene's own screen there, else the hub's.
void Komunikacija::PrikaziMikrofonEkran(bool drugi) {
  engine::GameObject* ekran = nullptr;
  if (engine::SceneManager::activeName() == kPrvaScena) {
    if (auto* h = KomunikacijaPrvaScenaHelper::instance.get()) ekran = drugi ? h->mikrofonEkranAndroid2 : h->mikrofonEkranAndroid;
  } else {
    ekran = drugi ? mikrofonEkranAndroid2 : mikrofonEkranAndroid;
  }
  if (ekran) ekran->SetActive(true);
}

void Komunikacija::PrikaziPrviDijalog(const std::string& koji) {
  Log::Debug("PrikaziPrviDijalog: " + koji);
  if (koji == "microphone") PrikaziMikrofonEkran(false);
}

void Komunikacija::PrikaziDrugiDijalog(const std::string& koji) {
  Log::Debug("PrikaziDrugiDijalog: " + koji);
  if (koji == "microphone") PrikaziMikrofonEkran(true);
}

void Komunikacija::PrikaziMic(const std::string&) { poceoUcitavanjeScene = true; }

void Komunikacija::PrikaziMicGlavnaScena(const std::string& tekst) {
  poceoUcitavanjeScene = true;
  Konstante::upaliMikrofonGlavnaScena = tekst == "prikazi";
}

void Komunikacija::MicPermissionStateIOS(const std::string& state) {
  Log::Debug("########### MicPermissionStateIOS  : " + state + "###########");
  using S = Konstante::micPermissionState;
  if (state == "dozvoljena") Konstante::currentMicPermissionState = S::Allowed;
  else if (state == "zabranjena") Konstante::currentMicPermissionState = S::Denied;
  else if (state == "nedefinisana") Konstante::currentMicPermissionState = S::Undeterment;
}

// --- Camera, screen recording, cloud saves and the version ---------------------

void Komunikacija::ProverioSnimanje(const std::string& tekst) { Konstante::podrzanoSnimanje = tekst == "podrzano"; }

void Komunikacija::SnimiFajloveSaClauda() { CloudManagementBinder::SaveFilesFromCloud(engine::DataFolder::PathText()); }

void Komunikacija::TrenutnaVerzijaIgre(const std::string& verzija) {
  int kod = 0;
  auto [kraj, ec] = std::from_chars(verzija.data(), verzija.data() + verzija.size(), kod);
  if (ec != std::errc() || kraj != verzija.data() + verzija.size() || verzija.empty()) {
    Log::Error("Komunikacija: TrenutnaVerzijaIgre: not a version code: " + verzija);
    return;
  }
  Konstante::trenutnaVerzijaIgre = kod;
  if (auto* provera = GetComponent<ForcedUpdateHelper>()) provera->InitializeUpdateCheck();
}

void Komunikacija::ProverioUpdate() { Konstante::imaUpdate = true; }

void Komunikacija::PodesiRatePodesavanja(const std::string& tekst) { Konstante::noviRate = tekst == "noviRate"; }

// A child's birth year and sex go to no log.
void Komunikacija::PosaljiGodineIPol(int, int) {}

void Komunikacija::ProveriBrojSnimljenihFajlova() {
  std::error_code ec;
  while (std::filesystem::exists(engine::DataFolder::Path() / ("playerInfo" + std::to_string(brojFajlova) + ".dat"), ec)) {
    ++brojFajlova;
    ++brojNadjenih;
  }
  Log::Debug("Komunikacija Broj nadjenih fajlova je " + std::to_string(brojNadjenih));
  Kljuc::brojSacuvanihProgresa.Set(brojNadjenih);
  if (auto* save = GetComponent<SaveLoadControll>()) save->PodesiLoadSaveEkranNaPocetku(brojNadjenih);
}

ENGINE_CLASS(Komunikacija, engine::Component)
    .Field(ENGINE_FIELD(Komunikacija, loader))
    .Field(ENGINE_FIELD(Komunikacija, mikrofonEkranAndroid))
    .Field(ENGINE_FIELD(Komunikacija, mikrofonEkranAndroid2))
    .Field(ENGINE_FIELD(Komunikacija, xmlObjekat))
    .Field(ENGINE_FIELD(Komunikacija, VremeCekanjaNaUspesanInstaShareIzShopa))
    .Field(ENGINE_FIELD(Komunikacija, gplaySkripta))
    .Field(ENGINE_FIELD(Komunikacija, defaultShadeTexture))
    .Method(ENGINE_METHOD(Komunikacija, PostStart))
    .Method(ENGINE_METHOD(Komunikacija, PrikazanNativeBubbleAd))
    .Method(ENGINE_METHOD(Komunikacija, LogNativeAdClicked))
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
    .Method(ENGINE_METHOD(Komunikacija, UgasiZvukZaVideoReklame))
    .Method(ENGINE_METHOD(Komunikacija, Reklame))
    .Method(ENGINE_METHOD(Komunikacija, IsAppInstalled))
    .Method(ENGINE_METHOD(Komunikacija, FaceShareSlike))
    .Method(ENGINE_METHOD(Komunikacija, TwitterShareSlike))
    .Method(ENGINE_METHOD(Komunikacija, InstagramShareSlike))
    .Method(ENGINE_METHOD(Komunikacija, DefaultShareSlike))
    .Method(ENGINE_METHOD(Komunikacija, DefaultShareSlikeIzSharePonude))
    .Method(ENGINE_METHOD(Komunikacija, OsveziGaleriju))
    .Method(ENGINE_METHOD(Komunikacija, UspesanFacebookShareShop))
    .Method(ENGINE_METHOD(Komunikacija, UspesanTwitterShareShop))
    .Method(ENGINE_METHOD(Komunikacija, UspesanDefaultShareShop))
    .Method(ENGINE_METHOD(Komunikacija, UspesanInstaShareShop))
    .Method(ENGINE_METHOD(Komunikacija, PodesiVremeCekanjaNaUspesanInstaShareIzShopa))
    .Method(ENGINE_METHOD(Komunikacija, UspesanGoogleInvite))
    .Method(ENGINE_METHOD(Komunikacija, PozoviGoogleInvite))
    .Method(ENGINE_METHOD(Komunikacija, OpenGamePage))
    .Method(ENGINE_METHOD(Komunikacija, MoreGames))
    .Method(ENGINE_METHOD(Komunikacija, OnemoguciResume))
    .Method(ENGINE_METHOD(Komunikacija, OpenExtern))
    .Method(ENGINE_METHOD(Komunikacija, CheckApps))
    .Method(ENGINE_METHOD(Komunikacija, PodesiShopInstalirane))
    .Method(ENGINE_METHOD(Komunikacija, PodesavamAkoImaInstalirane))
    .Method(ENGINE_METHOD(Komunikacija, PodesavamAkoNemaInstalirane))
    .Method(ENGINE_METHOD(Komunikacija, VracaNakonProvere))
    .Method(ENGINE_METHOD(Komunikacija, OtvoriExternuIgru))
    .Method(ENGINE_METHOD(Komunikacija, ProveriKojeEksterneIgriceSuInstalirane))
    .Method(ENGINE_METHOD(Komunikacija, RazneFunkcije))
    .Method(ENGINE_METHOD(Komunikacija, Toastuj))
    .Method(ENGINE_METHOD(Komunikacija, GetCurrentVersionName))
    .Method(ENGINE_METHOD(Komunikacija, GetCurrentVersion))
    .Method(ENGINE_METHOD(Komunikacija, ProveriPermisijuMikrofonUlazGlavneScene))
    .Method(ENGINE_METHOD(Komunikacija, InitCheckedMicPermission))
    .Method(ENGINE_METHOD(Komunikacija, PozoviPermisijuMicrophone))
    .Method(ENGINE_METHOD(Komunikacija, ImaPermisiju))
    .Method(ENGINE_METHOD(Komunikacija, NemaPermisiju))
    .Method(ENGINE_METHOD(Komunikacija, PrikaziPrviDijalog))
    .Method(ENGINE_METHOD(Komunikacija, PrikaziDrugiDijalog))
    .Method(ENGINE_METHOD(Komunikacija, PrikaziMic))
    .Method(ENGINE_METHOD(Komunikacija, PrikaziMicGlavnaScena))
    .Method(ENGINE_METHOD(Komunikacija, MicPermissionStateIOS))
    .Method(ENGINE_METHOD(Komunikacija, GoToSettingsMicrophone))
    .Method(ENGINE_METHOD(Komunikacija, ProveriPermPaStart))
    .Method(ENGINE_METHOD(Komunikacija, PozoviPermisijuExternalStorage))
    .Method(ENGINE_METHOD(Komunikacija, GoToSettingsExternalStorage))
    .Method(ENGINE_METHOD(Komunikacija, ProveriPermisijuExternalStorage))
    .Method(ENGINE_METHOD(Komunikacija, UpaliPrviKameraPermisijaDijalog))
    .Method(ENGINE_METHOD(Komunikacija, UpaliDrugiKameraPermisijaDijalog))
    .Method(ENGINE_METHOD(Komunikacija, PokreniSelfieSekvencu))
    .Method(ENGINE_METHOD(Komunikacija, ProverioSnimanje))
    .Method(ENGINE_METHOD(Komunikacija, PozoviSnimanje))
    .Method(ENGINE_METHOD(Komunikacija, ZavrsenoSnimanjeVidea))
    .Method(ENGINE_METHOD(Komunikacija, ProveriSnimanje))
    .Method(ENGINE_METHOD(Komunikacija, SnimiFajloveSaClauda))
    .Method(ENGINE_METHOD(Komunikacija, SnimljeniSuFajloviSaClauda))
    .Method(ENGINE_METHOD(Komunikacija, UspesnoSnimljenoNaClaud))
    .Method(ENGINE_METHOD(Komunikacija, GreskaUSnimanju))
    .Method(ENGINE_METHOD(Komunikacija, NijeDostupanClaud))
    .Method(ENGINE_METHOD(Komunikacija, TrenutnaVerzijaIgre))
    .Method(ENGINE_METHOD(Komunikacija, ProverioUpdate))
    .Method(ENGINE_METHOD(Komunikacija, PodesiRatePodesavanja))
    .Method(ENGINE_METHOD(Komunikacija, ProveriBrojSnimljenihFajlova))
    .Static("inicijalnoProsao", &Komunikacija::inicijalnoProsao)
    .Static("inicijalnoProsao2", &Komunikacija::inicijalnoProsao2)
    .Static("miniGamesRewardedVideoWatched", &Komunikacija::miniGamesRewardedVideoWatched);
