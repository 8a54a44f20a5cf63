/*
 * Runs one room of the main scene: its buttons, taps on the pet, petting and the head that follows
 * a finger. Update passes each touch to Pritisak and Pustanje; between them a repeating check and
 * a short coroutine decide whether a hold is petting or following. These parts talk through shared
 * flags, which OnDisable resets. Taps end in KlikNa2DObjekat or KlikNa3DObjekat, which choose the
 * action by the object's name.
 */
#include "mainscene/DnevnaSoba.h"

#include <cmath>
#include <map>

#include "beauty/wardrobe/DressCharacter.h"
#include "core/ButtonAnimationHelper.h"
#include "core/CoinsKontroler.h"
#include "core/Konstante.h"
#include "core/Physics.h"
#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "creative/ScreenShotKontroler.h"
#include "decor/DecorDnevna.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/gfx/RenderSettings.h"
#include "engine/input/Input.h"
#include "engine/physics/Camera.h"
#include "mainscene/DugmeSoba.h"
#include "mainscene/Komunikacija.h"
#include "mainscene/KontrolaAnimacija.h"
#include "mainscene/KontrolaEnergija.h"
#include "mainscene/KontrolaProtokaKrozEkrane.h"
#include "mainscene/PodesavanjeModela.h"
#include "mainscene/ZvukGlavneScene.h"
#include "progression/AchievementsNew.h"
#include "progression/MisijeGlavnaKontrola.h"
#include "services/analytics/EventLogManager.h"
#include "startup/settings/OptionsButton.h"

using engine::Log;
using engine::Routine;
using engine::Vector3;
using K = Konstante;
using Nav = KontrolaProtokaKrozEkrane;

namespace {
// References left empty in the scene are skipped, so callers need no test of their own.
void Prikazi(const engine::Ref<engine::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}

// The buttons that only open something through the navigator.
const std::map<std::string, void (Nav::*)()>& Otvaraci() {
  // Built on the first call. Several names may share one method, as the two mini-game buttons do.
  // A name that is not listed falls through to the special cases in KlikNa2DObjekat.
  static const std::map<std::string, void (Nav::*)()> otvaraci = {
      {"KuhinjaSobaDugme", &Nav::UpaliSobuKuhinju},
      {"KupatiloSobaDugme", &Nav::UpaliSobuKupatilo},
      {"SpavacaSobaDugme", &Nav::UpaliSobuSpavacu},
      {"PregledSobaDugme", &Nav::UpaliPregled},
      {"StikeriSobaDugme", &Nav::UpaliSobuStikeri},
      {"LevelDugme", &Nav::UpaliLevelInfo},
      {"MiniGamesDugme", &Nav::UpaliMiniGames},
      {"MiniGDugme", &Nav::UpaliMiniGames},
      {"CoinsHolderDugme", &Nav::UpaliShopZaCoins},
      {"DiamondsHolderDugme", &Nav::UpaliShopZaDijamante},
      {"FreeShopDugme", &Nav::UpaliShopZaDijamante},
      {"SettingsDugme", &Nav::UpaliSettings},
      {"DressUpDugme", &Nav::UpaliDressUpSobu},
      {"DecorDugme", &Nav::UpaliDecorSobuDnevnu},
      {"DnevnaNagradaDugme", &Nav::UpaliDnevneNagradeEkran},
      {"PranjeZubaDugme", &Nav::PranjeZubaSoba},
      {"BojankaDugme", &Nav::UpaliBojanke},
      {"MisijeDugme", &Nav::UpaliMisijeEkran},
      {"MisijeNotifikacija", &Nav::UpaliMisijeEkran},
      {"PremiumShopDugme", &Nav::UpaliShopZaPremium},
      {"FidgetDugme", &Nav::UpaliSobuFidget},
      {"MusicPlayerDugme", &Nav::UpaliMusicPlayerSobu},
      {"closeBubbleDugme", &Nav::SkloniObeBubble},
  };
  return otvaraci;
}

// The cross-promotion buttons, by the sibling app each offers.
const std::map<std::string, size_t>& SestrinskeIgre() {
  // The numbers index KontrolaAnimacija::paketiSestrinskihIgara(), so they have to be kept in step
  // with the order of that list.
  static const std::map<std::string, size_t> igre = {
      {"nelaDugme", 0}, {"pilvoDugme", 1}, {"tazo2Dugme", 2}, {"ruffkinDugme", 3}};
  return igre;
}

// The reactions of her body colliders; each arm and leg plays the other
// side's reaction.
const std::map<std::string, void (KontrolaAnimacija::*)()>& Reakcije() {
  static const std::map<std::string, void (KontrolaAnimacija::*)()> reakcije = {
      {"GlavaKol", &KontrolaAnimacija::KlikNaGlavu},     {"StomakKol", &KontrolaAnimacija::KlikNaStomak},
      {"DesnaRukaKol", &KontrolaAnimacija::LevaRuka},    {"LevaRukaKol", &KontrolaAnimacija::DesnaRuka},
      {"DesnaNogaKol", &KontrolaAnimacija::LevaNoga},    {"LevaNogaKol", &KontrolaAnimacija::DesnaNoga},
      {"NelaRepKol", &KontrolaAnimacija::RepAnimacija},
  };
  return reakcije;
}
}  // namespace

