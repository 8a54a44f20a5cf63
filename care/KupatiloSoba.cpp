/*
 * Turns presses and the back key into room actions and sets the scene up whenever it is enabled.
 * Update passes a press to MBDown, which remembers the object under the finger, and the release to
 * MBUp, which decides whether that counts as a click. Clicks are then dispatched by object name,
 * through two lookup tables and a few special cases, to the navigator or to her animations. What
 * she needs, and what has just happened, arrives as flags in Konstante; OnEnable clears the
 * one-shot ones as it uses them.
 */
#include "care/KupatiloSoba.h"

#include <map>

#include "core/ButtonAnimationHelper.h"
#include "core/Konstante.h"
#include "core/Physics.h"
#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "decor/DecorKupatilo.h"
#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Transform.h"
#include "engine/gfx/RenderSettings.h"
#include "engine/input/Input.h"
#include "engine/physics/Camera.h"
#include "engine/values/DateTime.h"
#include "mainscene/DugmeSoba.h"
#include "mainscene/KontrolaAnimacija.h"
#include "mainscene/KontrolaEnergija.h"
#include "mainscene/KontrolaProtokaKrozEkrane.h"
#include "mainscene/PodesavanjeModela.h"
#include "mainscene/ZvukGlavneScene.h"

using engine::Log;
using engine::Vector3;
using K = Konstante;
using Nav = KontrolaProtokaKrozEkrane;
using A = KontrolaAnimacija;

namespace {
void Prikazi(const engine::Ref<engine::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}

// The buttons that only open something through the navigator.
const std::map<std::string, void (Nav::*)()>& Otvaraci() {
  // Keys are exact object names, so renaming a button in the scene disconnects it from its opener.
  // Several names may share one opener.
  static const std::map<std::string, void (Nav::*)()> otvaraci = {
      {"PranjeZubaDugme", &Nav::PranjeZubaSoba},
      {"DnevnaSobaDugme", &Nav::UpaliSobuDnevnu},
      {"KuhinjaSobaDugme", &Nav::UpaliSobuKuhinju},
      {"SpavacaSobaDugme", &Nav::UpaliSobuSpavacu},
      {"PregledSobaDugme", &Nav::UpaliPregled},
      {"StikeriSobaDugme", &Nav::UpaliSobuStikeri},
      {"LevelDugme", &Nav::UpaliLevelInfo},
      {"CoinsHolderDugme", &Nav::UpaliShopZaCoins},
      {"ShopCoinsDugme", &Nav::UpaliShopZaCoins},
      {"DiamondsHolderDugme", &Nav::UpaliShopZaDijamante},
      {"DijamantHolderDugme", &Nav::UpaliShopZaDijamante},
      {"FreeShopDugme", &Nav::UpaliShopZaDijamante},
      {"PremiumShopDugme", &Nav::UpaliShopZaPremium},
      {"SettingsDugme", &Nav::UpaliSettings},
      {"DressUpDugme", &Nav::UpaliDressUpSobu},
      {"DecorDugme", &Nav::UpaliDecorSobuKupatilo},
      {"BojankaDugme", &Nav::UpaliBojanke},
      {"MiniGamesDugme", &Nav::UpaliMiniGames},
      {"MiniGDugme", &Nav::UpaliMiniGames},
      {"MisijeDugme", &Nav::UpaliMisijeEkran},
      {"MisijeNotifikacija", &Nav::UpaliMisijeEkran},
      {"FacebookEkranDugme", &Nav::UpaliFacebookEkran},
      {"closeBubbleDugme", &Nav::SkloniObeBubble},
  };
  return otvaraci;
}

// Her body colliders; each arm and leg plays the mirrored side's reaction.
const std::map<std::string, void (A::*)()>& Reakcije() {
  static const std::map<std::string, void (A::*)()> reakcije = {
      {"GlavaKol", &A::SamoUdaracUGlavu}, {"StomakKol", &A::KlikNaStomak}, {"DesnaRukaKol", &A::LevaRuka},
      {"LevaRukaKol", &A::DesnaRuka},     {"DesnaNogaKol", &A::LevaNoga},  {"LevaNogaKol", &A::DesnaNoga},
      {"NelaRepKol", &A::RepAnimacija},
  };
  return reakcije;
}

engine::GameObject* Zrak(const engine::Ref<engine::Camera>& kamera, Vector3 tacka) {
  return Physics::Tap(kamera.get(), tacka);
}
}  // namespace

