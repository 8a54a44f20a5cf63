/*
 * Drives the spin through the playback speed of an animator and handles the taps of the screen.
 * OnEnable starts PokreniTocak, which resets the state and after a short wait sets okreciTocak;
 * from then on FixedUpdate changes the speed. vrtiTocak chooses between speeding up and slowing
 * down, and a tap on Stop clears it. When the speed falls to zero, ZaustaviTocak freezes the wheel
 * and hands over to tocakSrece, which pays the prize and may later hide and show this object for
 * another round.
 */
#include "progression/wheeloffortune.h"

#include "core/ButtonAnimationHelper.h"
#include "core/Konstante.h"
#include "core/Physics.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Camera.h"
#include "mainscene/Komunikacija.h"
#include "mainscene/ZvukGlavneScene.h"
#include "progression/tocakSrece.h"

using K = Konstante;

void wheeloffortune::OnEnable() {
  // Stops a start that is still waiting, so two copies of the routine never set the flags against
  // each other.
  StopCoroutine("PokreniTocak");
  StartCoroutine("PokreniTocak", PokreniTocak());
}

void wheeloffortune::OnDisable() {
  StopAllCoroutines();
  // Cleared so that the next showing does not move the wheel before its own routine has finished
  // waiting. The remembered press is dropped too, as its release may come while the object is
  // hidden.
  okreciTocak = false;
  rez2dKamera = nullptr;
}

void wheeloffortune::ResetujStanjeTocka() {
  vrtiTocak = true;
  vreme = 0;
  if (animTocka) {
    animTocka->setEnabled(true);
    animTocka->setSpeed(1);
    animTocka->SetBool("pokreniTocak", false);
  }
}

engine::Routine wheeloffortune::PokreniTocak() {
  ResetujStanjeTocka();
  LampiceAnimacija(1);
  ZvukGlavneScene::Loop(tocakSrece::kZvukOkretanje);
  LampiceAnimacija(2);
  if (animTocka) {
    animTocka->setSpeed(1);
    animTocka->SetBool("pokreniTocak", false);
  }
  // The animator's flag stays false during this wait and is raised only afterwards. FixedUpdate
  // also idles until okreciTocak is set below.
  co_await engine::WaitForSeconds{0.1f};
  if (animTocka) {
    animTocka->setEnabled(true);
    animTocka->SetBool("pokreniTocak", true);
  }
  okreciTocak = true;
}

void wheeloffortune::LampiceAnimacija(int stanje) {
  for (auto* l : {&lampiceGore, &lampiceDole})
    if (*l) (*l)->Stop();
  const char* gore = nullptr;
  const char* dole = nullptr;
  if (stanje == 1) gore = dole = "LampiceTocakSeOkrece";
  if (stanje == 2) gore = dole = "LampiceTocakSeNeOkrece";
  if (stanje == 3) {
    gore = "LampiceKadTrebaKolektuje";
    dole = "LampiceKadTrebaKolektuje2";
  }
  if (gore && lampiceGore) lampiceGore->Play(gore);
  if (dole && lampiceDole) lampiceDole->Play(dole);
}

void wheeloffortune::BrzinaLampica(float v, bool dodaj) {
  for (auto* l : {&lampiceGore, &lampiceDole}) {
    if (!*l) continue;
    // This is the clip that state 2 plays, and PokreniTocak leaves the lamps in state 2, so the
    // speed set here shows during the spin.
    engine::AnimationState& s = (*l)->State(kBrzinaLampica);
    s.setSpeed(dodaj ? s.speed() + v : v);
  }
}

void wheeloffortune::FixedUpdate() {
  if (!okreciTocak) return;
  float dt = engine::Time::fixedDeltaTime();
  // Without an animator the speed reads as 0 in every step, so the first slowing step already ends
  // the spin.
  float v = animTocka ? animTocka->speed() : 0;
  float lampice = lampiceGore ? lampiceGore->State(kBrzinaLampica).speed() : 0;
  if (vrtiTocak) {
    // The sum may pass kNajbrze for one step; the next step then sets exactly 10. From 1, with
    // ubrzanje 200, brzina 10 and a step of 0.02 s, it goes to 41 and then to 10.
    v = v < kNajbrze ? v + ubrzanje * dt * brzina : kNajbrze;
    // The lamps gain a thousandth of the wheel's speed per step, 0.01 at speed 10, until they pass
    // 2.4.
    if (lampice <= 2.4f) BrzinaLampica(v / 1000, true);
  } else {
    // With the same numbers the base Usporenje takes off 8 per step: 10, then 2, then -6, which
    // counts as stopped.
    v -= Usporenje(dt);
    if (lampice > 0) BrzinaLampica(-v / 2500, true);
    else BrzinaLampica(1, false);
  }
  if (animTocka) animTocka->setSpeed(v);
  Trenutak(dt);
  if (!vrtiTocak && v <= 0) ZaustaviTocak();
}

void wheeloffortune::ZaustaviTocak() {
  okreciTocak = false;
  // The animator is switched off before StaoJeTocak, so the wheel holds the angle from which the
  // prize is read.
  if (animTocka) animTocka->setEnabled(false);
  if (strelica) strelica->transform().setLocalEulerAngles({0, 0, 0});
  if (tocak) tocak->StaoJeTocak();
  LampiceAnimacija(3);
}

