/*
 * Runs one shower visit as a press, drag and release cycle. Pritisak records what was hit and
 * picks up the soap or the shower head, Update moves the held tool and checks for coins, and
 * Pustanje puts the tool back and decides the outcome. The foam is counted as the children of
 * drzacPene, and together with nasapunjan that count decides whether a rinse washes her. A
 * separate coroutine shows the hint hands while the player is idle. OnEnable starts each visit
 * from a known state and OnDisable puts the tools and the foam back.
 */
#include "care/TusiranjeSoba.h"

#include "decor/DecorKupatilo.h"

#include <algorithm>
#include <cmath>

#include "core/ButtonAnimationHelper.h"
#include "core/CoinsKontroler.h"
#include "core/Konstante.h"
#include "core/Physics.h"
#include "engine/base/Random.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/gfx/RenderSettings.h"
#include "engine/input/Input.h"
#include "engine/physics/Camera.h"
#include "mainscene/KontrolaAnimacija.h"
#include "mainscene/KontrolaEnergija.h"
#include "mainscene/KontrolaProtokaKrozEkrane.h"
#include "mainscene/PodesavanjeModela.h"
#include "mainscene/ZvukGlavneScene.h"

using engine::Quaternion;
using engine::Vector3;
using K = Konstante;

namespace {
constexpr int kZvukPena = 29;
constexpr int kZvukTus = 30;
// Sapunjanje lays no new blob once this many are on her.
constexpr int kNajviseBlobova = 100;

void Prikazi(const engine::Ref<engine::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}

// The soap's tilts are written in radians while Euler takes degrees: 1.5707965 becomes 90.
Quaternion Radijani(float x, float y, float z) {
  return Quaternion::Euler(x * engine::kRad2Deg, y * engine::kRad2Deg, z * engine::kRad2Deg);
}
}  // namespace

KontrolaAnimacija* TusiranjeSoba::Macka() const {
  return animacije ? animacije.get() : KontrolaAnimacija::instance.get();
}

// Without the wired reference the object is looked up by name on every call and not kept, so
// callers hold the result in a local and check it for null.
KontrolaEnergija* TusiranjeSoba::Energije() const {
  if (energije) return energije.get();
  engine::GameObject* o = engine::GameObject::Find("KontrolaEnergija");
  return o ? o->GetComponent<KontrolaEnergija>() : nullptr;
}

// Counts direct children only, so anything else parented to drzacPene would count as foam and hold
// back the wash. With no holder the answer is 0.
int TusiranjeSoba::BrojPena() const { return drzacPene ? drzacPene->transform().childCount() : 0; }

engine::GameObject* TusiranjeSoba::RaycastFunct2DCamera(Vector3 tacka) const {
  return Physics::Tap(HudCamera.get(), tacka);
}

engine::GameObject* TusiranjeSoba::RaycastFunct3DCamera(Vector3 tacka) const {
  return Physics::Tap(MainCamera.get(), tacka, 1e9f);
}

void TusiranjeSoba::OnEnable() {
  if (logicKupatilo) logicKupatilo->GetActiveData();
  Prikazi(novcicEfekat, false);
  washed = false;
  DeactivateHands();
  // Stopped by name before it is started, so a second schedule never runs beside the first.
  StopCoroutine("ScheduleHandActivation");
  StartCoroutine("ScheduleHandActivation", ScheduleHandActivation());
  dodatiNovcicZaTusiranje = dodajNovciceZaSapun = false;
  PoceoSapun = PoceoTus = nasapunjan = SundjerVan = false;
  drziPristisnuto = pratiGlavom = false;
  Prikazi(vodaTus, false);
  engine::RenderSettings::ambientLight = engine::Color{1, 1, 1, 1};
  PodesiModel();
  // The rest poses are taken before any drag, so OnDisable has valid ones to restore even if no
  // tool was touched.
  if (SapunCeoTransform) {
    pocetnaPozSapun = SapunCeoTransform->transform().position();
    pocetRot = SapunCeoTransform->transform().rotation();
  }
  if (TusCeoTransform) pocetnaPozTus = TusCeoTransform->transform().position();
  if (KontrolaAnimacija* m = Macka()) m->PustiIdle("tusiranjeSoba");
  // Read once per opening: the coins depend on how she came in, not on what the meter shows later.
  // With no energy control she counts as not dirty.
  KontrolaEnergija* e = Energije();
  // Dirty here is below 10, a little wider than the meters' own flag.
  prljavJe = e && e->trenutnaVrednostCistoce < 10;
}