Nav* KupatiloSoba::Navigator() const { return kontrolaProtoka ? kontrolaProtoka.get() : Nav::instance.get(); }
A* KupatiloSoba::Macka() const { return animacije ? animacije.get() : A::instance.get(); }
// Without a set reference this searches the scene by name on each call, and gives null when the
// object or its component is missing.
KontrolaEnergija* KupatiloSoba::Energije() const {
  if (energije) return energije.get();
  engine::GameObject* o = engine::GameObject::Find("KontrolaEnergija");
  return o ? o->GetComponent<KontrolaEnergija>() : nullptr;
}

engine::GameObject* KupatiloSoba::RaycastFunct2DCamera(Vector3 tacka) const { return Zrak(HudCamera, tacka); }
engine::GameObject* KupatiloSoba::RaycastFunct3DCamera(Vector3 tacka) const { return Zrak(MainCamera, tacka); }

void KupatiloSoba::Start() {
  if (logicKupatilo) logicKupatilo->GetActiveData();
}

void KupatiloSoba::OnEnable() {
  if (logicKupatilo) logicKupatilo->SetNewElementsBadgeMainInterface();
  Prikazi(nativeAdButton, false);
  if (KontrolaEnergija* e = Energije()) e->ProveriEnergijuKupatilo();
  Prikazi(kutijaVideoReklame, true);
  if (stanjeDugmeta) stanjeDugmeta->PodesiStanjeDugmeta(true);
  PodesiModel();
  engine::RenderSettings::ambientLight = engine::Color{1, 1, 1, 1};
  if (A* m = Macka()) {
    // One entry plays at most one of these, and only the flag that is used gets cleared. With both
    // promenioOutFit and promenioDecorSobe set, the outfit reaction plays now and the decor flag
    // waits for the next time the room is enabled. After a level-up the flag is cleared and no
    // animation is started here.
    if (K::promenioOutFit) {
      K::promenioOutFit = false;
      m->PromenioOutFit();
    } else if (K::promenioDecorSobe) {
      K::promenioDecorSobe = false;
      m->PromenioDekorSobe();
    } else if (K::posleLevelUp) {
      K::posleLevelUp = false;
    } else {
      m->PustiIdle("promenaSobe");
    }
  }
  if (K::upravoOpran) {
    K::upravoOpran = false;
    StopCoroutine("CheckAndActivateKupanjeDijalog");
    StartCoroutine("CheckAndActivateKupanjeDijalog", CheckAndActivateKupanjeDijalog());
  }
  // All hands go off first because PodesiTutorijalWC returns early when she needs the toilet and
  // then leaves the sink and tub hands as they were.
  UgasiRuke();
  PodesiTutorijalWC();
  // The meters settle in the first frames after a room change.
  Invoke("ProveriPonovoRuke", 1);
  Invoke("ProveriPonovoRuke", 2);
}

void KupatiloSoba::OnDisable() {
  // A press still held when the room closes gets no release here, so its state is dropped;
  // otherwise it would carry over into the next visit.
  drziPristisnuto = PoceoStomak = PoceoGlava = pratiGlavom = false;
  rez2dKamera = rez3dKamera = nullptr;
  if (KontrolaEnergija::ubioIgru) return;
  Prikazi(kutijaVideoReklame, false);
  UgasiRuke();
  if (stanjeDugmeta) stanjeDugmeta->PodesiStanjeDugmeta(false);
  ZvukGlavneScene::ZaustaviSve();
  ZvukGlavneScene::Interfejs(0);
}