// The assigned reference wins over the scene's instance. Both may be missing, so callers test the
// result; Macka works the same way.
Nav* DnevnaSoba::Navigator() const { return kontrolaProtoka ? kontrolaProtoka.get() : Nav::instance.get(); }

KontrolaAnimacija* DnevnaSoba::Macka() const {
  return animacije ? animacije.get() : KontrolaAnimacija::instance.get();
}

// --- Ray casts ---------------------------------------------------------------

engine::GameObject* DnevnaSoba::RaycastFunct2DCamera(Vector3 tach) const {
  return Physics::Tap(HudCamera.get(), tach);
}

engine::GameObject* DnevnaSoba::RaycastFunct3DCamera(Vector3 tach) const {
  return Physics::Tap(MainCamera.get(), tach);
}

// --- Each frame ----------------------------------------------------------------

void DnevnaSoba::Update() {
  // While this flag is set the whole frame is skipped, releases included.
  if (K::levelUpAktivan) return;
  if (engine::Input::GetBackUp() && !K::prikazanNativeInterstitial && !K::NativeInterstitialDialogOn &&
      !K::dialogActive && !K::drawerActive) {
    if (Nav* n = Navigator()) n->UpaliQuitDijalog();
  }
  // A dialog over the room takes the presses; a press made before it
  // opened still ends here.
  if (engine::Input::GetMouseButtonDown(0)) {
    // Only the press is held back by a dialog.
    if (!K::dialogActive) Pritisak();
  } else if (engine::Input::GetMouseButtonUp(0)) {
    Pustanje();
  }
  // Only a press on empty space sets this flag, so the finger is not followed from a button or
  // from the body.
  if (drziPristisnuto) PratiPrst();

  Nav* n = Navigator();
  // `proveriPermisiju` arms the check: OnEnable sets it, and it is cleared here so that one wait
  // runs at a time. The coroutine sets it again if the moment turns out to be wrong, and a later
  // frame then starts over.
  if (!K::levelUpAktivan && !K::prikazanNativeInterstitial && K::upaliMicPermEkranUMain && proveriPermisiju && n &&
      !n->IsAnyFullScreenOrDialogOpen()) {
    proveriPermisiju = false;
    StopCoroutine("CoroutineCheckPermisionsMicrophone");
    StartCoroutine("CoroutineCheckPermisionsMicrophone", CoroutineCheckPermisionsMicrophone(1.5f));
  }
}

