/*
 * Runs the bedroom: the lamp, falling asleep and waking, the bubbles over the sleeping cat, and
 * the taps that lead to other screens. ProveriSpavanje rebuilds the room from the saved sleep
 * marker and the sleep energy whenever the room is enabled; KlikNaLampu, Zaspi and
 * ProbudiAvataraKadPopijePotion change it afterwards. They share K::spavaAvatar (asleep),
 * UgasenoSvetlo (lamp off) and OnemoguciKlik (most buttons blocked), and the marker
 * OstavljenDaSpava carries sleep over a restart. Update matches press and release, then passes the
 * object's name to the 2D or 3D handler, and also times the bubbles.
 */
#include "care/SpavacaSoba.h"

#include <map>

#include "core/ButtonAnimationHelper.h"
#include "core/Konstante.h"
#include "core/PermissionsController.h"
#include "core/Physics.h"
#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "decor/DecorSpavaca.h"
#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Time.h"
#include "engine/gfx/RenderSettings.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Camera.h"
#include "mainscene/DugmeSoba.h"
#include "mainscene/Komunikacija.h"
#include "mainscene/KontrolaAnimacija.h"
#include "mainscene/KontrolaEnergija.h"
#include "mainscene/KontrolaProtokaKrozEkrane.h"
#include "mainscene/KontrolaTajmeraSpavanje.h"
#include "mainscene/PodesavanjeModela.h"
#include "mainscene/ZvukGlavneScene.h"

using engine::Routine;
using engine::Vector3;
using K = Konstante;
using Nav = KontrolaProtokaKrozEkrane;

namespace {

void Prikazi(const engine::Ref<engine::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}

void Svetlo(const engine::Color& c) { engine::RenderSettings::ambientLight = c; }

// Maps a button's name to the navigator method it opens, so a plain button needs only a row here.
// Buttons with a condition, such as KupanjeDugme, are handled in KlikNa2DObjekat before this
// lookup.
const std::map<std::string, void (Nav::*)()>& Otvaraci() {
  static const std::map<std::string, void (Nav::*)()> otvaraci = {
      {"DnevnaSobaDugme", &Nav::UpaliSobuDnevnu},
      {"KupatiloSobaDugme", &Nav::UpaliSobuKupatilo},
      {"KuhinjaSobaDugme", &Nav::UpaliSobuKuhinju},
      {"PregledSobaDugme", &Nav::UpaliPregled},
      {"StikeriSobaDugme", &Nav::UpaliSobuStikeri},
      {"LevelDugme", &Nav::UpaliLevelInfo},
      {"CoinsHolderDugme", &Nav::UpaliShopZaCoins},
      {"DiamondsHolderDugme", &Nav::UpaliShopZaDijamante},
      {"FreeShopDugme", &Nav::UpaliShopZaDijamante},
      {"PremiumShopDugme", &Nav::UpaliShopZaPremium},
      {"SettingsDugme", &Nav::UpaliSettings},
      {"DressUpDugme", &Nav::UpaliDressUpSobu},
      {"DecorDugme", &Nav::UpaliDecorSobuSpavacu},
      {"PranjeZubaDugme", &Nav::PranjeZubaSoba},
      {"BojankaDugme", &Nav::UpaliBojanke},
      {"MiniGamesDugme", &Nav::UpaliMiniGames},
      {"MisijeDugme", &Nav::UpaliMisijeEkran},
      {"MisijeNotifikacija", &Nav::UpaliMisijeEkran},
      {"FacebookEkranDugme", &Nav::UpaliFacebookEkran},
      {"closeBubbleDugme", &Nav::SkloniObeBubble},
  };
  return otvaraci;
}

// The bubble buttons, by the sibling app each opens (0-based); tazo1Dugme
// reacts while she sleeps but opens nothing.
const std::map<std::string, size_t>& SestrinskeIgre() {
  static const std::map<std::string, size_t> igre = {{"nelaDugme", 0}, {"tazo2Dugme", 2}, {"ruffkinDugme", 3}};
  return igre;
}

// The buttons that get past OnemoguciKlik. DijamantDugme passes too, but KlikNa2DObjekat then
// leaves it to the dialog.
bool RadiDokSpava(const std::string& ime) {
  return ime == "DijamantDugme" || ime == "nelaDugme" || ime == "tazo2Dugme" || ime == "tazo1Dugme" ||
         ime == "ruffkinDugme" || ime == "closeBubbleDugme";
}

// These buttons skip the click sound and the stopping of all sounds, so tapping a bubble does not
// silence what is playing.
bool BubbleDugme(const std::string& ime) {
  return ime == "nelaDugme" || ime == "tazo2Dugme" || ime == "tazo1Dugme" || ime == "ruffkinDugme" ||
         ime == "closeBubbleDugme";
}
}  // namespace