void TusiranjeSoba::OnDisable() {
  // Leaving with the water on: the meters fall again.
  if (PoceoTus) PranjeStalo();
  // Cleared only after the check above, which needs PoceoTus to know that the water was running.
  PoceoSapun = PoceoTus = drziPristisnuto = pratiGlavom = false;
  rez2dKamera = rez3dKamera = nullptr;
  Prikazi(vodaTus, false);
  if (drzacPene) {
    engine::Transform& d = drzacPene->transform();
    // Runs from the last child down because each detached blob shortens the list. Detaching before
    // Destroy takes the blob out of BrojPena at once, whenever the object itself goes.
    for (int i = d.childCount() - 1; i >= 0; --i) {
      engine::GameObject& blob = d.GetChild(i)->gameObject();
      blob.transform().SetParent(nullptr);
      engine::Destroy(blob);
    }
  } else {
    nasapunjan = false;
  }
  // Leaving in the middle of a drag skips Pustanje. Without this the soap would stay under the
  // finger, and the next OnEnable would take that spot for its rest pose.
  if (SapunCeoTransform) {
    SapunCeoTransform->transform().setPosition(pocetnaPozSapun);
    SapunCeoTransform->transform().setRotation(pocetRot);
  }
  if (TusCeoTransform) TusCeoTransform->transform().setPosition(pocetnaPozTus);
}

void TusiranjeSoba::PodesiModel() {
  if (podModel) podModel->PodesiModelTusiranje();
}

// The held tool moves first, then the back key, then the press or release, and last the head
// following or the coins. A back key that leaves the room ends the frame there.
void TusiranjeSoba::Update() {
  if (PoceoSapun) {
    Sapunjanje();
  } else if (PoceoTus && TusCeoTransform && MainCamera) {
    Vector3 m = engine::Input::mousePosition();
    Vector3 p = MainCamera->ScreenToWorldPoint({m.x, m.y, 124.9336f});
    // The shower head follows the finger only inside a box of 6 by 3 units either side of the
    // origin, so a finger at x 8.2 leaves it at 6. Its depth is fixed.
    p.x = std::clamp(p.x, -6.0f, 6.0f);
    p.y = std::clamp(p.y, -3.0f, 3.0f);
    p.z = 108.3f;
    TusCeoTransform->transform().setPosition(p);
  }
  // While the share screen is open, back only asks that screen to close; otherwise it returns to
  // the bathroom. During a native interstitial it is ignored.
  if (engine::Input::GetBackUp() && !K::prikazanNativeInterstitial && !K::NativeInterstitialDialogOn) {
    engine::GameObject* share = engine::GameObject::Find("7ShareSlikeEkran");
    if (!share || !share->activeInHierarchy()) {
      UpaliKupatiloSobu();
      return;
    }
    if (engine::GameObject* t = engine::GameObject::Find("TakeScreenShotDrugeScene"))
      t->SendMessage("UgasiShareEkran", engine::Value(std::string("dsds")));
  }
  if (engine::Input::GetMouseButtonDown(0)) {
    if (!OnemoguciKlik) Pritisak();
  } else if (engine::Input::GetMouseButtonUp(0)) {
    if (!OnemoguciKlik) Pustanje();
  }
  // Offsets go out from the first frame of the press, before CekajPaPokreniPratiGlavom has started
  // the following animation. They are measured from the mouth: a finger 3 units to its right sends
  // 2.
  if (drziPristisnuto) {
    KontrolaAnimacija* m = Macka();
    if (m && pozicijaUsta && HudCamera) {
      Vector3 mis = engine::Input::mousePosition();
      Vector3 usta = pozicijaUsta->transform().position();
      Vector3 p = HudCamera->ScreenToWorldPoint({mis.x, mis.y, 117.5f});
      m->PratiPrstVod((p.x - usta.x) / 1.5f);
      m->PratiPrstUsp((p.y - usta.y) / 1.5f);
    }
  } else {
    // Skipped while a finger is held on empty space, when no tool is in hand and so nothing can be
    // earned.
    Novcici();
  }
}