void DnevnaSoba::Pritisak() {
  if (KontrolaAnimacija* m = Macka()) m->UgasiSlushanje();
  PozicijaMisPocetna = engine::Input::mousePosition();
  // Both rays are cast on each press, but a button hides what is behind it: with a 2D hit neither
  // petting nor following starts.
  rez2dKamera = RaycastFunct2DCamera(PozicijaMisPocetna);
  rez3dKamera = RaycastFunct3DCamera(PozicijaMisPocetna);
  if (rez2dKamera) {
    ButtonAnimationHelper::AnimacijaDugmeta(rez2dKamera, false);
    return;
  }
  if (!rez3dKamera) {
    // Not yet decided between a brief touch and following; ProveriSwipePrazno settles it if the
    // finger is still down after 0.3 s.
    PoceoSwipePrazno = true;
    drziPristisnuto = true;
    StopCoroutine("ProveriSwipePrazno");
    StartCoroutine("ProveriSwipePrazno", ProveriSwipePrazno());
    return;
  }
  const std::string& ime = rez3dKamera->name();
  // Other objects in the room need nothing during the press. They stay in `rez3dKamera` and act on
  // release.
  if (ime != "StomakKol" && ime != "GlavaKol") return;
  (ime == "StomakKol" ? PoceoStomak : PoceoGlava) = true;
  (ime == "StomakKol" ? klikNaStomak : klikNaGlavu) = true;
  // The first check comes after 0.3 s, then one each second. Cancelling first keeps a new press
  // from running a second series beside an old one.
  CancelInvoke("ProveriMazenje");
  InvokeRepeating("ProveriMazenje", 0.3f, 1);
}

void DnevnaSoba::Pustanje() {
  PozicijaMisKrajnja = engine::Input::mousePosition();
  engine::GameObject* pusten2d = RaycastFunct2DCamera(PozicijaMisKrajnja);
  engine::GameObject* pusten3d = RaycastFunct3DCamera(PozicijaMisKrajnja);
  // Has to be cleared before the taps below, because KlikNa3DObjekat refuses to act while it is
  // set.
  drziPristisnuto = false;
  // Kept in a local because the click may lead elsewhere and the field is emptied first; the
  // button still gets its released look.
  engine::GameObject* pritisnut2d = rez2dKamera;
  rez2dKamera = nullptr;
  if (pusten2d) {
    if (pusten2d == pritisnut2d) KlikNa2DObjekat(pusten2d->name());
    if (pritisnut2d) ButtonAnimationHelper::AnimacijaDugmeta(pritisnut2d, true);
    return;
  }
  // A finger that slid off its button leaves the button up, not pressed.
  if (pritisnut2d) ButtonAnimationHelper::AnimacijaDugmeta(pritisnut2d, true);
  if (K::animacijaLevelUpUToku) return;

  if (PoceoStomak || PoceoGlava) {
    bool stomak = PoceoStomak;
    PoceoStomak = PoceoGlava = false;
    CancelInvoke("ProveriMazenje");
    // Read before the flag is cleared: it tells whether petting was still going on at the moment
    // of release.
    bool mazio = K::mazisAvatara;
    K::mazisAvatara = false;
    bool& klik = stomak ? klikNaStomak : klikNaGlavu;
    // Still true only if no petting check has run since the press, that is, the touch was short.
    // It may then be a tap, if the finger hardly moved.
    if (klik) {
      klik = false;
      ProveriSwipeStomakaIliGlave(stomak);
    } else if (mazio) {
      // Petting that a check already ended (or never began) was told then.
      if (KontrolaAnimacija* m = Macka()) {
        // The clock adds frame steps: 8 s of them may read a hair under 8.
        if (engine::Time::time() - vremePocetkaMazenja >= 8 - 1e-3) m->ZavrshioMazenjePosle8sek();
        else m->PrekinuoMazenje();
      }
    }
  } else if (PoceoSwipePrazno) {
    PoceoSwipePrazno = false;
    // Stops the timer of a touch that ended early, so that following cannot begin after the finger
    // has left.
    StopCoroutine("ProveriSwipePrazno");
    pratiGlavom = false;
  } else if (pratiGlavom) {
    pratiGlavom = false;
    // Following had begun, so the pet has to be brought back to its idle animation.
    if (KontrolaAnimacija* m = Macka()) m->PustiIdle("PratioGlavom");
  } else if (rez3dKamera && pusten3d == rez3dKamera.get()) {
    // Whatever is neither button, belly nor head counts as tapped only if press and release hit
    // the same object.
    KlikNa3DObjekat(pusten3d->name());
  }
}