Nav* SpavacaSoba::Navigator() const { return kontrolaProtoka ? kontrolaProtoka.get() : Nav::instance.get(); }

// May return null when neither the field nor the shared instance is set, so callers check it.
KontrolaAnimacija* SpavacaSoba::Macka() const {
  return animacije ? animacije.get() : KontrolaAnimacija::instance.get();
}

// Without an energy controller she counts as fully rested: a lamp tap then only darkens the room
// and never starts Zaspi.
float SpavacaSoba::Spavanje() const { return energije ? energije->VratiEnergijuSpavaca() : 100.0f; }

void SpavacaSoba::Tajmer(bool ukljuci) {
  if (!kontrolaTajmeraSpavanje) return;
  // Switching off a countdown that does not run would show the rooms'
  // shared interface over views that hide it (decorating the bedroom).
  if (!ukljuci && !kontrolaTajmeraSpavanje->ukljuciTajmer) return;
  kontrolaTajmeraSpavanje->UkljuciTajmer(ukljuci);
}

void SpavacaSoba::Zvezdice(bool on) { Prikazi(zvezdiceSpavanje, on); }

// --- Opening and closing ---------------------------------------------------------

void SpavacaSoba::Start() {
  Sirina = static_cast<float>(engine::Screen::width());
  if (logicSpavaca) logicSpavaca->GetActiveData();
}

void SpavacaSoba::OnEnable() {
  if (logicSpavaca) logicSpavaca->SetNewElementsBadgeMainInterface();
  AktivirajDugmeKutijuVideoReklame(true);
  if (stanjeDugmeta) stanjeDugmeta->PodesiStanjeDugmeta(true);
  PodesiModel();
  // Both flags are reset before ProveriSpavanje, which sets them again if she was left asleep.
  OnemoguciKlik = false;
  UgasenoSvetlo = false;
  ProveriSpavanje();
  // Comes after ProveriSpavanje, because the hand depends on the K::spavaAvatar it has just set.
  PaliGasiTutorijal(true);
  K::uSpavacojSobi = true;
}

void SpavacaSoba::OnDisable() {
  // Quitting leaves her asleep for the next start.
  if (KontrolaEnergija::ubioIgru) return;
  UgasiBubble();
  AktivirajDugmeKutijuVideoReklame(false);
  if (stanjeDugmeta) stanjeDugmeta->PodesiStanjeDugmeta(false);
  Svetlo(kSvetlo);
  // The marker stays "da" if she is still asleep, so the next ProveriSpavanje puts her back to bed
  // or wakes her rested.
  if (!K::spavaAvatar) Kljuc::OstavljenDaSpava.Set("ne");
  Zvezdice(false);
  if (KontrolaAnimacija* m = Macka()) m->StopirajKoritinuKodPrekidaSpavanja();
  // A Zaspi still in its wait would otherwise bring up the stars and bubble after the room was
  // left.
  StopCoroutine("Zaspi");
  K::uSpavacojSobi = false;
}

void SpavacaSoba::PodesiModel() {
  if (podModel) podModel->PodesiModelSpavaca();
}

void SpavacaSoba::UgasiBubble() {
  if (Nav* n = Navigator()) n->UgasiSveBubbloveZaSpavacu();
}