void KupatiloSoba::PodesiModel() {
  if (podModela) podModela->PodesiModelKupatilo();
  PodesiPozicijuUsta();
}

void KupatiloSoba::PodesiPozicijuUsta() {
  int vel = Kljuc::velicinaModela.Get();
  // Sizes count from 1 and the list from 0: size 3 takes entry 2. A size outside the list, or an
  // empty list, leaves the marker where it is.
  if (!pozicijaUsta || vel < 1 || vel > static_cast<int>(vrednostiPozicijeUsta.size())) return;
  engine::Transform& t = pozicijaUsta->transform();
  Vector3 p = t.localPosition();
  p.y = vrednostiPozicijeUsta[vel - 1];
  t.setLocalPosition(p);
}

void KupatiloSoba::UgasiRuke() {
  Prikazi(rukaNaWC, false);
  Prikazi(rukaNaLavabo, false);
  Prikazi(rukaNaKadu, false);
}

void KupatiloSoba::PodesiTutorijalWC() {
  if (animacijaWCZnak) animacijaWCZnak->SetBool("TrepkajZnak", K::pishkiMuSe);
  Prikazi(rukaNaWC, K::pishkiMuSe);
  if (K::pishkiMuSe) return;
  Prikazi(rukaNaLavabo, K::prljaviZubi);
  Prikazi(rukaNaKadu, !K::prljaviZubi && K::prljavJe);
}

// Not a plain query: a call that gets past the first three tests flips a stored flag, so ask only
// when the answer will be used. Those tests come first so that a refusal by them does not use up a
// turn.
bool KupatiloSoba::OdobrenVideo() {
  if (K::levelUpAktivan) {
    Log::Debug("<color=white>NEODOBREN VIDEO - LEVEL UP AKTIVAN</color>");
    return false;
  }
  if (!K::imaVideoReklame) {
    Log::Debug("<color=white>NEODOBREN VIDEO - NEMA VIDEO REKLAME</color>");
    return false;
  }
  if (Kljuc::kupanje_(engine::DateTime::Today().ToStoredText()).Get() >= 2) {
    Log::Debug("<color=white>NEODOBREN VIDEO - DNEVNI LIMIT</color>");
    return false;
  }
  // Stored 0 becomes 1 and approves; the next call to get this far finds 1, puts back 0 and
  // refuses.
  if (Kljuc::rb_KupanjeDijalog_video.Get() == 0) {
    Kljuc::rb_KupanjeDijalog_video.Set(1);
    return true;
  }
  Kljuc::rb_KupanjeDijalog_video.Set(0);
  Log::Debug("<color=white>NEODOBREN VIDEO - PARAN POKUSAJ</color>");
  return false;
}

// The rule is tested after the wait, so a level-up that begins within those 0.3 seconds still
// blocks the offer.
engine::Routine KupatiloSoba::CheckAndActivateKupanjeDijalog() {
  co_await engine::WaitForSeconds{0.3f};
  if (!OdobrenVideo()) co_return;
  if (Nav* n = Navigator()) n->UpaliDijalogKupanjeVideo();
}

void KupatiloSoba::Update() {
  if (K::levelUpAktivan) return;
  // The decoration view shows the room without her and takes the taps and
  // the back key itself.
  if (A* m = Macka(); m && !m->gameObject().activeInHierarchy()) return;
  if (engine::Input::GetBackUp() && !K::prikazanNativeInterstitial) {
    if (!K::NativeInterstitialDialogOn && !K::dialogActive && !K::drawerActive) {
      Log::Debug("ugasi igricu iz Kuhinje");
      if (Nav* n = Navigator()) n->UpaliQuitDijalog();
    }
  }
  // A dialog over the room takes the presses; a press made before it
  // opened still ends here.
  if (engine::Input::GetMouseButtonDown(0)) {
    if (!K::dialogActive) MBDown();
  } else if (engine::Input::GetMouseButtonUp(0)) {
    MBUp();
  }
  if (drziPristisnuto) MBPressed();
}