void DnevnaSoba::PratiPrst() {
  KontrolaAnimacija* m = Macka();
  if (!m || !HudCamera || !pozicijaUsta) return;
  Vector3 prst = HudCamera->ScreenToWorldPoint(engine::Input::mousePosition());
  Vector3 usta = pozicijaUsta->transform().position();
  // The distance from mouth to finger in world units, scaled so that 1.5 units give 1 and 0.75
  // give 0.5. Nothing limits it here, and it is negative to the left of or below the mouth.
  m->PratiPrstVod((prst.x - usta.x) / 1.5f);
  m->PratiPrstUsp((prst.y - usta.y) / 1.5f);
}

void DnevnaSoba::ProveriSwipeStomakaIliGlave(bool stomak) {
  PozicijaMisKrajnja = engine::Input::mousePosition();
  float razdaljina =
      std::hypot(PozicijaMisKrajnja.x - PozicijaMisPocetna.x, PozicijaMisKrajnja.y - PozicijaMisPocetna.y);
  Log::Debug("ProveriSwipeStomakaIliGlave: " + std::to_string(razdaljina));
  // Less than 20 screen pixels between press and release is a tap. Moving 12 across and 16 up is
  // exactly 20 and no longer counts. The fixed names lead to the same reaction table as other taps
  // on the body.
  if (razdaljina < 20) KlikNa3DObjekat(stomak ? "StomakKol" : "GlavaKol");
}

// --- Petting -------------------------------------------------------------------

bool DnevnaSoba::DaLiMazisCupavca() {
  Vector3 pos = engine::Input::mousePosition();
  // The first check after the room was made always counts as a move.
  bool pomerio = !(std::abs(lastPos.x) < kFar) || std::hypot(pos.x - lastPos.x, pos.y - lastPos.y) >= 0.5f;
  // Stored before the remaining tests, so the next check measures from this position even if this
  // one fails. A move of 0.3 by 0.4 pixels is 0.5 and just enough.
  lastPos = pos;
  if (!pomerio || !MainCamera || K::blockAllClicks) return false;
  engine::RaycastHit hit;
  if (!Physics::Raycast(MainCamera->ScreenPointToRay(pos), hit)) return false;
  const std::string& ime = hit.gameObject()->name();
  // A match anywhere in the name is enough and case matters: "StomakKol" passes through "Kol".
  // Renaming a collider can therefore end petting on it.
  for (const char* deo : {"Kol", "Crveni", "Plavi", "Zeleni", "Zuti"})
    if (ime.find(deo) != std::string::npos) return true;
  return false;
}

void DnevnaSoba::ProveriMazenje() {
  // From the first check on, the press is a hold, and its release can no longer be taken for a
  // tap.
  klikNaStomak = klikNaGlavu = false;
  KontrolaAnimacija* m = Macka();
  if (DaLiMazisCupavca()) {
    Log::Debug("Mazic Avatara");
    // Only changes are reported. While petting goes on, the start time stays as it was, and
    // Pustanje measures the 8 seconds from it: begun at 10.3 and released at 18.3 is a full
    // petting.
    if (K::mazisAvatara) return;
    vremePocetkaMazenja = static_cast<float>(engine::Time::time());
    K::mazisAvatara = true;
    if (m) m->PoceoMazenje();
    if (AchievementsNew::instance) AchievementsNew::instance->Cuddled();
  } else {
    Log::Debug("Ne Mazic Avatara");
    // A finger that rests for one check ends the petting. If it moves again by a later check, a
    // new petting begins with its own start time.
    if (!K::mazisAvatara) return;
    K::mazisAvatara = false;
    if (m) m->PrekinuoMazenje();
  }
}

void DnevnaSoba::PrekiniMazenjeZbogLevelUp() {
  CancelInvoke("ProveriMazenje");
  if (K::mazisAvatara)
    if (KontrolaAnimacija* m = Macka()) m->PrekinuoMazenjeLevelUp();
  // With the flag cleared, the release that follows does not report the end of the same petting a
  // second time.
  K::mazisAvatara = false;
}

// --- Routines --------------------------------------------------------------------

Routine DnevnaSoba::ProveriSwipePrazno() {
  co_await engine::WaitForSeconds{0.3f};
  PozicijaMisKrajnja = engine::Input::mousePosition();
  // The release and OnDisable clear these flags, so a touch that ended during the wait starts
  // nothing.
  if (!drziPristisnuto || !PoceoSwipePrazno) co_return;
  pratiGlavom = true;
  // The touch is now decided. With this flag down, Pustanje takes the branch that ends following.
  PoceoSwipePrazno = false;
  if (KontrolaAnimacija* m = Macka()) {
    m->ZaustaviCekanje(false);
    m->PustiAnimZaPracenjePrstom(K::gladanJe || K::smorenJe ? 300 : 200);
  }
}