// Picks one of three states: asleep but full, asleep, or awake. With the marker at "da", an energy
// of 100 wakes her and 99 keeps her sleeping. It touches the light, timer, stars, video box and
// animation together, so a new state has to set each of them.
void SpavacaSoba::ProveriSpavanje() {
  K::spavaAvatar = Kljuc::OstavljenDaSpava.Get() == "da";
  UgasiBubble();
  OnemoguciKlik = false;
  KontrolaAnimacija* m = Macka();
  float san = Spavanje();
  if (K::spavaAvatar && san >= 100) {
    // Rested while the player was away: awake, the lamp still off.
    AktivirajDugmeKutijuVideoReklame(true);
    Tajmer(false);
    Zvezdice(false);
    Svetlo(kTamno);
    K::spavaAvatar = false;
    UgasenoSvetlo = true;
    Kljuc::OstavljenDaSpava.Set("ne");
    if (m) m->NaspavaoSe();
  } else if (K::spavaAvatar) {
    // Set after the reset above, so only the names in RadiDokSpava work in the 2D interface; the
    // lamp is a 3D object and can still wake her.
    OnemoguciKlik = true;
    Svetlo(kTamno);
    UgasenoSvetlo = true;
    AktivirajDugmeKutijuVideoReklame(false);
    Tajmer(true);
    if (m) m->SpavaLoop();
    UpaliBubble();
    Zvezdice(true);
  } else {
    Zvezdice(false);
    AktivirajDugmeKutijuVideoReklame(true);
    Tajmer(false);
    // True only at exactly 100. Other values go on to the flags, which are tried in a fixed order.
    if (san >= 100 && san <= 100) {
      Svetlo(kSvetlo);
      if (m) m->PustiIdle("promenaSobe");
    } else if (K::promenioOutFit) {
      // Each flag is cleared as it is used, and one call uses at most one: with a new outfit and
      // new decor both waiting, the outfit plays now and the decor at a later call.
      K::promenioOutFit = false;
      if (m) m->PromenioOutFit();
    } else if (K::promenioDecorSobe) {
      K::promenioDecorSobe = false;
      if (m) m->PromenioDekorSobe();
    } else if (K::posleLevelUp) {
      // Only the flag is cleared; no animation is started from here after a level-up.
      K::posleLevelUp = false;
    } else if (m) {
      m->PustiIdle("promenaSobe");
    }
  }
}

// --- The lamp and sleep ------------------------------------------------------------

void SpavacaSoba::KlikNaLampu() {
  // With the lamp off, a tap turns it on, and wakes her only if she was asleep; she can also be
  // awake in the dark.
  if (UgasenoSvetlo) {
    ZvukGlavneScene::Interfejs(12);
    Svetlo(kSvetlo);
    UgasenoSvetlo = false;
    Zvezdice(false);
    if (K::spavaAvatar) {
      // A tap within 3 s of lying down catches Zaspi in its wait; without this the stars and
      // bubble would appear over an awake cat.
      StopCoroutine("Zaspi");
      K::spavaAvatar = false;
      if (KontrolaAnimacija* m = Macka()) {
        // Waking below 10 energy plays the not-rested reaction: 9 gives NijeSeNaspavao, 10 gives
        // NaspavaoSe.
        if (Spavanje() < 10) m->NijeSeNaspavao();
        else m->NaspavaoSe();
      }
      Kljuc::OstavljenDaSpava.Set("ne");
    }
    return;
  }
  ZvukGlavneScene::Interfejs(11);
  // She falls asleep only when below full energy and K::pishkiMuSe is not set; otherwise the tap
  // just darkens the room.
  if (Spavanje() < 100 && !K::pishkiMuSe) {
    StopCoroutine("Zaspi");
    StartCoroutine("Zaspi", Zaspi());
  } else {
    Svetlo(kTamno);
    UgasenoSvetlo = true;
  }
}

