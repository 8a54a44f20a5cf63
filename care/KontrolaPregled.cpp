/*
 * Runs a check-up scene as a chain of steps held in korak: 0 pressure, 1 thermometer, 2
 * stethoscope, 3 tape, 4 gel tube, 5 gel rubbing, 6 probe, 7 vitamins, 8 done, with the level
 * deciding part of the order. Update sorts a press into a tool drag, a tap or a finger hold, and
 * on release passes a running drag to that tool's own handler. A successful drop sets blokirajKlik
 * and starts a coroutine that plays out the result and unblocks input at its end. The result
 * dialogs are closed in KlikNa2DObjekat, which pays five of them in coins and points a hand at the
 * next tool.
 */
#include "care/KontrolaPregled.h"

#include <algorithm>
#include <cmath>

#include "care/KontrolaAnimacijaPregled.h"
#include "care/WaitLoaderPregled.h"
#include "core/ButtonAnimationHelper.h"
#include "core/CoinsKontroler.h"
#include "core/Konstante.h"
#include "core/KontrolaZvuka.h"
#include "core/Physics.h"
#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Time.h"
#include "engine/gfx/SkinnedMeshRenderer.h"
#include "engine/input/Input.h"
#include "engine/physics/Camera.h"
#include "progression/AchievementsNew.h"
#include "services/analytics/EventLogManager.h"

using engine::Log;
using engine::Routine;
using engine::Vector3;
using K = Konstante;
using Place = WaitLoaderPregled::Place;