Routine DnevnaSoba::CoroutineCheckPermisionsMicrophone(float waitTime) {
  co_await engine::WaitForSeconds{waitTime};
  Nav* n = Navigator();
  // The conditions Update tested may have changed during the wait, so they are tested again.
  // Arming the check anew lets Update retry once the screen is free.
  if (K::levelUpAktivan || K::prikazanNativeInterstitial || !K::upaliMicPermEkranUMain ||
      (n && n->IsAnyFullScreenOrDialogOpen())) {
    proveriPermisiju = true;
    co_return;
  }
  // Ends without arming the check again, so there are no retries until the room is next enabled;
  // the request itself stays set.
  if (!Komunikacija::instance) co_return;
  // The request is used up before the permission check is made, so it leads to one check only.
  K::upaliMicPermEkranUMain = false;
  Komunikacija::instance->ProveriPermisijuMikrofonUlazGlavneScene();
}

// --- Taps ----------------------------------------------------------------------------

void DnevnaSoba::KlikNa2DObjekat(const std::string& imeObjekta) {
  Nav* n = Navigator();
  // Handled before the block on clicks below, so a picture can be taken while other buttons are
  // dead. The mission is counted whether or not a screenshot controller is assigned.
  if (imeObjekta == "ScreenshotDugme") {
    if (auto* misije = MisijeGlavnaKontrola::kontrolaMisija.get())
      misije->IspunjenZadatak(MisijeGlavnaKontrola::Mission61_Take_a_picture_of_your_pet_in_every_room, 1, 0);
    if (screenShootKontroler) screenShootKontroler->Slikaj();
  }
  if (K::zabranaKlika) return;
  // Running sounds are stopped first, so the click that follows is not cut off itself. The
  // screenshot button plays entry 1, the others entry 0.
  ZvukGlavneScene::ZaustaviSve();
  ZvukGlavneScene::Interfejs(imeObjekta == "ScreenshotDugme" ? 1 : 0);
  if (!n) return;

  if (auto it = Otvaraci().find(imeObjekta); it != Otvaraci().end()) {
    (n->*(it->second))();
  } else if (auto igra = SestrinskeIgre().find(imeObjekta); igra != SestrinskeIgre().end()) {
    OtvoriExternuIgru(KontrolaAnimacija::paketiSestrinskihIgara()[igra->second], "");
  } else if (imeObjekta == "GalleryDugme") {
    if (screenShootKontroler) screenShootKontroler->Galerija();
  } else if (imeObjekta == "WatchVideosDugme") {
    if (KontrolaAnimacija* m = Macka()) m->UgasiSlushanje();
  } else if (imeObjekta == "OptionsDugme") {
    n->SkloniObeBubble();
    if (auto* o = engine::GameObject::Find("OptionsDugme"))
      if (auto* opcije = o->GetComponent<OptionsButton>()) opcije->OtvoriZatvoriOptionsDugme(!opcije->spusteneOptions);
  } else if (imeObjekta == "FunnyPotionDugme") {
    CoinsKontroler* novac = kontrolaNovcica ? kontrolaNovcica.get() : CoinsKontroler::instance.get();
    // The price is 200 coins. A missing coin controller is treated like a refused purchase and
    // opens the same dialog.
    if (novac && novac->ProveriDaLiImaDovoljnoKoinaIKupi(200)) {
      PopioPotionFunny();
    } else {
      Log::Debug("prikazi not enought coins");
      n->UpaliNotEnoughCoinsDijalog();
    }
  } else if (imeObjekta == "KupanjeDugme") {
    if (auto* energija = engine::GameObject::Find("KontrolaEnergija"))
      energija->SendMessage("ProveriEnergijuKupatilo");
    // The first flag goes before the second when both are set; with neither set, no room opens.
    if (K::pishkiMuSe) n->UpaliSobuGdePisa();
    else if (K::prljavJe) n->UpaliKupanjeSobu();
  } else if (imeObjekta == "FacebookEkranDugme") {
    n->SkloniObeBubble();
    n->UpaliFacebookEkran();
  } else if (imeObjekta == "NativeAdButton") {
    if (EventLogManager::instance) {
      // The shown variant becomes part of the event name: "a" would give "nt_btn_dnevna_a_click".
      // The second event counts the click without regard to the variant.
      EventLogManager::instance->LogujFirebase("nt_btn_dnevna_" + K::newNativeTypeLiving + "_click");
      EventLogManager::instance->LogujFirebase("nt_btn_all_click");
    }
    // STAND-IN, until the native ads land: the hub shows its full-screen
    // native ad for "btn_screen_dnevna_" + the variant here.
    Prikazi(nativeAdButton, false);
    Prikazi(nativeAdButton2, false);
  }
}