// Everything up to the wait takes effect at once, so a tap or a restart during the 3 s already
// finds her asleep. The stars and the bubble wait while PripremaSpavanja plays.
Routine SpavacaSoba::Zaspi() {
  Svetlo(kTamno);
  // Saved before the wait, so closing the game right after the tap still counts as leaving her
  // asleep.
  Kljuc::OstavljenDaSpava.Set("da");
  UgasenoSvetlo = true;
  K::spavaAvatar = true;
  OnemoguciKlik = true;
  AktivirajDugmeKutijuVideoReklame(false);
  Tajmer(true);
  auto* dozvole = PermissionsController::_instance.get();
  // The notification permission is asked for as she falls asleep, and again at a later sleep if it
  // is still not granted.
  if (dozvole && !dozvole->CheckIfUserPermissionGranted("android.permission.POST_NOTIFICATIONS"))
    dozvole->RequestUserPermission("android.permission.POST_NOTIFICATIONS");
  if (KontrolaAnimacija* m = Macka()) m->PripremaSpavanja();
  co_await engine::WaitForSeconds{3};
  Zvezdice(true);
  UpaliBubble();
}

void SpavacaSoba::ProbudiAvataraKadPopijePotion() {
  AktivirajDugmeKutijuVideoReklame(true);
  Tajmer(false);
  // Keeps a pending Zaspi from switching the stars back on after she has woken.
  StopCoroutine("Zaspi");
  Svetlo(kSvetlo);
  UgasenoSvetlo = false;
  Kljuc::OstavljenDaSpava.Set("ne");
  // Must read K::spavaAvatar before it is cleared below. During a level-up the waking reaction is
  // left out, but the rest of the state is still reset.
  if (K::spavaAvatar && !K::levelUpAktivan)
    if (KontrolaAnimacija* m = Macka()) m->NaspavaoSe();
  K::spavaAvatar = false;
  OnemoguciKlik = false;
  Zvezdice(false);
}

void SpavacaSoba::PaliGasiTutorijal(bool arg) {
  // The hand points at the lamp only if she is tired, awake and K::pishkiMuSe is not set; passing
  // false hides it in any case.
  Prikazi(rukaZaLampu, arg && K::umoranJe && !K::spavaAvatar && !K::pishkiMuSe);
}

void SpavacaSoba::AktivirajDugmeKutijuVideoReklame(bool aktiviraj) {
  Prikazi(kutijaVideoReklame, aktiviraj);
  // The video button is hidden on both calls; only the box follows the argument.
  Prikazi(dugmeVideoReklame, false);
}

// --- Bubbles and sibling apps ------------------------------------------------------

void SpavacaSoba::UpaliBubble() {
  Nav* n = Navigator();
  // The native ad bubble, number 4, takes precedence over the sibling apps' bubbles, numbers 0 to
  // 3.
  if (K::imaNativeBubble && K::native_bubble_ads_onoff) {
    if (!Komunikacija::instance) return;
    if (K::prikazanNativeInterstitial) {
      // An interstitial is in the way, so Update is asked to call this method again about once a
      // second until it is gone.
      proveravajNativeInterstitial = true;
      return;
    }
    proveravajNativeInterstitial = false;
    if (n) n->UpaliBubbleZaSpavacu(4);
  } else if (K::cross_promo_bubble_ads_onoff) {
    proveravajNativeInterstitial = false;
    static const std::map<std::string, int> bubble = {{"nela", 0}, {"tazo1", 1}, {"tazo2", 2}, {"ruffkin", 3}};
    auto it = bubble.find(ProveriBubbleZaEksterneIgre());
    // "nema" has no entry in the table, so no bubble opens once all four apps are installed.
    if (it != bubble.end() && n) n->UpaliBubbleZaSpavacu(it->second);
  }
}

// Names the first of the four apps that is not installed: with the first two present it gives
// "tazo2". An index past the end of the package list counts as not installed.
std::string SpavacaSoba::ProveriBubbleZaEksterneIgre() const {
  Komunikacija* hub = Komunikacija::instance;
  auto ima = [&](size_t i) { return i < paketiSestrinskihIgara.size() && hub->IsAppInstalled(paketiSestrinskihIgara[i]); };
  // The hub test must come first, because ima uses hub without checking it; a missing hub ends
  // here with "nela".
  if (!hub || !ima(0)) return "nela";
  if (!ima(1)) return "tazo1";
  if (!ima(2)) return "tazo2";
  if (!ima(3)) return "ruffkin";
  return "nema";
}

