/*
 * Carries a rewarded video from its start to its payout. PustiVideoReklame remembers the placement
 * and arms at most one of four pending flags in Konstante; when the reward arrives,
 * UserReceivedReward passes the remembered placement to OdgledaoVideoReklame, which pays by the
 * first flag set and otherwise by the placement's name. AdStateChanged runs beside this and drops
 * the flags when a video closes unrewarded. Counters kept in the preferences record started and
 * paid videos, and analytics events go out only while EventLogManager has an instance.
 */
#include "mainscene/Komunikacija.h"

// The hub's rewarded videos: placements, pending payouts, the payout by
// placement, the mini-game step, the watched-video counter and its
// retention events, the per-day counters, the video availability and the
// tap block while a full-screen ad shows.
#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "beauty/wardrobe/DressUpSoba.h"
#include "care/FrizideriSvi.h"
#include "core/CoinsKontroler.h"
#include "core/Konstante.h"
#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "core/StoredTime.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "mainscene/KontrolaProtokaKrozEkrane.h"
#include "progression/KontrolaProtokaKrozEkraneZaShop.h"
#include "minigames/arcade/MiniIgreScene.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/EventLogManager.h"

using engine::Log;
using K = Konstante;

namespace {

// The per-day counter that a placement's start adds to, if it has one.
enum class Dnevni { Ne, Kupanje, Zdranje };

// One placement's pending flag and its start and done events; the flag pointers refer to statics
// of Konstante, so the table can outlive a scene.
struct Mesto {
  const char* placement;
  bool* cekanje;  // the pending payout, or none
  const char* pocetak;
  const char* kraj;
  Dnevni dnevni = Dnevni::Ne;
};

// Rows without a flag are paid by name in OdgledaoVideoReklame; tocakSrece and dugme_spin have no
// case there and end at the wheel of fortune. The array size must match the number of rows: a
// leftover row would hold a null placement, which Red would compare a string with.
const std::array<Mesto, 11>& Mesta() {
  static const std::array<Mesto, 11> m = {{
      {"dressup", &K::pustenVideoZaDressUp, "rw_dress_up_start", "rw_dress_up_done"},
      {"food", &K::pustenVideoZaHranu, "rw_food_start", "rw_food_done"},
      {"reward", &K::pustenVideoZaDoubleReward, "rw_level_up_start", "rw_level_up_done"},
      {"skipSleep", &K::pustenVideoZaSkipSleep, "rw_skip_sleep_start", "rw_skip_sleep_done"},
      {"shopCoins", nullptr, "rw_shop_coins_start", "rw_shop_coins_done"},
      {"shopDiamonds", nullptr, "rw_shop_diamonds_start", "rw_shop_diamonds_done"},
      {"tocakSrece", nullptr, "rw_spin_again_start", "rw_spin_again_done"},
      {"kutija", nullptr, "rw_giftbox_start", "rw_giftbox_done"},
      {"dugme_spin", nullptr, "rw_giftbox_start", "rw_dugme_spin_done"},
      {"washed", nullptr, "rw_washed_start", "rw_washed_done", Dnevni::Kupanje},
      {"full", nullptr, "rw_full_start", "rw_full_done", Dnevni::Zdranje},
  }};
  return m;
}

// The placement's row, compared exactly.
const Mesto* Red(const std::string& p) {
  for (const auto& m : Mesta())
    if (p == m.placement) return &m;
  return nullptr;
}

// A substring test, made before the table is searched, so a placement containing "minigames" arms
// none of the four flags.
bool JeMiniIgra(const std::string& p) { return p.find("minigames") != std::string::npos; }

EventLogManager* Analitika() { return EventLogManager::instance.get(); }

// An active object of that name answering `poruka`.
bool Posalji(const char* objekat, const char* poruka) {
  engine::GameObject* o = engine::GameObject::Find(objekat);
  return o && o->activeInHierarchy() && o->SendMessage(poruka);
}

// Placements are ASCII names.
bool EqualsIgnoreCase(const std::string& a, const char* b) {
  // This form of equal compares the lengths too, so "shop" does not match "shopCoins".
  return std::equal(a.begin(), a.end(), b, b + std::char_traits<char>::length(b), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

void Koini(int koliko) {
  if (auto* c = CoinsKontroler::instance.get()) c->PovecajBrojKoina(koliko);
}
}  // namespace

// Both handlers are registered under `this`, the key OtkaziReklame removes them by. The lambdas
// hold a plain pointer to the hub, so they have to be removed before it is gone.
void Komunikacija::PretplatiNaReklame() {
  AdsManager::AdStateChangedClassEvent().Add(
      this, [this](const GameAdInfo& slot, BaseAd::AdState state) { AdStateChanged(slot, state); });
  AdsManager::userReceivedReward().Add(this, [this](const GameAdInfo& slot) { UserReceivedReward(slot); });
}

void Komunikacija::OtkaziReklame() {
  AdsManager::AdStateChangedClassEvent().Remove(this);
  AdsManager::userReceivedReward().Remove(this);
}

void Komunikacija::OcistiCekanja() {
  K::pustenVideoZaDressUp = K::pustenVideoZaHranu = K::pustenVideoZaDoubleReward = K::pustenVideoZaSkipSleep = false;
}

void Komunikacija::PustiVideoReklame(const std::string& p) {
  Log::Error("KOMUNIKACIJA REKLAME PUSTI VIDEO REKLAME arg : " + p);
  // Stamped at the start, before it is known whether the ad will show;
  // VremenskaBlokadaVideoReklama measures from this moment.
  SaveVideoPlayDay();
  EventLogManager* e = Analitika();
  if (e) e->LogujFirebase("rewarded_all_start");
  lokacijaVideoReklame = p;
  // A payout left pending by an earlier video would pay this one.
  OcistiCekanja();
  // Forgets the previous video's reward, or closing this one early would leave its flag pending.
  nagradaZaVideo_ = false;
  if (JeMiniIgra(p)) {
    K::pustenVideoIzMiniIgrica = true;
    if (e) e->LogujStartVideoReklameMiniGames(p);
  } else if (const Mesto* m = Red(p)) {
    if (m->cekanje) *m->cekanje = true;
    // Counts starts, so a video that is closed early still adds to the day's number.
    if (m->dnevni != Dnevni::Ne) DodajFullWashed1VideoStartovan(m->dnevni == Dnevni::Kupanje);
    if (e) e->LogujFirebase(m->pocetak);
  } else if (e) {
    e->LogujFirebase("rw_" + p + "_start");
  }
  K::moguNotifikacije = false;
  if (!AdsManager::Instance) return;
  // The answer may come after the hub is destroyed; the Ref then gives null and the callback
  // stops.
  engine::Ref<Komunikacija> self(this);
  AdsManager::Instance->ShowAd(&GameAds::RewardedVideo(), [self](bool prikazan) {
    Komunikacija* me = self.get();
    if (!me) return;
    if (prikazan) me->UgasiZvukZaVideoReklame("");
    else OcistiCekanja();
  });
}

// Takes three steps: the events follow `p`, the payout follows the flags and then the remembered
// placement, and the mini-game step follows the active scene. UserReceivedReward passes the
// remembered placement as `p`, so the three agree.
void Komunikacija::OdgledaoVideoReklame(const std::string& p) {
  Log::Error("KOMUNIKACIJA REKLAME ODGLEDAO VIDEO REKLAME arg : " + p);
  if (EventLogManager* e = Analitika()) {
    e->LogujFirebase("rewarded_all_done");
    e->LogujAppsFlyer("rewarded_all_done");
    // The counting sits inside the analytics check, so it does not advance without an
    // EventLogManager.
    DodajNaBrojOdgledanihVidea();
    if (const Mesto* m = Red(p)) e->LogujFirebase(m->kraj);
    else if (!JeMiniIgra(p)) e->LogujFirebase("rw_" + p + "_done");
  }

  const std::string& l = lokacijaVideoReklame;
  // Flags come before names. For "food" the start has set pustenVideoZaHranu, so the fridge is
  // told and the name in `l` is not looked at; for "shopCoins" no flag is set and the name chooses
  // the 100 coins.
  if (K::pustenVideoZaDressUp) {
    K::pustenVideoZaDressUp = false;
    // Also after the player left the room: the element tapped is still hers.
    if (auto* soba = DressUpSoba::instance.get()) soba->OdgledaoVideoZaItem();
  } else if (K::pustenVideoZaHranu) {
    K::pustenVideoZaHranu = false;
    if (auto* f = FrizideriSvi::instance.get()) f->OdgledaoVideoHrana();
  } else if (K::pustenVideoZaDoubleReward) {
    K::pustenVideoZaDoubleReward = false;
    Posalji("ItemsContoller", "DoubleReward");
    Posalji("NoviLevelUp", "OdgledaoVideoReward");
  } else if (K::pustenVideoZaSkipSleep) {
    K::pustenVideoZaSkipSleep = false;
    Posalji("5.SleepTajmerDijalogNormal", "OdgledaoVideoSkipSleep");
  } else if (EqualsIgnoreCase(l, "shopCoins") || EqualsIgnoreCase(l, "washed") || EqualsIgnoreCase(l, "full") ||
             EqualsIgnoreCase(l, "kutija")) {
    Koini(100);
  } else if (EqualsIgnoreCase(l, "shopDiamonds")) {
    if (auto* c = CoinsKontroler::instance.get()) c->PovecajBrojDijamanata(2);
  } else {
    // The wheel of fortune: another spin on its screen, else the screen.
    if (Posalji("13.TocakSreceEkran", "OdgledaoJeVideo")) return;
    if (auto* n = KontrolaProtokaKrozEkrane::instance.get()) n->UpaliWheelOfFortuneEkran();
    else if (auto* shop = KontrolaProtokaKrozEkraneZaShop::instance.get()) shop->UpaliWheelOfFortuneEkran();
  }

  int scena = engine::SceneManager::activeBuildIndex();
  auto primalac = MiniIgreScene::PrimalacVidea(scena);
  // An empty object name means this scene has no receiver for a video, and the payout is finished.
  if (primalac.objekat.empty()) return;
  // Set before the receiver is looked up, so it holds even when that object is missing or
  // inactive.
  miniGamesRewardedVideoWatched = true;
  if (engine::GameObject* o = engine::GameObject::Find(primalac.objekat); o && o->activeInHierarchy())
    o->SendMessage(primalac.poruka);
  if (EventLogManager* e = Analitika()) e->LogujFirebase(MiniIgreScene::VideoKraj(scena));
}

void Komunikacija::UserReceivedReward(const GameAdInfo& slot) {
  if (slot.adType != GameAdInfo::AdType::RewardedVideo) return;
  // Has to be set before the Closed state is handled: Closed drops the pending flags while this is
  // false, and a flag-paid placement could then no longer be told apart.
  nagradaZaVideo_ = true;
  OdgledaoVideoReklame(lokacijaVideoReklame);
}

void Komunikacija::AdStateChanged(const GameAdInfo& slot, BaseAd::AdState state) {
  using S = BaseAd::AdState;
  const bool nagradni = slot.adType == GameAdInfo::AdType::RewardedVideo;
  // A slot counts as available in the Loaded state alone; Closed, PresentedToUser and the rest
  // turn the availability off until the next load.
  if (nagradni) K::imaVideoReklame = state == S::Loaded;
  else if (slot.adType == GameAdInfo::AdType::Interstitial) K::imaInterstitial = state == S::Loaded;
  else return;
  if (state == S::Closed) {
    // Closed early: whatever it would have paid is no longer pending.
    if (nagradni && !nagradaZaVideo_) OcistiCekanja();
    // Runs for interstitials too. The tap block must be lifted here, since PresentedToUser set it
    // for both kinds of ad.
    UpaliZvukZaVideoReklame("");
    BlockAllUnityClicks(false);
  } else if (state == S::PresentedToUser) {
    BlockAllUnityClicks(true);
  }
}

void Komunikacija::UgasiZvukZaVideoReklame(const std::string&) {
  // With muzika off there is nothing to silence, and MasterSoundSwitch keeps its value.
  if (!K::muzika) return;
  K::MasterSoundSwitch = false;
  engine::Audio::SetVolume(0.0f);
}

void Komunikacija::UpaliZvukZaVideoReklame(const std::string&) {
  K::MasterSoundSwitch = true;
  // The volume comes back only with muzika on, so a video does not undo a player's choice of
  // silence.
  if (K::muzika) engine::Audio::SetVolume(1.0f);
}

bool Komunikacija::VremenskaBlokadaVideoReklama() {
  if (!Kljuc::VideoPlayDay.Has()) return false;  // as if two days ago
  // Zero whole days since the last start blocks, one or more frees.
  return StoredTime::WholeDaysSince(Kljuc::VideoPlayDay.Get()) < 1;
}

void Komunikacija::SaveVideoPlayDay() { Kljuc::VideoPlayDay.Set(StoredTime::Now()); }

std::string Komunikacija::DanasnjiDan() { return engine::DateTime::Today().ToStoredText(); }

void Komunikacija::DodajFullWashed1VideoStartovan(bool kupanje) {
  // The day is part of the key, so a new day starts a new counter and nothing has to be reset at
  // midnight.
  const auto kljuc = (kupanje ? Kljuc::kupanje_ : Kljuc::zdranje_)(DanasnjiDan());
  kljuc.Set(kljuc.Get() + 1);
}

void Komunikacija::DodajNaBrojOdgledanihVidea() {
  // A missing first-launch time is read as now, which gives 0 days and lets the events through.
  int dana = StoredTime::WholeDaysSince(Kljuc::VremePrvogPaljenjaRetention.GetIli(StoredTime::Now()));
  std::string dogadjaj;
  if (!Kljuc::BrojOdgledanihVidea.Has()) {
    Kljuc::BrojOdgledanihVidea.Set(1);
    LogujZaSegmentacijuJedanVideo();
    dogadjaj = "rw_watched_1_under_3_days";
  } else {
    // `a` is the count before this video: a stored 1 makes this the 2nd, 5 the 6th and 9 the 10th.
    // For other numbers the count is saved and nothing is reported.
    int a = Kljuc::BrojOdgledanihVidea.Get();
    Kljuc::BrojOdgledanihVidea.Set(a + 1);
    if (a == 1) dogadjaj = "rw_watched_2_under_3_days";
    else if (a == 5) dogadjaj = "rw_watched_6_under_3_days";
    else if (a == 9) dogadjaj = "rw_watched_10_under_3_days";
    else return;
  }
  // Days 0, 1 and 2 pass, which is the "under 3 days" of the event names. The count above is saved
  // either way.
  if (dana > 2) return;
  if (EventLogManager* e = Analitika()) {
    e->LogujFirebase(dogadjaj);
    e->LogujAppsFlyer(dogadjaj);
  }
}

void Komunikacija::LogujZaSegmentacijuJedanVideo() {
  EventLogManager* e = Analitika();
  if (!e) return;
  auto loguj = [e](const char* ime) {
    e->LogujFlurryDogadjaj(ime);
    e->LogujAppsFlyer(ime);
  };
  // A high-LTV device in a "high_country" sends both events, one elsewhere sends just the world
  // event.
  if (K::highLtvDevice && K::countryType == "high_country") loguj("device_high_ltv_buyer_rv_watched");
  if (K::highLtvDevice) loguj("device_high_ltv_world_rv_watched");
}

void Komunikacija::OnUserPaid(const platform::AdValue& value, const std::string& adUnitId, const std::string& response) {
  static const char* kPreciznost[] = {"Unknown", "Estimated", "PublisherProvided", "Precise"};
  // Keeps the index inside the four names: a precision of 7 would be reported as "Precise", a
  // negative one as "Unknown".
  int i = std::clamp(static_cast<int>(value.precision), 0, 3);
  if (EventLogManager* e = Analitika())
    e->LogPaidAdImpressionEvent(std::to_string(value.micros), value.currency, kPreciznost[i], adUnitId, response);
}

namespace {
// Where a native ad shows: the main scene's room (the bedroom told apart by
// her sleep), or the mini-game.
std::string MestoNativeOglasa() {
  constexpr int kGlavnaScena = 2;
  const int scena = engine::SceneManager::activeBuildIndex();
  // Mini-games are recognised first, because kojaSoba speaks only for the main scene.
  if (MiniIgreScene::JeMiniIgra(scena)) return MiniIgreScene::ImeReklame(scena);
  if (scena != kGlavnaScena) return "unknown";
  switch (Konstante::kojaSoba) {
    case 0: return "Bubble_Dnevna";
    case 1: return "Bubble_Kuhinja";
    case 2: return "Bubble_Kupatilo";
    case 3: return Konstante::spavaAvatar ? "Bubble_Sleep" : "Bubble_Spavaca";
    default: return "unknown";
  }
}

// Sends a total and a per-place event. An impression in the kitchen gives "nt_all_imp" and
// "nt_Bubble_Kuhinja_imp".
void LogujNativeOglas(const std::string& kraj) {
  if (auto* a = EventLogManager::instance.get()) {
    a->LogujFirebase("nt_all" + kraj);
    a->LogujFirebase("nt_" + MestoNativeOglasa() + kraj);
  }
}
}  // namespace

void Komunikacija::PrikazanNativeBubbleAd() {
  nativeBubbleAdShown = true;
  LogujNativeOglas("_imp");
}

void Komunikacija::LogNativeAdClicked() { LogujNativeOglas("_cl"); }