void DnevnaSoba::KlikNa3DObjekat(const std::string& imeObjekta) {
  // A held press on empty space blocks these taps as well; Pustanje lifts that before it calls
  // here.
  if (K::zabranaKlika || drziPristisnuto) return;
  if (auto it = Reakcije().find(imeObjekta); it != Reakcije().end()) {
    if (KontrolaAnimacija* m = Macka()) (m->*(it->second))();
    return;
  }
  // Looked up only after the body reactions, which work without a navigator.
  Nav* n = Navigator();
  if (!n) return;
  if (imeObjekta == "Kanvasi") {
    n->UpaliBojanke();
  } else if (imeObjekta == "Konzole") {
    ZvukGlavneScene::Interfejs(0);
    n->UpaliMiniGames();
  }
}

void DnevnaSoba::PopioPotionFunny() {
  if (energije) energije->PopioFunnyPotion();
  if (KontrolaAnimacija* m = Macka()) m->PopioFunnyPotion();
}

void DnevnaSoba::OtvoriExternuIgru(const std::string& paket, const std::string&) {
  // The second argument is ignored. Without a Komunikacija instance, the app is treated as not
  // installed.
  if (Komunikacija::instance && Komunikacija::instance->IsAppInstalled(paket)) {
    Komunikacija::instance->OpenExtern(paket);
    return;
  }
  // STAND-IN, until the analytics manager attributes cross-promotion clicks:
  // it counts a click from "dnevna" and opens the app's store page here.
  Log::Debug("OtvoriExternuIgru " + paket + " nije instalirana");
}

// --- Shown, hidden, started ---------------------------------------------------------------

void DnevnaSoba::onNativeAdLoaded() {
  // STAND-IN, until the native ads land: the hub has no native ad, so there
  // is no logo for the buttons and neither variant is shown.
  if (!K::native_int_button_ads_onoff || !Komunikacija::instance) return;
}

void DnevnaSoba::OnEnable() {
  Prikazi(nativeAdButton, false);
  Prikazi(nativeAdButton2, false);
  // Registered under `this`, the key by which OnDisable removes it again.
  K::standardnativeAdLoaded.Add(this, [this] { onNativeAdLoaded(); });
  Prikazi(kutijaVideoReklame, true);
  // The button is hidden only when all three keys exist. It is not switched on here otherwise, but
  // left as it was.
  if (Kljuc::kovceg(1).Has() && Kljuc::kovceg(2).Has() &&
      Kljuc::kovceg(3).Has())
    Prikazi(kovceziShopDugme, false);

  if (podModela) podModela->PodesiModel();
  engine::RenderSettings::ambientLight = {1, 1, 1, 1};
  int velicina = Kljuc::velicinaModela.Get();
  // Sizes count from 1 and the table from 0, so size 3 reads entry 2. A size outside the table
  // leaves the mouth's position untouched, and only its height is ever changed.
  if (pozicijaUsta && velicina >= 1 && velicina <= static_cast<int>(vrednostiPozicijeUsta.size())) {
    engine::Transform& t = pozicijaUsta->transform();
    Vector3 p = t.localPosition();
    p.y = vrednostiPozicijeUsta[static_cast<size_t>(velicina - 1)];
    t.setLocalPosition(p);
  }
  if (stanjeDugmeta) stanjeDugmeta->PodesiStanjeDugmeta(true);
  if (logicDnevna) logicDnevna->SetNewElementsBadgeMainInterface();
  if (logicDressUp) logicDressUp->SetNewElementsBadgeMainInterface();

  KontrolaAnimacija* m = Macka();
  // At most one of these flags is used up per showing, in this order; one further down stays set
  // for the next time. After a level-up the idle animation is deliberately not started from here.
  if (K::promenioOutFit) {
    K::promenioOutFit = false;
    if (m) m->PromenioOutFit();
  } else if (K::promenioDecorSobe) {
    K::promenioDecorSobe = false;
    if (m) m->PromenioDekorSobe();
  } else if (K::posleLevelUp) {
    K::posleLevelUp = false;
  } else if (m) {
    m->PustiIdle("promenaSobe");
  }
  if (K::upaliMicPermEkranUMain) proveriPermisiju = true;
}