// STAND-IN, until the hub opens other apps and their store pages: the
// sibling app's package is only written to the log.
void SpavacaSoba::OtvoriExternuIgru(const std::string& paket) { engine::Log::Debug("OtvoriExternuIgru " + paket); }

// --- Taps ----------------------------------------------------------------------------

engine::GameObject* SpavacaSoba::RaycastFunct2DCamera(Vector3 tacka) const {
  return Physics::Tap(HudCamera.get(), tacka);
}

engine::GameObject* SpavacaSoba::RaycastFunct3DCamera(Vector3 tacka) const {
  return Physics::Tap(MainCamera.get(), tacka);
}

void SpavacaSoba::Update() {
  if (K::levelUpAktivan) return;
  // The decoration view shows the room without her and takes the taps and
  // the back key itself.
  if (KontrolaAnimacija* m = Macka(); m && !m->gameObject().activeInHierarchy()) return;
  // The quit dialog opens only when no interstitial, dialog or drawer is up.
  if (engine::Input::GetBackUp() && !K::prikazanNativeInterstitial && !K::NativeInterstitialDialogOn &&
      !K::dialogActive && !K::drawerActive) {
    if (Nav* n = Navigator()) n->UpaliQuitDijalog();
  }
  if (engine::Input::GetMouseButtonDown(0)) {
    PaliGasiTutorijal(false);
    if (KontrolaAnimacija* m = Macka()) m->UgasiSlushanje();
    PozicijaMisPocetna = engine::Input::mousePosition();
    // Both cameras are probed on press, and the release below compares like with like.
    rez2dKamera = RaycastFunct2DCamera(PozicijaMisPocetna);
    rez3dKamera = RaycastFunct3DCamera(PozicijaMisPocetna);
    if (rez2dKamera) ButtonAnimationHelper::AnimacijaDugmeta(rez2dKamera, false);
  } else if (engine::Input::GetMouseButtonUp(0)) {
    PozicijaMisKrajnja = engine::Input::mousePosition();
    engine::GameObject* pusten2d = RaycastFunct2DCamera(PozicijaMisKrajnja);
    engine::GameObject* pusten3d = RaycastFunct3DCamera(PozicijaMisKrajnja);
    engine::GameObject* pritisnut2d = rez2dKamera;
    engine::GameObject* pritisnut3d = rez3dKamera;
    // Cleared before the handlers run, so one press leads to at most one click.
    rez2dKamera = nullptr;
    rez3dKamera = nullptr;
    // A press that began on a 2D button never reaches the room behind it, even if the pointer is
    // released elsewhere.
    if (pritisnut2d) {
      if (pusten2d == pritisnut2d) KlikNa2DObjekat(pritisnut2d->name());
      ButtonAnimationHelper::AnimacijaDugmeta(pritisnut2d, true);
    } else if (pritisnut3d && pusten3d == pritisnut3d && !K::zabranaKlika) {
      KlikNa3DObjekat(pritisnut3d->name());
    }
  }
  // Both waits below share t. This one retries a bubble held back by an interstitial; the next one
  // starts when she sleeps with no bubble open.
  if (proveravajNativeInterstitial) {
    t += engine::Time::deltaTime();
    if (t >= 1) {
      t = 0;
      UpaliBubble();
    }
  } else if (K::spavaAvatar && !K::aktivanBubble) {
    // Starts the 5 s from zero once per wait, because t may hold a remainder from the retry above.
    // A bubble closed at second 10 is thus asked for again at about second 15.
    if (!meri5Sekunde) {
      meri5Sekunde = true;
      t = 0;
    }
    t += engine::Time::deltaTime();
    if (t >= 5) {
      meri5Sekunde = false;
      UpaliBubble();
    }
  } else {
    // Waking or an open bubble drops the wait, so the next one gets its full 5 s.
    meri5Sekunde = false;
  }
}