// Puts the soap under the finger, turns it, measures its speed and then, inside the foam area,
// lays a blob on every tenth frame at most.
void TusiranjeSoba::Sapunjanje() {
  if (!SapunCeoTransform || !MainCamera) return;
  engine::Transform& s = SapunCeoTransform->transform();
  Vector3 stara = s.position();
  Vector3 m = engine::Input::mousePosition();
  Vector3 p = MainCamera->ScreenToWorldPoint({m.x, m.y, 86.38271f});
  p.z = 66.29999f;
  s.setPosition(p);
  // One tilt serves for soap that has left the foam area, and two for its left and right parts,
  // split at x = 1. SundjerVan drops only when a blob is laid, so the outside tilt lasts a little
  // after the soap returns.
  Quaternion cilj = SundjerVan ? Radijani(6.084218f, 3.3370957f, 1.5707965f)
                    : p.x < 1   ? Radijani(6.103418f, 3.488913f, 1.7907078f)
                                : Radijani(5.958603f, 2.6096215f, 1.7253904f);
  // Closes a tenth of the remaining angle per frame, whatever the frame time: about half the turn
  // is done after seven frames.
  s.setRotation(Quaternion::SlerpUnclamped(s.rotation(), cilj, 0.1f));
  float dt = engine::Time::deltaTime();
  // A zero frame time would divide by zero. Only whether the speed is above 0 matters below, so
  // soap held still leaves no foam.
  brzinaKretanja = dt > 0 ? (p - stara).magnitude() * 0.05f / dt : 0;

  // The limits are exclusive; with the default heights the soap's y must lie between -22 and -3.5.
  bool uPeni = p.x > -4.5f && p.x < 4.5f && p.y > minVisinaPena && p.y < maxVisinaPena;
  if (!uPeni) {
    SundjerVan = true;
    ZvukGlavneScene::ZaustaviJedan(kZvukPena);
    return;
  }
  ++brojac;
  // brojac counts frames in the area and carries on from one stroke to the next. If a tenth frame
  // fails another condition, the next chance comes ten frames later.
  if (brojac % 10 != 0 || brzinaKretanja <= 0 || BrojPena() >= kNajviseBlobova || !drzacPene || pene.empty()) return;
  SundjerVan = false;
  engine::GameObject* uzor = pene[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pene.size())))];
  if (!uzor) return;
  engine::Transform& d = drzacPene->transform();
  float z = d.position().z;
  engine::GameObject* blob = engine::Instantiate(uzor, {p.x, p.y, z}, cilj);
  blob->SetActive(true);
  blob->transform().SetParent(&d);
  // Set again after parenting, in world coordinates, so the holder's own transform does not shift
  // it. The blob lies 8 units below the soap point: soap at y -10 leaves foam at -18.
  blob->transform().setPosition({p.x, p.y - 8, z});
  // Only the first child is resized, by one factor on all axes, so blobs differ in size but keep
  // their shape.
  if (blob->transform().childCount() > 0) {
    float v = engine::Random::Range(3.5f, 4.5f);
    blob->transform().GetChild(0)->setLocalScale({v, v, v});
  }
  // Reached only when a blob is laid, so the foam sound starts with the foam and not with picking
  // up the soap.
  ZvukGlavneScene::Loop(kZvukPena);
}