namespace {
// The level as text, used to build the save keys that are kept per level.
std::string Nivo() { return std::to_string(K::level); }

// Distance in x and y only, so a difference in depth between a dragged copy and its target cannot
// spoil a hit.
float Ravno(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Sets the animator bool "param"; a null object or one without an Animator is skipped.
void Param(engine::GameObject* o, bool on) {
  if (!o) return;
  if (auto* a = o->GetComponent<engine::Animator>()) a->SetBool("param", on);
}

// Writes blend shape 0 of the mesh on this very object; children are not searched, and a missing
// mesh is ignored.
void Tezina(engine::Transform* t, float w) {
  if (!t) return;
  if (auto* r = t->gameObject().GetComponent<engine::SkinnedMeshRenderer>()) r->SetBlendShapeWeight(0, w);
}

// The loader may not exist, so callers test this for null or go through BarNa.
WaitLoaderPregled* Bar() { return WaitLoaderPregled::instance.get(); }
void BarNa(bool on, Place p) {
  if (auto* b = Bar()) b->ActivateLoader(on, p);
}
}  // namespace

// --- Small helpers --------------------------------------------------------------

float KontrolaPregled::Sada() const { return static_cast<float>(engine::Time::time()); }

// Null-tolerant SetActive, which lets the step code run on when a scene reference is unset.
void KontrolaPregled::Prikazi(const engine::Ref<engine::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}

void KontrolaPregled::Zvuk(int i) {
  if (kojiZvuk) kojiZvuk->PustiZvukInterface(i);
}

void KontrolaPregled::Dogadjaj(const std::string& ime) {
  if (EventLogManager::instance) EventLogManager::instance->LogujFlurryDogadjaj(ime);
}

// Maps the belly weight to a gel set number: 60 gives 0, 70 gives 20, up to 100 giving 80. Any
// other weight falls through to 100. PoceoTubaGel divides the result by 20 to pick a table row, so
// the results must stay multiples of 20 from 0 to 100.
int KontrolaPregled::SetGela(float w) {
  if (w == 60) return 0;
  if (w == 70) return 20;
  if (w == 80) return 40;
  if (w == 90) return 60;
  if (w == 100) return 80;
  return 100;
}

// Screen point to HUD world point. Without a HUD camera the screen point comes back unconverted.
Vector3 KontrolaPregled::Svet(Vector3 ekran) const {
  return HudCamera ? HudCamera->ScreenToWorldPoint(ekran) : ekran;
}

engine::GameObject* KontrolaPregled::RaycastFunct3DCamera(Vector3 p) const {
  return Physics::Tap(Main3DCamera.get(), p);
}

engine::GameObject* KontrolaPregled::RaycastFunct2DCamera(Vector3 p) const {
  return Physics::Tap(HudCamera.get(), p);
}

// --- Entering and start -----------------------------------------------------------

void KontrolaPregled::OnEnable() {
  // Marks this level's visit as soon as the scene is enabled, whether or not the check-up gets
  // finished.
  Kljuc::TrudnicaBilaUPregleduNaLvl(Nivo()).Set("bila");
  // The padlocks use the same limits as the dialog code: the stethoscope opens at level 6 and the
  // ultrasound at level 10.
  Prikazi(katanacNaStetoskopOtkljucavaSeNaLvl6, K::level < 6);
  Prikazi(katanacNaUltrazvukOtkljucavaSeNaLvl10, K::level < 10);
  // One tutorial at most is chosen per enable, and the first has priority at every level: a level
  // 12 player without its key still gets it. The second needs level 6, the third level 10 and the
  // second one's key. The keys are written only when the vitamin dialog is closed, so leaving
  // earlier brings the same tutorial back.
  if (!Kljuc::TutorialPregledTrudnica1.Has()) {
    tutorialDo6Nivoa = true;
    Zvuk(15);
    Prikazi(tutDialog1, true);
  } else if (!Kljuc::TutorialPregledTrudnica2.Has() && K::level >= 6) {
    tutorialOd6Do10Nivoa = true;
  } else if (!Kljuc::TutorialPregledTrudnica3.Has() && Kljuc::TutorialPregledTrudnica2.Has() &&
             K::level >= 10) {
    tutorialOd10Nivoa = true;
  }
  // From the top level on, the outro is requested at each entry until its "watched" key exists.
  if (K::level >= K::maksimalniLevel && !Kljuc::odgledaoOutro.Has())
    Kljuc::trebaDaGledaOutro.Set("treba");
}

void KontrolaPregled::Start() {
  if (auto* a = EventLogManager::instance.get()) {
    a->LogujFlurryDogadjaj("usao_u_exam_room");
    a->LogujAppsFlyer("usao_u_exam_room");
  }
  if (animacijePregled) animacijePregled->PustiIdle();
  // The outfit and the body are separate meshes, so both need the same belly weight or one would
  // show through the other.
  Tezina(PregledOutfit ? &PregledOutfit->transform() : nullptr, K::BellyBlendShapeWeight);
  Tezina(PregledTeloSaBlendShapeom ? &PregledTeloSaBlendShapeom->transform() : nullptr, K::BellyBlendShapeWeight);
}

// Steps the shared belly weight through 60, 70, 80, 90, 100 and back to 60. The reference changes
// the value in Konstante itself, so SetGela sees the new size too. A weight outside these five
// stays as it is and is only applied again.
void KontrolaPregled::TestBS() {
  float& w = K::BellyBlendShapeWeight;
  if (w == 60 || w == 70 || w == 80 || w == 90) w += 10;
  else if (w == 100) w = 60;
  Tezina(PregledOutfit ? &PregledOutfit->transform() : nullptr, w);
  Tezina(PregledTeloSaBlendShapeom ? &PregledTeloSaBlendShapeom->transform() : nullptr, w);
}

// --- Each frame -------------------------------------------------------------------

void KontrolaPregled::Update() {
  using engine::Input;
  Vector3 p = Input::mousePosition();
  // A press while blokirajKlik is set is not registered at all, so no tool can be picked up while
  // a result is playing.
  if (Input::GetMouseButtonDown(0) && !blokirajKlik) {
    PozicijaMisPocetna = p;
    // Both hits are remembered until the release, which compares them with what lies under the
    // pointer then.
    rez3dKamera = RaycastFunct3DCamera(p);
    rez2dKamera = RaycastFunct2DCamera(p);
    // The HUD wins over the 3D scene: a button covering a tool takes the press, and the tool does
    // not start.
    if (rez2dKamera) {
      ButtonAnimationHelper::AnimacijaDugmeta(rez2dKamera.get(), false);
    } else if (rez3dKamera) {
      const std::string& ime = rez3dKamera->name();
      // Starts a tool's drag when its collider was pressed and its step is due. The condition
      // pairs the tool's finished flag with korak, so a finished tool or one out of turn ignores
      // the press without a sound.
      auto pocni = [&](const char* kol, bool uslov, void (KontrolaPregled::*f)(Vector3)) {
        if (ime == kol && uslov) {
          Zvuk(0);
          (this->*f)(p);
        }
      };
      pocni("Pritisak_Kol", !boolZavrsenoMerenjePritiska && korak == 0, &KontrolaPregled::PoceoMerenjePritiska);
      pocni("Toplomer_Kol", !boolZavrsenoToplomer && korak == 1, &KontrolaPregled::PoceoToplomer);
      pocni("Gel_Kol", !boolZavrsenoTubaGel && korak == 4, &KontrolaPregled::PoceoTubaGel);
      pocni("GelParent_Kol", !boolPoceoRazmazivanjeGela && !boolZavrsenoRazmazivanjeGela && korak == 5,
            &KontrolaPregled::PoceoRazmazivanjeGela);
      pocni("Sonda_Kol", !boolZavrsenoSonda && korak == 6, &KontrolaPregled::PoceoSonda);
      pocni("Stetoskop_Kol", !boolZavrsenoStetoskop && korak == 2, &KontrolaPregled::PoceoStetoskop);
      // The vitamins are not dragged. The press only sets the flag, and a release anywhere then
      // runs ResetujVitamini.
      if (ime == "Vitamins_Kol" && !boolZavrsenoVitamini && korak == 7) boolPoceoVitamini = true;
    } else {
      // The press hit nothing, so the pointer is followed from the next frame on, while the
      // coroutine starts the follow animation only after a longer hold.
      drziPristisnuto = true;
      StartCoroutine("ProveriDrzanjePrsta", ProveriDrzanjePrsta());
    }
  } else if (Input::GetMouseButtonUp(0)) {
    PozicijaMisKrajnja = p;
    engine::GameObject* pusten2d = RaycastFunct2DCamera(p);
    engine::GameObject* pusten3d = RaycastFunct3DCamera(p);
    drziPristisnuto = false;
    // Stopping the coroutine keeps a short press from starting the follow animation after the
    // finger is up.
    StopCoroutine("ProveriDrzanjePrsta");
    // A running drag takes the release for itself and returns, so the same release cannot also
    // count as a tap on a button or a tool below.
    if (boolPoceoMerenjePritiska) return ResetujMerenjePritiska();
    if (boolPoceoToplomer) return ResetujToplomer();
    if (boolPoceoTubaGel) return ResetujTubaGel();
    if (boolPoceoRazmazivanjeGela) return ProveriRazmazivanjeGela();
    // The finished flag is checked as well, since the probe can complete in MrdajSondu while the
    // finger is still down.
    if (boolPoceoSonda && !boolZavrsenoSonda) return ResetujSondu();
    if (boolPoceoStetoskop) return ResetujStetoskop();
    if (boolPoceoVitamini) {
      Zvuk(0);
      return ResetujVitamini();
    }
    if (!blokirajKlik) {
      if (rez2dKamera) {
        engine::GameObject* pritisnut = rez2dKamera.get();
        // A tap counts only if press and release hit the same object, so sliding off a button
        // cancels it. The release animation plays either way.
        if (pusten2d == pritisnut) KlikNa2DObjekat(pritisnut->name());
        ButtonAnimationHelper::AnimacijaDugmeta(pritisnut, true);
      } else if (rez3dKamera && pusten3d == rez3dKamera.get()) {
        KlikNa3DObjekat(rez3dKamera->name());
      } else if (animacijePregled) {
        // Reached after a hold on empty space, or after a press on a 3D object that was let go
        // elsewhere; it ends the finger following.
        animacijePregled->PustiIdle();
      }
    }
  } else if (boolPoceoMerenjePritiska) {
    Prati(aparatZaPritisakZaMrdanje.get(), p);
  } else if (boolPoceoToplomer) {
    Prati(ToplomerZaMrdanje.get(), p);
  } else if (boolPoceoTubaGel) {
    Prati(GelZaMrdanje.get(), p);
  } else if (boolPoceoRazmazivanjeGela) {
    RazmazujGel(p);
  } else if (boolPoceoSonda) {
    MrdajSondu(p);
  } else if (boolPoceoStetoskop) {
    Prati(StetoskopZaMrdanje.get(), p);
  } else if (boolPoceoVitamini) {
  } else if (drziPristisnuto) {
    // The offset from the mouth is scaled so that 1.5 world units give 1: a pointer 0.75 to the
    // right of the mouth sends 0.5.
    if (animacijePregled && pozicijaUsta) {
      Vector3 w = Svet(p), m = pozicijaUsta->transform().position();
      animacijePregled->PratiPrstVod((w.x - m.x) / 1.5f);
      animacijePregled->PratiPrstUsp((w.y - m.y) / 1.5f);
    }
  } else if (!blokirajKlik && Sada() > vremeKlika + 2 && !JelAktivnaNekaRuka() && korak <= 7) {
    // Indexed by korak, so the order must follow the step numbers: korak 3 is the tape and gives
    // Ruka::Metar.
    static constexpr Ruka kRukaKoraka[] = {Ruka::Pritisak, Ruka::Toplomer, Ruka::Stetoskop, Ruka::Metar,
                                           Ruka::GelTuba,  Ruka::Gel,      Ruka::Sonda,     Ruka::Vitamini};
    AktivirajRuku(static_cast<int>(kRukaKoraka[std::clamp(korak, 0, 7)]));
  }

  // The up key walks testInt through 0 to 9 and wraps to 0, playing one animation per value; 0, 1
  // and 2 give the idle.
  if (Input::GetKeyUp("up")) {
    testInt = testInt >= 9 ? 0 : testInt + 1;
    if (auto* a = animacijePregled.get()) {
      switch (testInt) {
        case 3: a->PijeVitamine(); break;
        case 4: a->MeriTemperaturu(); break;
        case 5: a->GledaUMonitor(); break;
        case 6: a->MeriPritisak(); break;
        case 7: a->StaviGelPocetak(); break;
        case 8: case 9: a->PustiAnimaciju(testInt); break;
        default: a->PustiIdle();
      }
    }
  }
}

// Turns a press on empty space into a hold after 0.3 seconds. The flag is read again after the
// wait in case the finger was lifted meanwhile.
Routine KontrolaPregled::ProveriDrzanjePrsta() {
  co_await engine::WaitForSeconds{0.3f};
  if (!drziPristisnuto) co_return;
  Log::Debug("zove prelazak u dzveranje unaokolo");
  if (animacijePregled) animacijePregled->PustiAnimPracenjePrsta();
}

// --- Taps ---------------------------------------------------------------------------

void KontrolaPregled::KlikNa3DObjekat(const std::string& imeObjekta) {
  if (shopCeo && shopCeo->activeSelf()) return;
  vremeKlika = Sada();
  if (imeObjekta == "Metar_Kol" && korak == 3) IzmeriStomak();
}

// Handles the HUD buttons and closes the dialogs. Each result dialog pays its coin slot, hides
// itself and shows the next hand, and the time stamped here also delays the idle hint in Update by
// two seconds.
void KontrolaPregled::KlikNa2DObjekat(const std::string& imeObjekta) {
  if (shopCeo && shopCeo->activeSelf()) return;
  vremeKlika = Sada();
  // A dialog answers to its own name or to that name with "Kol" added, so both "DialogTut1" and
  // "DialogTut1Kol" close the first one.
  auto je = [&](const char* ime) { return imeObjekta == ime || imeObjekta == std::string(ime) + "Kol"; };
  auto sakrij = [&](engine::Ref<engine::GameObject>& d) { Prikazi(d, false); };
  auto ruka = [&](Ruka r) { AktivirajRuku(static_cast<int>(r)); };
  if (imeObjekta == "CloseDugme") {
    Zvuk(0);
    Prikazi(Loader, true);
  } else if (imeObjekta == "CoinsHolderDugme") {
    Zvuk(0);
    Prikazi(shopCeo, true);
  } else if (je("DialogTut1")) {
    sakrij(tutDialog1);
    ruka(Ruka::Pritisak);
  } else if (je("DialogPoslePritiska")) {
    Log::Debug("Dodaj Novcice 1");
    DodajCoins(0);
    sakrij(DialogPoslePritiska);
    ruka(Ruka::Toplomer);
  } else if (je("DialogPosleToplomera")) {
    Log::Debug("Dodaj Novcice 2");
    DodajCoins(1);
    sakrij(DialogPosleToplomera);
    // The same limit as the padlock: from level 6 the stethoscope comes next, below that the tape.
    ruka(K::level > 5 ? Ruka::Stetoskop : Ruka::Metar);
  } else if (je("DialogTut2")) {
    sakrij(tutDialog2);
    ruka(Ruka::Stetoskop);
  } else if (je("DialogPosleStetoskopa")) {
    Log::Debug("Dodaj Novcice 3");
    DodajCoins(2);
    sakrij(DialogPosleStetoskopa);
    // Only this tutorial brings up the tape hand after 1.5 seconds; otherwise the idle hint shows
    // it once two seconds have passed.
    if (tutorialOd6Do10Nivoa) StartCoroutine("UpaliRukuMetarPosle", UpaliRukuMetarPosle(1.5f));
  } else if (je("DialogPosleMetra")) {
    Log::Debug("Dodaj Novcice 4");
    DodajCoins(3);
    sakrij(DialogPosleMetra);
    // From level 10 the ultrasound part begins with the gel tube; below that the tape leads
    // straight to the vitamins.
    ruka(K::level > 9 ? Ruka::GelTuba : Ruka::Vitamini);
  } else if (je("DialogTut3")) {
    sakrij(tutDialog3);
    ruka(Ruka::GelTuba);
  } else if (je("DialogPosleUltrazvuka")) {
    Log::Debug("Dodaj Novcice 5");
    DodajCoins(4);
    sakrij(DialogPosleUltrazvuka);
  } else if (je("DialogPreVitamina")) {
    sakrij(DialogPreVitamina);
    ruka(Ruka::Vitamini);
  } else if (je("DialogPosleVitamina")) {
    sakrij(DialogPosleVitamina);
    ruka(Ruka::Kraj);
    // The tutorial is saved as done here, at the very end of the visit. Only the first flag found
    // set is written.
    if (tutorialDo6Nivoa) Kljuc::TutorialPregledTrudnica1.Set("aaa");
    else if (tutorialOd6Do10Nivoa) Kljuc::TutorialPregledTrudnica2.Set("aaa");
    else if (tutorialOd10Nivoa) Kljuc::TutorialPregledTrudnica3.Set("aaa");
  } else if (je("DialogKrajTutoriala")) {
    Log::Debug("Dodaj Dijamant za kraj");
    sakrij(DialogKrajTutoriala);
    ruka(Ruka::Kraj);
  }
}

// --- Hands and coins --------------------------------------------------------------------

void KontrolaPregled::DeaktivirajSveRuke() {
  for (auto& r : ruke)
    if (r) r->SetActive(false);
}

// Hides all hands before showing one, so no two are up together through this method. An index
// outside the list, or an empty slot, leaves them all hidden.
void KontrolaPregled::AktivirajRuku(int index) {
  DeaktivirajSveRuke();
  if (index >= 0 && index < static_cast<int>(ruke.size()) && ruke[static_cast<size_t>(index)])
    ruke[static_cast<size_t>(index)]->SetActive(true);
}

// Accepts 0 to 8 and ignores the rest, leaving the current hand up, whereas AktivirajRuku would
// hide it.
void KontrolaPregled::UpaliRuku(int kojaRuka) {
  if (kojaRuka >= 0 && kojaRuka <= 8) AktivirajRuku(kojaRuka);
}

// Open dialogs count as well as hands, so the idle hint never points at a tool while a message is
// waiting to be closed.
bool KontrolaPregled::JelAktivnaNekaRuka() const {
  for (auto& r : ruke)
    if (r && r->activeSelf()) return true;
  for (auto* d : {&tutDialog1, &DialogPoslePritiska, &DialogPosleToplomera, &tutDialog2, &DialogPosleStetoskopa,
                  &DialogPosleMetra, &tutDialog3, &DialogPosleUltrazvuka, &DialogPreVitamina, &DialogPosleVitamina,
                  &DialogKrajTutoriala})
    if (*d && (*d)->activeSelf()) return true;
  return false;
}

// Stops the earlier routine first, so a second call within its 0.4 second wait replaces the payout
// still pending.
void KontrolaPregled::DodajCoins(int index) {
  StopCoroutine("DodajeNovcice");
  StartCoroutine("DodajeNovcice", DodajeNovcice(index));
}

Routine KontrolaPregled::DodajeNovcice(int index) {
  co_await engine::WaitForSeconds{0.4f};
  // Pays only for an index inside the list with a positive amount; otherwise neither the effect
  // nor the counter is touched.
  if (index >= 0 && index < static_cast<int>(kolicineNovcica.size()) && kolicineNovcica[static_cast<size_t>(index)] > 0) {
    if (novcicEfekat) {
      novcicEfekat->SetActive(true);
      // The effect's first child is switched on separately, since activating a parent does not
      // activate a child that was itself turned off.
      if (novcicEfekat->transform().childCount() > 0) novcicEfekat->transform().GetChild(0)->gameObject().SetActive(true);
    }
    // The reference set in the scene comes first, with the shared instance as fallback.
    CoinsKontroler* c = kontrolaNovcica ? kontrolaNovcica.get() : CoinsKontroler::instance.get();
    if (c) c->PovecajBrojKoina(kolicineNovcica[static_cast<size_t>(index)]);
  } else {
    Log::Debug("nije odogovarajuci index ili je 0 koina");
  }
}

// Shared body of the delayed hands. The two callers below are plain functions that hand back this
// routine, so they add no wait of their own.
Routine KontrolaPregled::RukaPosle(Ruka r, float posle) {
  co_await engine::WaitForSeconds{posle};
  AktivirajRuku(static_cast<int>(r));
}

Routine KontrolaPregled::UpaliRukuMetarPosle(float latency) { return RukaPosle(Ruka::Metar, latency); }
Routine KontrolaPregled::UpaliRukuToplomerPosle(float latency) { return RukaPosle(Ruka::Toplomer, latency); }

Routine KontrolaPregled::UpaliDialogPreVitamina(float latency) {
  co_await engine::WaitForSeconds{latency};
  Zvuk(15);
  Prikazi(DialogPreVitamina, true);
}

Routine KontrolaPregled::UpaliKrajTutoriala() {
  co_await engine::WaitForSeconds{2};
  Zvuk(15);
  Prikazi(DialogKrajTutoriala, true);
}

// --- The drag family -------------------------------------------------------------------

bool KontrolaPregled::PoceoPrevlacenje(engine::GameObject* polica, engine::GameObject* kopija,
                                       engine::GameObject* naMacki, bool& poceo, Vector3& poz,
                                       engine::Quaternion& rot, Vector3 p) {
  DeaktivirajSveRuke();
  if (!kopija) return false;
  Vector3 w = Svet(p), c = kopija->transform().position();
  // Keeps the offset between pointer and copy so the tool does not jump to the pointer. Grabbed at
  // x 2.0 with the copy at 1.5, the offset is 0.5, and a pointer at 3.0 then puts the copy at 2.5.
  razlika = {w.x - c.x, w.y - c.y, 0};
  poceo = true;
  if (polica) polica->SetActive(false);
  poz = kopija->transform().localPosition();
  rot = kopija->transform().localRotation();
  kopija->SetActive(true);
  if (naMacki) naMacki->SetActive(true);
  return true;
}

// Moves the copy with the pointer, keeping the grab offset and holding z at 0.
void KontrolaPregled::Prati(engine::GameObject* kopija, Vector3 p) const {
  if (!kopija) return;
  Vector3 w = Svet(p);
  kopija->transform().setPosition({w.x - razlika.x, w.y - razlika.y, 0});
}

// Ends a drag and tells whether the copy was dropped within 1 unit of the target. The shelf object
// returns and the copy is reset on a miss as well as on a hit, so the next drag starts from the
// same pose.
bool KontrolaPregled::Spusti(engine::GameObject* polica, engine::GameObject* kopija, engine::GameObject* cilj,
                             bool& poceo, Vector3 poz, engine::Quaternion rot) {
  poceo = false;
  // Measured before the copy is moved back, or the test would use its resting place. It takes the
  // copy's position, not the pointer's.
  bool pogodak = kopija && cilj && Ravno(kopija->transform().position(), cilj->transform().position()) < 1.0f;
  if (polica) polica->SetActive(true);
  if (kopija) {
    kopija->transform().setLocalPosition(poz);
    kopija->transform().setLocalRotation(rot);
    kopija->SetActive(false);
  }
  return pogodak;
}

void KontrolaPregled::PoceoMerenjePritiska(Vector3 p) {
  if (!PoceoPrevlacenje(aparatZaPritisakPolica.get(), aparatZaPritisakZaMrdanje.get(), aparatZaPritisakPozicija.get(),
                        boolPoceoMerenjePritiska, pocPozAparatZaPritisak, pocRotAparatZaPritisak, p))
    return;
  // Child 1 is turned to 127.5 degrees while the tool is dragged and to 3.7 once it is dropped on
  // target.
  if (aparatZaPritisakPozicija && aparatZaPritisakPozicija->transform().childCount() > 1)
    aparatZaPritisakPozicija->transform().GetChild(1)->setLocalEulerAngles({0, 127.5f, 0});
}

void KontrolaPregled::PoceoToplomer(Vector3 p) {
  PoceoPrevlacenje(ToplomerPolica.get(), ToplomerZaMrdanje.get(), ToplomerPozicija.get(), boolPoceoToplomer,
                   pocPozToplomer, pocRotToplomer, p);
}

void KontrolaPregled::PoceoTubaGel(Vector3 p) {
  // Fits the gel to the belly before the tube is used. A belly weight of 80 gives set 40, and 40 /
  // 20 picks row 2, whose three vectors are position, rotation and scale. The rows must stay in
  // the order of the set numbers.
  if (GelNaTeluParent) {
    int set = SetGela(K::BellyBlendShapeWeight);
    const Vector3* v[][3] = {{&pozicijaGela0, &rotacijaGela0, &skalaGela0},     {&pozicijaGela20, &rotacijaGela20, &skalaGela20},
                             {&pozicijaGela40, &rotacijaGela40, &skalaGela40},  {&pozicijaGela60, &rotacijaGela60, &skalaGela60},
                             {&pozicijaGela80, &rotacijaGela80, &skalaGela80},  {&pozicijaGela100, &rotacijaGela100, &skalaGela100}};
    auto& s = v[set / 20];
    engine::Transform& t = GelNaTeluParent->transform();
    t.setLocalPosition(*s[0]);
    t.setLocalEulerAngles(*s[1]);
    t.setLocalScale(*s[2]);
  }
  PoceoPrevlacenje(GelPolica.get(), GelZaMrdanje.get(), GelPozicija.get(), boolPoceoTubaGel, pocPozGel, pocRotGel, p);
}

void KontrolaPregled::PoceoStetoskop(Vector3 p) {
  if (!PoceoPrevlacenje(StetoskopPolica.get(), StetoskopZaMrdanje.get(), StetoskopPozicija.get(), boolPoceoStetoskop,
                        pocPozStetoskop, pocRotStetoskop, p))
    return;
  // The heart sound is delayed and is started at pick-up, not at the drop.
  if (kojiZvuk) kojiZvuk->PustiZvukSaKasnjenjemFunkcija(12, 1);
}

void KontrolaPregled::PoceoSonda(Vector3 p) {
  PoceoPrevlacenje(SondaPolica.get(), SondaZaMrdanje.get(), SondaPozicija.get(), boolPoceoSonda, pocPozSonda,
                   pocRotSonda, p);
}

// Judges the drop. On a hit the finished flag and korak change at once, while blokirajKlik keeps
// the next tool locked until the coroutine is done. On a miss the preview is hidden and, in the
// first tutorial, the hand comes back.
void KontrolaPregled::ResetujMerenjePritiska() {
  if (Spusti(aparatZaPritisakPolica.get(), aparatZaPritisakZaMrdanje.get(), hudCamPozicijaAparatZaPritisak.get(),
             boolPoceoMerenjePritiska, pocPozAparatZaPritisak, pocRotAparatZaPritisak)) {
    blokirajKlik = true;
    Prikazi(animacijaAparatPritisak, true);
    if (animacijePregled) animacijePregled->MeriPritisak();
    Param(aparatZaPritisakPozicija.get(), false);
    if (aparatZaPritisakPozicija && aparatZaPritisakPozicija->transform().childCount() > 1)
      aparatZaPritisakPozicija->transform().GetChild(1)->setLocalEulerAngles({0, 3.7f, 0});
    boolZavrsenoMerenjePritiska = true;
    korak = 1;
    BarNa(true, Place::pritisak);
    StartCoroutine("CekajPaOmoguciklikPritisak", CekajPaOmoguciklikPritisak(2.3f));
  } else {
    Prikazi(aparatZaPritisakPozicija, false);
    if (tutorialDo6Nivoa) AktivirajRuku(static_cast<int>(Ruka::Pritisak));
  }
}

// Runs in two parts: 2.3 seconds, then child 1 is hidden, then 7 more before the dialog. Input is
// blocked for about 9.3 seconds in all. The tool then changes from the preview object to the one
// on the model.
Routine KontrolaPregled::CekajPaOmoguciklikPritisak(float vreme) {
  co_await engine::WaitForSeconds{vreme};
  if (aparatZaPritisakPozicija && aparatZaPritisakPozicija->transform().childCount() > 1)
    aparatZaPritisakPozicija->transform().GetChild(1)->gameObject().SetActive(false);
  co_await engine::WaitForSeconds{7};
  Prikazi(animacijaAparatPritisak, false);
  Zvuk(15);
  Prikazi(DialogPoslePritiska, true);
  BarNa(false, Place::pritisak);
  Prikazi(aparatZaPritisakNaModelu, true);
  Prikazi(aparatZaPritisakPozicija, false);
  blokirajKlik = false;
  Dogadjaj("examroom_izmerio_pritisak");
}

void KontrolaPregled::ResetujToplomer() {
  if (Spusti(ToplomerPolica.get(), ToplomerZaMrdanje.get(), hudCamPozicijaToplomer.get(), boolPoceoToplomer,
             pocPozToplomer, pocRotToplomer)) {
    blokirajKlik = true;
    Prikazi(toplomerAnim, true);
    Zvuk(13);
    if (animacijePregled) animacijePregled->MeriTemperaturu();
    Param(ToplomerPozicija.get(), false);
    boolZavrsenoToplomer = true;
    // The next step is worked out rather than fixed, because it depends on the level and on
    // whether the first tutorial is running.
    korak = KorakPosleToplomera(K::level, tutorialDo6Nivoa);
    BarNa(true, Place::temperatura);
    StartCoroutine("CekajPaOmoguciklikToplomer", CekajPaOmoguciklikToplomer(1.3f));
  } else {
    Prikazi(ToplomerPozicija, false);
    if (tutorialDo6Nivoa) AktivirajRuku(static_cast<int>(Ruka::Toplomer));
  }
}

// The two waits add up to about 6.3 seconds before the dialog appears and input is free again.
Routine KontrolaPregled::CekajPaOmoguciklikToplomer(float vreme) {
  co_await engine::WaitForSeconds{vreme};
  co_await engine::WaitForSeconds{5};
  Prikazi(toplomerAnim, false);
  Zvuk(15);
  Prikazi(DialogPosleToplomera, true);
  Prikazi(ToplomerNaModelu, true);
  Prikazi(ToplomerPozicija, false);
  blokirajKlik = false;
  Dogadjaj("examroom_toplomer");
  BarNa(false, Place::temperatura);
}

// Same pattern as the pressure drop, but the hand after a miss belongs to the second tutorial, the
// one that introduces this tool.
void KontrolaPregled::ResetujStetoskop() {
  if (Spusti(StetoskopPolica.get(), StetoskopZaMrdanje.get(), hudCamPozicijaStetoskop.get(), boolPoceoStetoskop,
             pocPozStetoskop, pocRotStetoskop)) {
    blokirajKlik = true;
    Prikazi(srceAnimacija, true);
    Param(StetoskopPozicija.get(), false);
    boolZavrsenoStetoskop = true;
    korak = 3;
    BarNa(true, Place::slusalice);
    StartCoroutine("CekajPaOmoguciklikStetoskop", CekajPaOmoguciklikStetoskop(3.8f));
  } else {
    Prikazi(StetoskopPozicija, false);
    if (tutorialOd6Do10Nivoa) AktivirajRuku(static_cast<int>(Ruka::Stetoskop));
  }
}

Routine KontrolaPregled::CekajPaOmoguciklikStetoskop(float vreme) {
  co_await engine::WaitForSeconds{vreme};
  Prikazi(srceAnimacija, false);
  Zvuk(15);
  Prikazi(DialogPosleStetoskopa, true);
  Prikazi(StetoskopPozicija, false);
  blokirajKlik = false;
  BarNa(false, Place::slusalice);
  Dogadjaj("examroom_stetoskop");
}

// The tube has no loader bar and leads to no dialog; korak 5 opens the rubbing as soon as the
// coroutine unblocks input.
void KontrolaPregled::ResetujTubaGel() {
  if (Spusti(GelPolica.get(), GelZaMrdanje.get(), hudCamPozicijaGel.get(), boolPoceoTubaGel, pocPozGel, pocRotGel)) {
    blokirajKlik = true;
    Param(GelPozicija.get(), false);
    boolZavrsenoTubaGel = true;
    korak = 5;
    StartCoroutine("CekajPaOmoguciklikTubaGel", CekajPaOmoguciklikTubaGel(1.3f));
  } else {
    Prikazi(GelPozicija, false);
    if (tutorialOd10Nivoa) AktivirajRuku(static_cast<int>(Ruka::GelTuba));
  }
}

Routine KontrolaPregled::CekajPaOmoguciklikTubaGel(float vreme) {
  if (animacijePregled) animacijePregled->StaviGelPocetak();
  // The gel is shown on the body before the wait, so it is already there while the tube animation
  // plays.
  Prikazi(GelNaTeluParent, true);
  co_await engine::WaitForSeconds{vreme};
  if (tutorialOd10Nivoa) AktivirajRuku(static_cast<int>(Ruka::Gel));
  Prikazi(GelPozicija, false);
  blokirajKlik = false;
}

// --- The tape measure -------------------------------------------------------------------

void KontrolaPregled::IzmeriStomak() {
  DeaktivirajSveRuke();
  boolPoceoMetar = true;
  Prikazi(MetarPolica, false);
  Prikazi(MetarPozicija, true);
  blokirajKlik = true;
  StartCoroutine("MerenjeStomaka", MerenjeStomaka());
  if (kojiZvuk) {
    kojiZvuk->PustiZvukSaKasnjenjemFunkcija(8, 0.1f);
    kojiZvuk->PustiZvukSaKasnjenjemFunkcija(8, 1.1f);
  }
}

Routine KontrolaPregled::MerenjeStomaka() {
  BarNa(true, Place::metar);
  co_await engine::WaitForSeconds{2};
  Zvuk(15);
  Prikazi(DialogPosleMetra, true);
  boolPoceoMetar = false;
  boolZavrsenoMetar = true;
  // The level decides whether the ultrasound part follows the tape.
  korak = KorakPosleMetra(K::level);
  Prikazi(MetarPolica, true);
  Prikazi(MetarPozicija, false);
  blokirajKlik = false;
  BarNa(false, Place::metar);
  Dogadjaj("examroom_metar");
}

// --- The gel rubbing --------------------------------------------------------------------

namespace {
// The mesh that spreads is the first child of the gel parent; null when the parent is unset or has
// no children.
engine::GameObject* GelMesh(const engine::Ref<engine::GameObject>& gel) {
  if (!gel || gel->transform().childCount() == 0) return nullptr;
  return &gel->transform().GetChild(0)->gameObject();
}
void GelTezina(engine::GameObject* m, float w) {
  if (m) Tezina(&m->transform(), w);
}
}  // namespace

void KontrolaPregled::PoceoRazmazivanjeGela(Vector3 p) {
  DeaktivirajSveRuke();
  // The animator is switched off before weight and scale are set by hand, so its clip cannot write
  // over them while the gel is rubbed.
  if (GelNaTeluParent)
    if (auto* a = GelNaTeluParent->GetComponent<engine::Animator>()) a->setEnabled(false);
  if (engine::GameObject* m = GelMesh(GelNaTeluParent)) {
    GelTezina(m, 0);
    m->transform().setLocalScale({1, 1, 1});
  }
  pocetnaPozicijaKlikaNaGel = Svet(p);
  boolPoceoRazmazivanjeGela = true;
}

// Adds the distance rubbed since the last frame to blend shape 0. In the first drag the first call
// measures from the press point and later ones from the previous position. The total is kept
// between drags, so lifting the finger loses no progress.
void KontrolaPregled::RazmazujGel(Vector3 p) {
  if (setovaoPrethodnuPozicijuKlika) pocetnaPozicijaKlikaNaGel = trenutnaPozicijaKlika;
  else setovaoPrethodnuPozicijuKlika = true;
  trenutnaPozicijaKlika = Svet(p);
  // Movement is capped at 0.03 units a frame, so a fast swipe adds at most 50 * 0.03 = 1.5.
  // Starting from 0, passing 95 takes at least 64 frames (64 * 1.5 = 96), however quickly the
  // player rubs.
  float korakGela = std::min((trenutnaPozicijaKlika - pocetnaPozicijaKlikaNaGel).magnitude(), 0.03f);
  vrednostZaBShape0 = std::min(vrednostZaBShape0 + 50 * korakGela, 100.0f);
  if (auto* b = Bar()) b->SetLoaderPercentage(vrednostZaBShape0 / 100);
  GelTezina(GelMesh(GelNaTeluParent), vrednostZaBShape0);
  // Done a little before 100, after which the shape is snapped to full. Setting korak to 6 opens
  // the probe directly, with no wait.
  if (vrednostZaBShape0 > 95) {
    if (auto* b = Bar()) b->SetLoaderPercentage(1.01f);
    GelTezina(GelMesh(GelNaTeluParent), 100);
    // Finished: no dialog and no coins for the gel.
    if (animacijePregled) animacijePregled->PustiAnimaciju(9);
    boolPoceoRazmazivanjeGela = false;
    boolZavrsenoRazmazivanjeGela = true;
    korak = 6;
  }
}

void KontrolaPregled::ProveriRazmazivanjeGela() {
  StartCoroutine("ProveriRazmazivanjeGelaTut", ProveriRazmazivanjeGelaTut());
}

Routine KontrolaPregled::ProveriRazmazivanjeGelaTut() {
  co_await engine::WaitForSeconds{0.2f};
  // The flag is read after the wait, so a rub completed within those 0.2 seconds points to the
  // probe and not back to the gel.
  if (tutorialOd10Nivoa) AktivirajRuku(static_cast<int>(boolZavrsenoRazmazivanjeGela ? Ruka::Sonda : Ruka::Gel));
}

// --- The ultrasound probe ---------------------------------------------------------------

void KontrolaPregled::MrdajSondu(Vector3 p) {
  engine::GameObject* kopija = SondaZaMrdanje.get();
  if (!kopija || !hudCamPozicijaSonda) return;
  Prati(kopija, p);
  Vector3 c = kopija->transform().position(), t = hudCamPozicijaSonda->transform().position();
  // The angle from probe to target, in degrees, plus a quarter turn for how the copy is drawn. A
  // target straight to the right gives 0 and so a rotation of 90.
  float ugao = std::atan2(t.y - c.y, t.x - c.x) * 57.29578f;
  kopija->transform().setEulerAngles({0, 0, ugao + 90});
  float d = Ravno(c, t);
  bool uZoni = _vremeUlaskaUZonuSonda != 0;
  WaitLoaderPregled* bar = Bar();
  // Entering needs less than 0.9 units but leaving needs more than 1.8, so a small tremble at the
  // edge does not switch the sound and loader on and off.
  if (d < 0.9f && !uZoni) {
    // The loader is started fresh only when no time has been counted; a return to the zone resumes
    // it.
    if (_vremeProvedenoUZoniSondaSaldo < 0.01f) BarNa(true, Place::ultrazvuk);
    else if (bar) bar->ResumeLoader();
    if (kojiZvuk) kojiZvuk->PustiZvuk(14);
    Prikazi(SondaPozicija, false);
    _vremeUlaskaUZonuSonda = Sada();
  } else if (d < 1.8f && uZoni) {
    if (bar) bar->ResumeLoader();
    // Time of this stay plus the earlier ones: 1.5 seconds before leaving and 2.6 after coming
    // back make 4.1, which is enough.
    _vremeProvedenoUZoniSondaSaldo = Sada() - _vremeUlaskaUZonuSonda + _vremeProvedenoUZoniSondaPom;
    if (_vremeProvedenoUZoniSondaSaldo > 4) {
      if (kojiZvuk) kojiZvuk->ZaustaviJedanZvuk(14);
      blokirajKlik = true;
      // Must be set before ResetujSondu below, which would otherwise show the probe hand again in
      // the third tutorial.
      boolZavrsenoSonda = true;
      StartCoroutine("CekajPaOmoguciklikSonda", CekajPaOmoguciklikSonda(3.3f));
      Prikazi(slikaMonitor, true);
      ResetujSondu();
      if (animacijePregled) animacijePregled->GledaUMonitor();
      BarNa(false, Place::ultrazvuk);
    }
  } else if (d > 1.8f && uZoni) {
    if (bar) bar->PauseLoader();
    if (kojiZvuk) kojiZvuk->ZaustaviJedanZvuk(14);
    Prikazi(SondaPozicija, true);
    // Banks the finished stay before the entry time goes back to 0; in the other order it would
    // add the whole clock time.
    _vremeProvedenoUZoniSondaPom += Sada() - _vremeUlaskaUZonuSonda;
    _vremeUlaskaUZonuSonda = 0;
  }
}

// Puts the probe away after a release or on completion. A stay still running is banked first, so a
// player who lets go inside the zone continues from the same total next time.
void KontrolaPregled::ResetujSondu() {
  boolPoceoSonda = false;
  if (auto* b = Bar()) b->PauseLoader();
  if (_vremeUlaskaUZonuSonda != 0) _vremeProvedenoUZoniSondaPom += Sada() - _vremeUlaskaUZonuSonda;
  _vremeUlaskaUZonuSonda = 0;
  Prikazi(SondaPozicija, false);
  Prikazi(SondaPolica, true);
  if (SondaZaMrdanje) {
    SondaZaMrdanje->transform().setLocalPosition(pocPozSonda);
    SondaZaMrdanje->transform().setLocalRotation(pocRotSonda);
    SondaZaMrdanje->SetActive(false);
  }
  if (tutorialOd10Nivoa && !boolZavrsenoSonda) AktivirajRuku(static_cast<int>(Ruka::Sonda));
}

Routine KontrolaPregled::CekajPaOmoguciklikSonda(float vreme) {
  co_await engine::WaitForSeconds{vreme};
  Zvuk(15);
  Prikazi(DialogPosleUltrazvuka, true);
  // The step advances only here, 3.3 seconds after completion; until then the finished flag and
  // blokirajKlik keep the probe from starting again.
  korak = 7;
  Prikazi(GelNaTeluParent, false);
  // Clears all three time fields, so a later probe run would begin from nothing.
  _vremeUlaskaUZonuSonda = _vremeProvedenoUZoniSondaPom = _vremeProvedenoUZoniSondaSaldo = 0;
  Prikazi(SondaPozicija, false);
  blokirajKlik = false;
  Dogadjaj("examroom_ultrazvuk");
}

// --- The vitamins -----------------------------------------------------------------------

void KontrolaPregled::ResetujVitamini() {
  DeaktivirajSveRuke();
  boolPoceoVitamini = false;
  blokirajKlik = true;
  Prikazi(VitaminiPozicija, true);
  Param(VitaminiPozicija.get(), false);
  StartCoroutine("CekajPaOmoguciklikVitamini", CekajPaOmoguciklikVitamini(1.0f));
  boolZavrsenoVitamini = true;
  BarNa(true, Place::x);
}

// One second for the bottle and one for the tablet, then the dialog. The achievement and this
// level's completion key are set here, before the dialog is closed.
Routine KontrolaPregled::CekajPaOmoguciklikVitamini(float vreme) {
  co_await engine::WaitForSeconds{vreme};
  BarNa(false, Place::x);
  Prikazi(tabletaVitamin, true);
  if (animacijePregled) animacijePregled->PijeVitamine();
  co_await engine::WaitForSeconds{1};
  Prikazi(tabletaVitamin, false);
  Zvuk(15);
  Prikazi(DialogPosleVitamina, true);
  // Step 8 lies past the last hint, so Update shows no more hands by itself.
  korak = 8;
  Prikazi(VitaminiPozicija, false);
  blokirajKlik = false;
  if (AchievementsNew::instance) AchievementsNew::instance->VitaminsTaken();
  Kljuc::Ordinacija(Nivo()).Set("bila");
  Dogadjaj("examroom_vitamini");
}

// Registers the scene references, shared state and callable methods by name. Run-time data such as
// the finished flags, the saved tool poses and the probe times is left out of the list.
ENGINE_CLASS(KontrolaPregled, engine::Component)
    .Field(ENGINE_FIELD(KontrolaPregled, animacijePregled))
    .Field(ENGINE_FIELD(KontrolaPregled, kontrolaNovcica))
    .Field(ENGINE_FIELD(KontrolaPregled, kojiZvuk))
    .Field(ENGINE_FIELD(KontrolaPregled, HudCamera))
    .Field(ENGINE_FIELD(KontrolaPregled, Main3DCamera))
    .Field(ENGINE_FIELD(KontrolaPregled, PregledOutfit))
    .Field(ENGINE_FIELD(KontrolaPregled, PregledTeloSaBlendShapeom))
    .Field(ENGINE_FIELD(KontrolaPregled, korak))
    .Field(ENGINE_FIELD(KontrolaPregled, blokirajKlik))
    .Field(ENGINE_FIELD(KontrolaPregled, ruke))
    .Field(ENGINE_FIELD(KontrolaPregled, tutDialog1))
    .Field(ENGINE_FIELD(KontrolaPregled, DialogPoslePritiska))
    .Field(ENGINE_FIELD(KontrolaPregled, DialogPosleToplomera))
    .Field(ENGINE_FIELD(KontrolaPregled, tutDialog2))
    .Field(ENGINE_FIELD(KontrolaPregled, DialogPosleStetoskopa))
    .Field(ENGINE_FIELD(KontrolaPregled, DialogPosleMetra))
    .Field(ENGINE_FIELD(KontrolaPregled, tutDialog3))
    .Field(ENGINE_FIELD(KontrolaPregled, DialogPosleUltrazvuka))
    .Field(ENGINE_FIELD(KontrolaPregled, DialogPreVitamina))
    .Field(ENGINE_FIELD(KontrolaPregled, DialogPosleVitamina))
    .Field(ENGINE_FIELD(KontrolaPregled, DialogKrajTutoriala))
    .Field(ENGINE_FIELD(KontrolaPregled, tutorialDo6Nivoa))
    .Field(ENGINE_FIELD(KontrolaPregled, tutorialOd6Do10Nivoa))
    .Field(ENGINE_FIELD(KontrolaPregled, tutorialOd10Nivoa))
    .Field(ENGINE_FIELD(KontrolaPregled, aparatZaPritisakPozicija))
    .Field(ENGINE_FIELD(KontrolaPregled, aparatZaPritisakPolica))
    .Field(ENGINE_FIELD(KontrolaPregled, aparatZaPritisakZaMrdanje))
    .Field(ENGINE_FIELD(KontrolaPregled, hudCamPozicijaAparatZaPritisak))
    .Field(ENGINE_FIELD(KontrolaPregled, aparatZaPritisakNaModelu))
    .Field(ENGINE_FIELD(KontrolaPregled, animacijaAparatPritisak))
    .Field(ENGINE_FIELD(KontrolaPregled, ToplomerPozicija))
    .Field(ENGINE_FIELD(KontrolaPregled, ToplomerPolica))
    .Field(ENGINE_FIELD(KontrolaPregled, ToplomerZaMrdanje))
    .Field(ENGINE_FIELD(KontrolaPregled, hudCamPozicijaToplomer))
    .Field(ENGINE_FIELD(KontrolaPregled, ToplomerNaModelu))
    .Field(ENGINE_FIELD(KontrolaPregled, toplomerAnim))
    .Field(ENGINE_FIELD(KontrolaPregled, katanacNaUltrazvukOtkljucavaSeNaLvl10))
    .Field(ENGINE_FIELD(KontrolaPregled, GelPozicija))
    .Field(ENGINE_FIELD(KontrolaPregled, GelPolica))
    .Field(ENGINE_FIELD(KontrolaPregled, GelZaMrdanje))
    .Field(ENGINE_FIELD(KontrolaPregled, hudCamPozicijaGel))
    .Field(ENGINE_FIELD(KontrolaPregled, GelNaTeluParent))
    .Field(ENGINE_FIELD(KontrolaPregled, SondaPozicija))
    .Field(ENGINE_FIELD(KontrolaPregled, SondaPolica))
    .Field(ENGINE_FIELD(KontrolaPregled, SondaZaMrdanje))
    .Field(ENGINE_FIELD(KontrolaPregled, hudCamPozicijaSonda))
    .Field(ENGINE_FIELD(KontrolaPregled, slikaMonitor))
    .Field(ENGINE_FIELD(KontrolaPregled, MetarPozicija))
    .Field(ENGINE_FIELD(KontrolaPregled, MetarPolica))
    .Field(ENGINE_FIELD(KontrolaPregled, katanacNaStetoskopOtkljucavaSeNaLvl6))
    .Field(ENGINE_FIELD(KontrolaPregled, StetoskopPozicija))
    .Field(ENGINE_FIELD(KontrolaPregled, StetoskopPolica))
    .Field(ENGINE_FIELD(KontrolaPregled, StetoskopZaMrdanje))
    .Field(ENGINE_FIELD(KontrolaPregled, hudCamPozicijaStetoskop))
    .Field(ENGINE_FIELD(KontrolaPregled, srceAnimacija))
    .Field(ENGINE_FIELD(KontrolaPregled, VitaminiPozicija))
    .Field(ENGINE_FIELD(KontrolaPregled, VitaminiPolica))
    .Field(ENGINE_FIELD(KontrolaPregled, VitaminiZaMrdanje))
    .Field(ENGINE_FIELD(KontrolaPregled, hudCamPozicijaVitamini))
    .Field(ENGINE_FIELD(KontrolaPregled, tabletaVitamin))
    .Field(ENGINE_FIELD(KontrolaPregled, novcicEfekat))
    .Field(ENGINE_FIELD(KontrolaPregled, kolicineNovcica))
    .Field(ENGINE_FIELD(KontrolaPregled, pozicijaUsta))
    .Field(ENGINE_FIELD(KontrolaPregled, vremeKlika))
    .Field(ENGINE_FIELD(KontrolaPregled, Loader))
    .Field(ENGINE_FIELD(KontrolaPregled, shopCeo))
    .Method(ENGINE_METHOD(KontrolaPregled, KlikNa2DObjekat))
    .Method(ENGINE_METHOD(KontrolaPregled, KlikNa3DObjekat))
    .Method(ENGINE_METHOD(KontrolaPregled, AktivirajRuku))
    .Method(ENGINE_METHOD(KontrolaPregled, UpaliRuku))
    .Method(ENGINE_METHOD(KontrolaPregled, DeaktivirajSveRuke))
    .Method(ENGINE_METHOD(KontrolaPregled, DodajCoins))
    .Method(ENGINE_METHOD(KontrolaPregled, TestBS));