void SpavacaSoba::KlikNa2DObjekat(const std::string& imeObjekta) {
  // While she sleeps, other buttons stop here, before any sound is touched.
  if (OnemoguciKlik && !RadiDokSpava(imeObjekta)) return;
  // The dialog over the room answers its own diamond button.
  if (imeObjekta == "DijamantDugme") return;
  if (!BubbleDugme(imeObjekta)) {
    ZvukGlavneScene::ZaustaviSve();
    ZvukGlavneScene::Interfejs(0);
  }
  Nav* n = Navigator();
  if (!n) return;
  if (imeObjekta == "KupanjeDugme") {
    // The check runs before the two flags are read. K::pishkiMuSe comes first when both are set,
    // and with neither the tap opens nothing.
    if (energije) energije->ProveriEnergijuKupatilo();
    if (K::pishkiMuSe) n->UpaliSobuGdePisa();
    else if (K::prljavJe) n->UpaliKupanjeSobu();
    return;
  }
  if (auto it = SestrinskeIgre().find(imeObjekta); it != SestrinskeIgre().end()) {
    // The index must fit the configured list: ruffkinDugme, index 3, needs at least four packages,
    // and with fewer the tap does nothing.
    if (it->second < paketiSestrinskihIgara.size()) OtvoriExternuIgru(paketiSestrinskihIgara[it->second]);
    return;
  }
  // A name missing from the table, such as tazo1Dugme, falls through without effect.
  if (auto it = Otvaraci().find(imeObjekta); it != Otvaraci().end()) (n->*(it->second))();
}

// OnemoguciKlik is not consulted here, which is what lets the lamp wake her while the 2D buttons
// are blocked.
void SpavacaSoba::KlikNa3DObjekat(const std::string& imeObjekta) {
  if (K::zabranaKlika) return;
  if (imeObjekta == "LampaCol") KlikNaLampu();
  else if (imeObjekta == "ZoqDugme" && paketiSestrinskihIgara.size() > 4) OtvoriExternuIgru(paketiSestrinskihIgara[4]);
  else if (imeObjekta == "NelaDugme" && !paketiSestrinskihIgara.empty()) OtvoriExternuIgru(paketiSestrinskihIgara[0]);
}

ENGINE_CLASS(SpavacaSoba, engine::Component)
    .Field(ENGINE_FIELD(SpavacaSoba, logicSpavaca))
    .Field(ENGINE_FIELD(SpavacaSoba, podModel))
    .Field(ENGINE_FIELD(SpavacaSoba, animacije))
    .Field(ENGINE_FIELD(SpavacaSoba, HudCamera))
    .Field(ENGINE_FIELD(SpavacaSoba, MainCamera))
    .Field(ENGINE_FIELD(SpavacaSoba, kontrolaProtoka))
    .Field(ENGINE_FIELD(SpavacaSoba, kontrolaTajmeraSpavanje))
    .Field(ENGINE_FIELD(SpavacaSoba, energije))
    .Field(ENGINE_FIELD(SpavacaSoba, stanjeDugmeta))
    .Field(ENGINE_FIELD(SpavacaSoba, zvezdiceSpavanje))
    .Field(ENGINE_FIELD(SpavacaSoba, UgasenoSvetlo))
    .Field(ENGINE_FIELD(SpavacaSoba, OnemoguciKlik))
    .Field(ENGINE_FIELD(SpavacaSoba, kutijaVideoReklame))
    .Field(ENGINE_FIELD(SpavacaSoba, dugmeVideoReklame))
    .Field(ENGINE_FIELD(SpavacaSoba, rukaZaLampu))
    .Field(ENGINE_FIELD(SpavacaSoba, paketiSestrinskihIgara))
    .Method(ENGINE_METHOD(SpavacaSoba, ProbudiAvataraKadJeEnergijaPuna))
    .Method(ENGINE_METHOD(SpavacaSoba, ProbudiAvataraKadPopijePotion))
    .Method(ENGINE_METHOD(SpavacaSoba, ProbudiAvataraKadMenjasSobu))
    .Method(ENGINE_METHOD(SpavacaSoba, PodesiModel))
    .Method(ENGINE_METHOD(SpavacaSoba, UgasiBubble))
    .Method(ENGINE_METHOD(SpavacaSoba, ProveriSpavanje))
    .Method(ENGINE_METHOD(SpavacaSoba, KlikNaLampu));