// Only starts things: tools are taken here, but buttons and her head react in Pustanje, once the
// finger lifts over the same object.
void TusiranjeSoba::Pritisak() {
  DeactivateHandAndStopSchedule();
  Vector3 tacka = engine::Input::mousePosition();
  rez2dKamera = RaycastFunct2DCamera(tacka);
  // The interface wins: the scene is probed only when no HUD object was hit, so a button drawn
  // over the soap does not pick it up.
  rez3dKamera = rez2dKamera ? nullptr : RaycastFunct3DCamera(tacka);
  if (rez2dKamera) {
    ButtonAnimationHelper::AnimacijaDugmeta(rez2dKamera, false);
    return;
  }
  std::string ime = rez3dKamera ? rez3dKamera->name() : "";
  if (ime == "Sapunce" && SapunCeoTransform) {
    // Read again at each pick-up, because Pustanje returns the soap to this pose.
    pocetnaPozSapun = SapunCeoTransform->transform().position();
    pocetRot = SapunCeoTransform->transform().rotation();
    ZvukGlavneScene::ZaustaviSve();
    PoceoSapun = true;
    if (KontrolaAnimacija* m = Macka()) m->TrljaSapunom();
  } else if (ime == "TUSSS" && TusCeoTransform) {
    pocetnaPozTus = TusCeoTransform->transform().position();
    // Everything is silenced before the water loop starts below; the other way round would cut the
    // water sound as well.
    ZvukGlavneScene::ZaustaviSve();
    PoceoTus = true;
    if (podModel) podModel->PodesiModelIznadTushiranje();
    PranjeKrece();
    Prikazi(vodaTus, true);
    if (vodaTus)
      if (auto* ps = vodaTus->GetComponent<engine::ParticleSystem>()) ps->Play();
    ZvukGlavneScene::Loop(kZvukTus);
  } else if (!rez3dKamera && !nasapunjan) {
    drziPristisnuto = true;
    StopCoroutine("CekajPaPokreniPratiGlavom");
    StartCoroutine("CekajPaPokreniPratiGlavom", CekajPaPokreniPratiGlavom());
  }
}

// Ends whatever the press began, with one branch per case: button, soap, shower head, head
// following, then a click on a scene object. The hint wait starts over from here.
void TusiranjeSoba::Pustanje() {
  StopCoroutine("ScheduleHandActivation");
  StartCoroutine("ScheduleHandActivation", ScheduleHandActivation());
  Vector3 tacka = engine::Input::mousePosition();
  engine::GameObject* pusten2d = RaycastFunct2DCamera(tacka);
  engine::GameObject* pusten3d = RaycastFunct3DCamera(tacka);
  drziPristisnuto = false;
  // Kept in a local because the field is cleared before the branches, while the last one still
  // compares it with the object under the finger.
  engine::GameObject* pritisnut3d = rez3dKamera;
  rez3dKamera = nullptr;
  KontrolaAnimacija* m = Macka();
  if (rez2dKamera) {
    engine::GameObject* pritisnut = rez2dKamera;
    rez2dKamera = nullptr;
    ButtonAnimationHelper::AnimacijaDugmeta(pritisnut, true);
    // Sliding off a button before letting go cancels the click, though its release animation still
    // plays.
    if (pusten2d == pritisnut) KlikNa2DObjekat(pritisnut->name());
  } else if (PoceoSapun) {
    PoceoSapun = false;
    if (SapunCeoTransform) {
      SapunCeoTransform->transform().setPosition(pocetnaPozSapun);
      SapunCeoTransform->transform().setRotation(pocetRot);
    }
    // She counts as soaped only when the soap is let go with at least one blob on her. A later
    // stroke that adds none does not take this back.
    if (BrojPena() > 0) nasapunjan = true;
    ZvukGlavneScene::ZaustaviJedan(kZvukPena);
    if (m) {
      m->ResetujIdleBrojace();
      m->PustiIdle("Zavrsio Sapun");
    }
  } else if (PoceoTus) {
    PoceoTus = false;
    PodesiModel();
    if (TusCeoTransform) TusCeoTransform->transform().setPosition(pocetnaPozTus);
    Prikazi(vodaTus, false);
    ZvukGlavneScene::ZaustaviJedan(kZvukTus);
    // Washed needs both a finished soaping and no foam left. Water on an unsoaped cat, or let go
    // with one blob remaining, only ends the washing state.
    if (BrojPena() == 0 && nasapunjan) {
      nasapunjan = false;
      PranjeOpran();
    } else {
      PranjeStalo();
      if (m) m->PrekinuoTusiranjeIliSapunjanje();
    }
  } else if (pratiGlavom) {
    pratiGlavom = false;
    if (m) m->PustiIdle("PratioGlavom");
  } else if (pritisnut3d && pusten3d == pritisnut3d) {
    KlikNa3DObjekat(pritisnut3d->name());
  }
}