void DnevnaSoba::OnDisable() {
  K::standardnativeAdLoaded.Remove(this);
  // A press cut off by leaving the room must not hold petting on.
  if (PoceoStomak || PoceoGlava) K::mazisAvatara = false;
  PoceoStomak = PoceoGlava = PoceoSwipePrazno = drziPristisnuto = pratiGlavom = false;
  klikNaStomak = klikNaGlavu = false;
  // Drops the pressed objects, so a release after the room is shown again finds nothing to act on.
  rez2dKamera = rez3dKamera = nullptr;
  // Unsubscribing and resetting the touch state come before this exit and so happen in either
  // case; only the work on buttons and sounds is skipped.
  if (KontrolaEnergija::ubioIgru) return;
  Prikazi(kutijaVideoReklame, false);
  if (stanjeDugmeta) stanjeDugmeta->PodesiStanjeDugmeta(false);
  ZvukGlavneScene::ZaustaviSve();
  ZvukGlavneScene::Interfejs(0);
}

void DnevnaSoba::Start() {
  if (logicDnevna) logicDnevna->GetActiveData();
}

// The petting check and the coroutines are started and stopped by name strings, so renaming one of
// these methods means changing those strings too.
ENGINE_CLASS(DnevnaSoba, engine::Component)
    .Field(ENGINE_FIELD(DnevnaSoba, HudCamera))
    .Field(ENGINE_FIELD(DnevnaSoba, MainCamera))
    .Field(ENGINE_FIELD(DnevnaSoba, kontrolaNovcica))
    .Field(ENGINE_FIELD(DnevnaSoba, vrednostiPozicijeUsta))
    .Field(ENGINE_FIELD(DnevnaSoba, pozicijaUsta))
    .Field(ENGINE_FIELD(DnevnaSoba, podModela))
    .Field(ENGINE_FIELD(DnevnaSoba, energije))
    .Field(ENGINE_FIELD(DnevnaSoba, animacije))
    .Field(ENGINE_FIELD(DnevnaSoba, kontrolaProtoka))
    .Field(ENGINE_FIELD(DnevnaSoba, screenShootKontroler))
    .Field(ENGINE_FIELD(DnevnaSoba, logicDnevna))
    .Field(ENGINE_FIELD(DnevnaSoba, logicDressUp))
    .Field(ENGINE_FIELD(DnevnaSoba, stanjeDugmeta))
    .Field(ENGINE_FIELD(DnevnaSoba, kovceziShopDugme))
    .Field(ENGINE_FIELD(DnevnaSoba, kutijaVideoReklame))
    .Field(ENGINE_FIELD(DnevnaSoba, nativeAdButton))
    .Field(ENGINE_FIELD(DnevnaSoba, nativeAdButton2))
    .Method(ENGINE_METHOD(DnevnaSoba, KlikNa2DObjekat))
    .Method(ENGINE_METHOD(DnevnaSoba, KlikNa3DObjekat))
    .Method(ENGINE_METHOD(DnevnaSoba, ProveriMazenje))
    .Method(ENGINE_METHOD(DnevnaSoba, PrekiniMazenjeZbogLevelUp))
    .Method(ENGINE_METHOD(DnevnaSoba, PopioPotionFunny))
    .Method(ENGINE_METHOD(DnevnaSoba, onNativeAdLoaded));