void KupatiloSoba::MBDown() {
  if (A* m = Macka()) m->UgasiSlushanje();
  Vector3 tacka = engine::Input::mousePosition();
  // Buttons win over the room: the room is probed only when no button was hit, so at most one of
  // the two references is set.
  rez2dKamera = RaycastFunct2DCamera(tacka);
  rez3dKamera = rez2dKamera ? nullptr : RaycastFunct3DCamera(tacka);
  if (rez2dKamera) {
    ButtonAnimationHelper::AnimacijaDugmeta(rez2dKamera, false);
  } else if (!rez3dKamera) {
    // Stopping the earlier timer matters for quick taps: press, release at 0.1 s, press again at
    // 0.2 s, and the first timer would end at 0.3 s and take the second press for a hold after
    // only 0.1 s.
    drziPristisnuto = true;
    StopCoroutine("ProveriSwipePrazno");
    StartCoroutine("ProveriSwipePrazno", ProveriSwipePrazno());
  } else if (rez3dKamera->name() == "StomakKol") {
    // Belly and head presses are kept as flags, and MBUp accepts them wherever the finger is
    // lifted.
    PoceoStomak = true;
  } else if (rez3dKamera->name() == "GlavaKol") {
    PoceoGlava = true;
  }
}

void KupatiloSoba::MBUp() {
  Vector3 tacka = engine::Input::mousePosition();
  engine::GameObject* pusten2d = RaycastFunct2DCamera(tacka);
  engine::GameObject* pusten3d = RaycastFunct3DCamera(tacka);
  drziPristisnuto = false;
  if (rez2dKamera) {
    engine::GameObject* pritisnut = rez2dKamera;
    // Cleared before the click is handled, so the handler runs with no button press pending.
    // Sliding off the button before lifting plays the release animation and does nothing else.
    rez2dKamera = nullptr;
    ButtonAnimationHelper::AnimacijaDugmeta(pritisnut, true);
    if (pusten2d == pritisnut) KlikNa2DObjekat(pritisnut->name());
    return;
  }
  engine::GameObject* pritisnut3d = rez3dKamera;
  rez3dKamera = nullptr;
  if (K::animacijaLevelUpUToku) return;
  if (PoceoStomak) {
    PoceoStomak = false;
    KlikNa3DObjekat("StomakKol");
  } else if (PoceoGlava) {
    PoceoGlava = false;
    KlikNa3DObjekat("GlavaKol");
  } else if (pratiGlavom) {
    // Reached only after the 0.3-second hold; a shorter tap on empty space has no pressed object
    // either and does nothing.
    pratiGlavom = false;
    StopCoroutine("ProveriSwipePrazno");
    if (A* m = Macka()) m->PustiIdle("PratioGlavom");
  } else if (pritisnut3d && pusten3d == pritisnut3d) {
    KlikNa3DObjekat(pritisnut3d->name());
  }
}

void KupatiloSoba::MBPressed() {
  A* m = Macka();
  if (!m || !pozicijaUsta || !HudCamera) return;
  Vector3 usta = pozicijaUsta->transform().position();
  Vector3 prst = HudCamera->ScreenToWorldPoint(engine::Input::mousePosition());
  // Offsets are measured from the mouth marker in world units and scaled down: a finger 0.75 to
  // the right gives 0.5, and one to the left gives a negative value.
  m->PratiPrstVod((prst.x - usta.x) / 1.5f);
  m->PratiPrstUsp((prst.y - usta.y) / 1.5f);
}

engine::Routine KupatiloSoba::ProveriSwipePrazno() {
  co_await engine::WaitForSeconds{0.3f};
  if (!drziPristisnuto) co_return;
  pratiGlavom = true;
  if (A* m = Macka()) {
    m->ZaustaviCekanje(false);
    m->PustiAnimZaPracenjePrstom(200);
  }
}