// Runs every frame while a tool is held, so each payment has a flag that lets it through once per
// opening: 20 coins at most. The rinse pays as soon as the foam is gone, before the shower head is
// let go.
void TusiranjeSoba::Novcici() {
  if (!prljavJe) return;
  if (PoceoTus) {
    if (BrojPena() == 0 && nasapunjan && !dodatiNovcicZaTusiranje) {
      dodatiNovcicZaTusiranje = true;
      DodajNovcice();
    }
  } else if (PoceoSapun) {
    // With one blob per ten frames, 21 blobs take about 210 frames of rubbing and 36 about 360.
    if (BrojPena() >= (velikoKuceTusiranje ? 36 : 21) && !dodajNovciceZaSapun) {
      dodajNovciceZaSapun = true;
      DodajNovcice();
    }
  }
}

void TusiranjeSoba::DodajNovcice() {
  Prikazi(novcicEfekat, true);
  CoinsKontroler* c = kontrolaNovcica ? kontrolaNovcica.get() : CoinsKontroler::instance.get();
  if (c) c->PovecajBrojKoina(10);
}

void TusiranjeSoba::PranjeKrece() {
  if (KontrolaAnimacija* m = Macka()) m->TusiraSe();
  if (KontrolaEnergija* e = Energije()) e->KrecePranje();
}

void TusiranjeSoba::PranjeStalo() {
  KontrolaEnergija* e = Energije();
  // Does nothing when the meters are not in their washing state, so the dirt check below follows
  // only a washing that was really cut short.
  if (!e || !e->pranjeAktivno) return;
  e->StaoPranje();
  // The shade faded under the water; she is as dirty as before.
  e->ProveriEnergijuCistoce();
}

void TusiranjeSoba::PranjeOpran() {
  // STAND-IN, until the make-up lands: nothing of hers to wash off yet.
  if (KontrolaAnimacija* m = Macka()) m->KadSeOkupa();
  if (KontrolaEnergija* e = Energije()) e->Opran();
  // Pustanje has already restarted the hint schedule by now. It keeps running, but this flag makes
  // ActivateHand return early until the next opening.
  washed = true;
  K::upravoOpran = true;
  DeactivateHands();
}

// The choice is made anew at each showing, so the hint moves from soap to shower after a soaping.
// While the shower head is hidden it stays on the soap.
void TusiranjeSoba::ActivateHand() {
  if (washed) return;
  if (TusCeoTransform && TusCeoTransform->activeInHierarchy() && nasapunjan) {
    ActivateHand2();
  } else {
    ActivateHand1();
  }
}

void TusiranjeSoba::ActivateHand1() {
  Prikazi(Hand1, true);
  Prikazi(Hand2, false);
}

void TusiranjeSoba::ActivateHand2() {
  Prikazi(Hand1, false);
  Prikazi(Hand2, true);
}

void TusiranjeSoba::DeactivateHands() {
  Prikazi(Hand1, false);
  Prikazi(Hand2, false);
}

// Called on each press, so no hand shows during a drag; Pustanje starts the five second wait
// again.
void TusiranjeSoba::DeactivateHandAndStopSchedule() {
  DeactivateHands();
  StopCoroutine("ScheduleHandActivation");
}

// Counted from the start, a hand shows from 5 to 12 s, again from 23 to 30 s, and then every 18 s
// until the coroutine is stopped.
engine::Routine TusiranjeSoba::ScheduleHandActivation() {
  timeStep = 5;
  co_await engine::WaitForSeconds{5};
  timeStep = 11;
  ActivateHand();
  co_await engine::WaitForSeconds{7};
  for (;;) {
    DeactivateHands();
    co_await engine::WaitForSeconds{timeStep};
    ActivateHand();
    co_await engine::WaitForSeconds{7};
  }
}

engine::Routine TusiranjeSoba::CekajPaPokreniPratiGlavom() {
  co_await engine::WaitForSeconds{0.3f};
  // Pustanje does not stop this wait, so a finger lifted within 0.3 s is caught here and a short
  // tap never starts the following.
  if (!drziPristisnuto) co_return;
  pratiGlavom = true;
  if (KontrolaAnimacija* m = Macka()) {
    m->ZaustaviCekanje(false);
    // gladanJe is asked first, so with smorenJe set as well the result is still 400.
    m->PustiAnimZaPracenjePrstom(K::gladanJe ? 400 : K::smorenJe ? 300 : 200);
  }
}