void wheeloffortune::PonovoOkreni() {
  // With the hub present, the new round waits for a video; the string names the wheel as the one
  // that asked.
  if (auto* hub = Komunikacija::instance.get()) hub->PustiVideoReklame("tocakSrece");
  else if (tocak) tocak->ResetujSve();
}

void wheeloffortune::ZvukZaPokazivac() {
  if (tocak) tocak->ZvukZaPokazivac();
}

void wheeloffortune::OdgledaoJeVideo() {
  if (tocak) tocak->OdgledaoJeVideo();
}

engine::GameObject* wheeloffortune::RaycastFunct2DCamera(engine::Vector3 tacka) const {
  return Physics::Tap(HudCamera.get(), tacka);
}

void wheeloffortune::Update() {
  if (engine::Input::GetMouseButtonDown(0)) {
    rez2dKamera = RaycastFunct2DCamera(engine::Input::mousePosition());
    if (rez2dKamera) ButtonAnimationHelper::AnimacijaDugmeta(rez2dKamera, false);
  } else if (engine::Input::GetMouseButtonUp(0) && rez2dKamera) {
    // The press is taken out of the member before the tap is handled, because a tap may reset the
    // round and disable this object. A release counts as a tap only over the object that was
    // pressed, but the button is animated back in either case.
    engine::GameObject* pritisnut = rez2dKamera;
    rez2dKamera = nullptr;
    if (RaycastFunct2DCamera(engine::Input::mousePosition()) == pritisnut) {
      std::string ime = pritisnut->name();
      KlikNa2DObjekat(ime);
    }
    ButtonAnimationHelper::AnimacijaDugmeta(pritisnut, true);
  }
  if (engine::Input::GetKeyUp("space") && tocak) tocak->ResetujPoljaZaPonovnoOkretanje();
}

void wheeloffortune::KlikNa2DObjekat(const std::string& ime) {
  // Names are matched by part, so a name with something added still works. The first branch that
  // matches wins.
  auto ima = [&ime](const char* deo) { return ime.find(deo) != std::string::npos; };
  if (ima("WatchDugme")) {
    if (!okreciTocak && K::imaVideoReklame) PonovoOkreni();
  } else if (ima("CloseDugme")) {
    if (!okreciTocak) {
      ZvukGlavneScene::Interfejs(tocakSrece::kZvukKlik);
      if (tocak) {
        // Collecting must come first: it sets the flag that IzadjiIzEkrana tests. After an earlier
        // collect this only repeats the flag, sound and buttons.
        tocak->SakupiNagradu();
        tocak->IzadjiIzEkrana();
      }
    } else if (vrtiTocak) {
      ZvukGlavneScene::Interfejs(tocakSrece::kZvukKlik);
      // While the wheel is still speeding up, closing acts as Stop and the screen stays open for
      // the prize.
      KlikNa2DObjekat("StopDugme");
    }
  } else if (ima("StopDugme")) {
    if (!ima("CloseDugme")) ZvukGlavneScene::Interfejs(tocakSrece::kZvukKlik);
    // Once vrtiTocak is false, more taps on Stop cannot restart the slowing or its sound.
    if (okreciTocak && vrtiTocak) {
      vrtiTocak = false;
      if (tocak) tocak->KliknuoStop();
      ZvukGlavneScene::ZaustaviJedan(tocakSrece::kZvukOkretanje);
      ZvukGlavneScene::Pusti(tocakSrece::kZvukStop);
    }
  } else if (ima("CollectDugme")) {
    if (!okreciTocak && tocak) tocak->SakupiNagradu();
  }
}

ENGINE_CLASS(wheeloffortune, engine::Component)
    .Field(ENGINE_FIELD(wheeloffortune, HudCamera))
    .Field(ENGINE_FIELD(wheeloffortune, animTocka))
    .Field(ENGINE_FIELD(wheeloffortune, tocak))
    .Field(ENGINE_FIELD(wheeloffortune, vremeZaustavljanja))
    .Field(ENGINE_FIELD(wheeloffortune, resetBrzina))
    .Field(ENGINE_FIELD(wheeloffortune, brzina))
    .Field(ENGINE_FIELD(wheeloffortune, ubrzanje))
    .Field(ENGINE_FIELD(wheeloffortune, strelica))
    .Field(ENGINE_FIELD(wheeloffortune, lampiceGore))
    .Field(ENGINE_FIELD(wheeloffortune, lampiceDole))
    .Method(ENGINE_METHOD(wheeloffortune, ResetujStanjeTocka))
    .Method(ENGINE_METHOD(wheeloffortune, LampiceAnimacija))
    .Method(ENGINE_METHOD(wheeloffortune, PodesiVremeZaustavljanja))
    .Method(ENGINE_METHOD(wheeloffortune, ZaustaviTocak))
    .Method(ENGINE_METHOD(wheeloffortune, ZvukZaPokazivac))
    .Method(ENGINE_METHOD(wheeloffortune, OdgledaoJeVideo));
