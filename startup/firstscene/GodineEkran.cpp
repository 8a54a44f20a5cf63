/*
 * Runs the year and sex screen from Update, which reads the pointer and the back key each frame. A
 * press on the toggle starts a drag, the release picks an end, and Klizi then moves the knob there
 * over several frames; the sex changes only on arrival. Other buttons act on release through
 * Dugme. PodesiGodineIPol stores and sends the answers and switches the loader on, after which
 * Update waits for the loader to go off before hiding the screen.
 */
#include "startup/firstscene/GodineEkran.h"

#include <algorithm>

#include "core/ButtonAnimationHelper.h"
#include "core/Konstante.h"
#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "mainscene/Komunikacija.h"
#include "minigames/board/KrajIgrice.h"

namespace {
using K = Konstante;
constexpr float kKraj = 0.791f;
constexpr float kVisina = 1.744f;
// A step per frame, not per second: the full way of 1.582 takes eight frames at whatever frame
// rate.
constexpr float kKorak = 0.2f;
// In seconds; a shorter press on the toggle is a tap, a longer one a drag.
constexpr double kTap = 0.15;

void Prikazi(engine::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

void GodineEkran::Start() {
  if (Kljuc::GodishteIgraca.Has()) {
    // A year is stored: the screen has nothing to ask.
    Prikazi(loaderGame.get(), true);
    poslato_ = true;
    gameObject().SetActive(false);
  }
}

void GodineEkran::Klik() {
  if (dugme && K::MasterSoundSwitch) dugme->Play();
}

void GodineEkran::Pusti(bool muski) {
  goToLeft = muski;
  dragSlider = false;
  returnSlider = true;
}

void GodineEkran::Update() {
  using engine::Input;
  if (poslato_ && loaderGame && !loaderGame->activeSelf()) {
    // The comic is showing: it takes the taps from here on.
    gameObject().SetActive(false);
    return;
  }
  // Back submits the current answers just as OK does, but is ignored while either interstitial
  // flag is set.
  if (Input::GetBackUp() && !K::prikazanNativeInterstitial && !K::NativeInterstitialDialogOn) {
    PodesiGodineIPol();
    return;
  }
  if (Input::GetMouseButtonDown(0)) {
    rez2dKamera = KrajIgrice::RaycastFunct(Input::mousePosition(), HudCamera.get());
    if (rez2dKamera) {
      ButtonAnimationHelper::AnimacijaDugmeta(rez2dKamera.get(), false);
      if (rez2dKamera->name() == "TogglePol") {
        vremeKlika = static_cast<float>(engine::Time::realtimeSinceStartup());
        pocetnaPozicijaMis = Input::mousePosition();
        dragSlider = true;
        returnSlider = false;
      }
    }
  } else if (Input::GetMouseButton(0) && dragSlider && toggleGame) {
    engine::Camera* kamera = engine::Camera::main();
    if (kamera) {
      engine::Vector3 p = Input::mousePosition();
      // The clamp keeps the knob between its two ends when the finger goes past them.
      float x = std::clamp(kamera->ScreenToWorldPoint({p.x, p.y, 0}).x, -kKraj, kKraj);
      toggleGame->transform().setLocalPosition({x, kVisina, 0});
    }
  }
  if (Input::GetMouseButtonUp(0)) {
    if (dragSlider) {
      Klik();
      bool tap = engine::Time::realtimeSinceStartup() - vremeKlika < kTap;
      float x = toggleGame ? toggleGame->transform().localPosition().x : 0;
      // A tap goes to the other side: from 2 to the left, from 1 to the right. A drag goes by
      // where the knob was let go: at x = -0.3 or exactly 0 it slides left, at 0.1 right.
      Pusti(tap ? trenutniPol != 1 : x <= 0);
    }
    if (engine::GameObject* pritisnut = rez2dKamera.get()) {
      // Cleared before the button acts, so a press is used once. The action needs the release to
      // be over the same object, but the release animation plays either way.
      rez2dKamera = nullptr;
      if (KrajIgrice::RaycastFunct(Input::mousePosition(), HudCamera.get()) == pritisnut) Dugme(pritisnut->name());
      ButtonAnimationHelper::AnimacijaDugmeta(pritisnut, true);
    }
  }
  // Comes after the input, so the slide starts in the same frame as the release.
  if (returnSlider) Klizi();
}

void GodineEkran::Klizi() {
  if (!toggleGame) {
    returnSlider = false;
    return;
  }
  engine::Transform& t = toggleGame->transform();
  t.setLocalPosition(engine::Vector3::MoveTowards(t.localPosition(), {goToLeft ? -kKraj : kKraj, kVisina, 0}, kKorak));
  float x = t.localPosition().x;
  // The limit lies just inside the end at 0.791, so rounding cannot hide the arrival. From 0.791
  // leftwards the first step gives 0.591, already clear of the right end's limit; the seventh
  // gives -0.609 and the eighth stops at -0.791.
  if (x < -0.79f) {
    returnSlider = false;
    ScrollMuskiPol();
  } else if (x > 0.79f) {
    returnSlider = false;
    ScrollZenskiPol();
  }
}

void GodineEkran::Dugme(const std::string& ime) {
  if (ime == "OkDugme") {
    Klik();
    PodesiGodineIPol();
  } else if (ime == "xDugme") {
    // The close button submits as well; it only leaves out the click sound.
    PodesiGodineIPol();
  } else if (ime == "StrelicaDoleDugme") {
    Klik();
    if (slider) slider->KlikStrelicaDole();
  } else if (ime == "StrelicaGoreDugme") {
    Klik();
    if (slider) slider->KlikStrelicaGore();
  } else if (ime == "PrivacyPolicyDugme") {
    Klik();
  }
}

void GodineEkran::PodesiGodineIPol() {
  // Without a slider the year falls back to 1998. The stored key is what makes Start skip the
  // screen next time.
  int godina = slider ? slider->VratiTrenutnoGodishte() : 1998;
  Kljuc::GodishteIgraca.Set(godina);
  if (Komunikacija::instance) Komunikacija::instance->PosaljiGodineIPol(godina, trenutniPol);
  Prikazi(loaderGame.get(), true);
  poslato_ = true;
}

// Reached when the knob lands on the left. Both sides hide the neutral picture, so it does not
// come back once a side is chosen.
void GodineEkran::ScrollMuskiPol() {
  trenutniPol = 1;
  Prikazi(aktivanMuskiPolGame.get(), true);
  Prikazi(aktivanZenskiPolGame.get(), false);
  Prikazi(aktivanNeutralniPol.get(), false);
}

void GodineEkran::ScrollZenskiPol() {
  trenutniPol = 2;
  Prikazi(aktivanMuskiPolGame.get(), false);
  Prikazi(aktivanZenskiPolGame.get(), true);
  Prikazi(aktivanNeutralniPol.get(), false);
}

#define POLJE(f) .Field(ENGINE_FIELD(GodineEkran, f))
ENGINE_CLASS(GodineEkran, engine::Component)
    POLJE(HudCamera) POLJE(dugme) POLJE(loaderGame) POLJE(slider) POLJE(aktivanNeutralniPol)
    POLJE(aktivanMuskiPolGame) POLJE(aktivanZenskiPolGame) POLJE(toggleGame) POLJE(trenutniPol)
    .Method(ENGINE_METHOD(GodineEkran, PodesiGodineIPol))
    .Method(ENGINE_METHOD(GodineEkran, ScrollMuskiPol))
    .Method(ENGINE_METHOD(GodineEkran, ScrollZenskiPol))
    .Method(ENGINE_METHOD(GodineEkran, KlikNaToggle))
    .Method(ENGINE_METHOD(GodineEkran, OsveziDugmiceZaPol));
#undef POLJE