void TusiranjeSoba::KlikNa2DObjekat(const std::string& ime) {
  KontrolaProtokaKrozEkrane* n = kontrolaProtoka ? kontrolaProtoka.get() : KontrolaProtokaKrozEkrane::instance.get();
  KontrolaAnimacija* m = Macka();
  if (ime == "CloseDuggme" || ime == "NazadDugme") {
    UpaliKupatiloSobu();
  } else if (ime == "DiamondsHolderDugme" || ime == "CoinsHolderDugme") {
    if (m) m->PustiIdle("");
    ZvukGlavneScene::Interfejs(1);
    // The idle and the click sound come even without a navigator; only opening the shop needs one.
    if (!n) return;
    if (ime == "DiamondsHolderDugme") {
      n->UpaliShopZaDijamante();
    } else {
      n->UpaliShopZaCoins();
    }
  }
}

void TusiranjeSoba::KlikNa3DObjekat(const std::string& ime) {
  // Her head takes no clicks while any foam is on her.
  if (ime == "GlavaColider" && BrojPena() == 0 && !K::zabranaKlika)
    if (KontrolaAnimacija* m = Macka()) m->KlikNaGlavu();
}

void TusiranjeSoba::UpaliKupatiloSobu() {
  // Silence first, then the click: in the other order the click would be cut off too.
  ZvukGlavneScene::ZaustaviSve();
  ZvukGlavneScene::Interfejs(0);
  KontrolaProtokaKrozEkrane* n = kontrolaProtoka ? kontrolaProtoka.get() : KontrolaProtokaKrozEkrane::instance.get();
  if (n) n->UpaliSobuKupatilo();
}

// The drag flags PoceoSapun, PoceoTus and pratiGlavom are not listed here, as OnEnable clears them
// at each opening.
ENGINE_CLASS(TusiranjeSoba, engine::Component)
    .Field(ENGINE_FIELD(TusiranjeSoba, logicKupatilo))
    .Field(ENGINE_FIELD(TusiranjeSoba, velikoKuceTusiranje))
    .Field(ENGINE_FIELD(TusiranjeSoba, maxVisinaPena))
    .Field(ENGINE_FIELD(TusiranjeSoba, minVisinaPena))
    .Field(ENGINE_FIELD(TusiranjeSoba, HudCamera))
    .Field(ENGINE_FIELD(TusiranjeSoba, MainCamera))
    .Field(ENGINE_FIELD(TusiranjeSoba, podModel))
    .Field(ENGINE_FIELD(TusiranjeSoba, kontrolaProtoka))
    .Field(ENGINE_FIELD(TusiranjeSoba, animacije))
    .Field(ENGINE_FIELD(TusiranjeSoba, energije))
    .Field(ENGINE_FIELD(TusiranjeSoba, SapunCeoTransform))
    .Field(ENGINE_FIELD(TusiranjeSoba, vodaTus))
    .Field(ENGINE_FIELD(TusiranjeSoba, drzacPene))
    .Field(ENGINE_FIELD(TusiranjeSoba, TusCeoTransform))
    .Field(ENGINE_FIELD(TusiranjeSoba, pene))
    .Field(ENGINE_FIELD(TusiranjeSoba, OnemoguciKlik))
    .Field(ENGINE_FIELD(TusiranjeSoba, nasapunjan))
    .Field(ENGINE_FIELD(TusiranjeSoba, prljavJe))
    .Field(ENGINE_FIELD(TusiranjeSoba, washed))
    .Field(ENGINE_FIELD(TusiranjeSoba, pozicijaUsta))
    .Field(ENGINE_FIELD(TusiranjeSoba, novcicEfekat))
    .Field(ENGINE_FIELD(TusiranjeSoba, kontrolaNovcica))
    .Field(ENGINE_FIELD(TusiranjeSoba, Hand1))
    .Field(ENGINE_FIELD(TusiranjeSoba, Hand2))
    .Method(ENGINE_METHOD(TusiranjeSoba, UpaliKupatiloSobu))
    .Method(ENGINE_METHOD(TusiranjeSoba, PodesiModel))
    .Method(ENGINE_METHOD(TusiranjeSoba, PranjeOpran));