void KupatiloSoba::KlikNa3DObjekat(const std::string& ime) {
  if (K::zabranaKlika) return;
  // Body parts come first and end the handling even when there is no cat to react; only other
  // names go on to the room's objects.
  auto r = Reakcije().find(ime);
  if (r != Reakcije().end()) {
    if (A* m = Macka()) (m->*(r->second))();
    return;
  }
  Nav* n = Navigator();
  if (ime == "WC_Znak") {
    ProveriWC();
  } else if (ime == "Kade") {
    if (n) n->UpaliKupanjeSobu();
  } else if (ime == "lavaboiKupatiloSoba") {
    if (n) n->PranjeZubaSoba();
  }
}

void KupatiloSoba::ProveriWC() {
  Log::Debug(std::string("Proveri WC: ") + (K::pishkiMuSe ? "True" : "False"));
  // uvekNekaPisa lets the toilet open without the need; otherwise the tap is ignored and Muve
  // stays as it is.
  if (!K::pishkiMuSe && !uvekNekaPisa) return;
  Prikazi(Muve, false);
  if (Nav* n = Navigator()) n->UpaliSobuGdePisa();
}

void KupatiloSoba::KlikNa2DObjekat(const std::string& ime) {
  ZvukGlavneScene::ZaustaviSve();
  ZvukGlavneScene::Interfejs(0);
  Nav* n = Navigator();
  if (!n) return;
  auto o = Otvaraci().find(ime);
  if (o != Otvaraci().end()) {
    (n->*(o->second))();
  } else if (ime == "KupanjeDugme") {
    KontrolaEnergija* e = Energije();
    // The meters are checked again just before the flags are read. The toilet outranks the shower,
    // and with neither flag set the button opens nothing.
    if (e) e->ProveriEnergijuKupatilo();
    if (K::pishkiMuSe) {
      n->UpaliSobuGdePisa();
    } else if (K::prljavJe) {
      n->UpaliKupanjeSobu();
    }
  }
}

// OnEnable invokes ProveriPonovoRuke by its text name, so a rename has to change both places. The
// press state is not listed here.
ENGINE_CLASS(KupatiloSoba, engine::Component)
    .Field(ENGINE_FIELD(KupatiloSoba, logicKupatilo))
    .Field(ENGINE_FIELD(KupatiloSoba, podModela))
    .Field(ENGINE_FIELD(KupatiloSoba, vrednostiPozicijeUsta))
    .Field(ENGINE_FIELD(KupatiloSoba, pozicijaUsta))
    .Field(ENGINE_FIELD(KupatiloSoba, animacije))
    .Field(ENGINE_FIELD(KupatiloSoba, HudCamera))
    .Field(ENGINE_FIELD(KupatiloSoba, MainCamera))
    .Field(ENGINE_FIELD(KupatiloSoba, kontrolaProtoka))
    .Field(ENGINE_FIELD(KupatiloSoba, energije))
    .Field(ENGINE_FIELD(KupatiloSoba, stanjeDugmeta))
    .Field(ENGINE_FIELD(KupatiloSoba, Muve))
    .Field(ENGINE_FIELD(KupatiloSoba, kutijaVideoReklame))
    .Field(ENGINE_FIELD(KupatiloSoba, nativeAdButton))
    .Field(ENGINE_FIELD(KupatiloSoba, rukaNaWC))
    .Field(ENGINE_FIELD(KupatiloSoba, rukaNaLavabo))
    .Field(ENGINE_FIELD(KupatiloSoba, rukaNaKadu))
    .Field(ENGINE_FIELD(KupatiloSoba, animacijaWCZnak))
    .Field(ENGINE_FIELD(KupatiloSoba, uvekNekaPisa))
    .Method(ENGINE_METHOD(KupatiloSoba, ProveriPonovoRuke))
    .Method(ENGINE_METHOD(KupatiloSoba, PodesiTutorijalWC))
    .Method(ENGINE_METHOD(KupatiloSoba, UgasiRuke))
    .Method(ENGINE_METHOD(KupatiloSoba, PodesiModel))
    .Method(ENGINE_METHOD(KupatiloSoba, ProveriWC));
