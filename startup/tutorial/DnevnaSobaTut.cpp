/*
 * Turns pointer presses and releases in the tutorial's living room into petting, button clicks or
 * a skip. A press stores what lies under the pointer for the HUD camera and for the main camera,
 * and the release is judged by that stored pair, not by where the finger ends. Petting begins on
 * the press itself and goes out to the meters, the animations and the screen flow, each of which
 * may be unset. Screen changes are left to kontrolaProtokaKrozEkrane.
 */
#include "startup/tutorial/DnevnaSobaTut.h"

#include <cmath>

#include "engine/core/ClassRegistry.h"
#include "engine/gfx/RenderSettings.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Camera.h"
#include "mainscene/PodesavanjeModela.h"
#include "mainscene/ZvukGlavneScene.h"
#include "startup/tutorial/KontrolaAnimacijaTut.h"
#include "startup/tutorial/KontrolaEnergijaTut.h"
#include "startup/tutorial/KontrolaProtokaKrozEkraneTut.h"
#include "startup/tutorial/ZrakTut.h"

using Flow = KontrolaProtokaKrozEkraneTut;

void DnevnaSobaTut::Start() {
  Sirina = static_cast<float>(engine::Screen::width());
  if (animacije) animacije->PustiIdle("dnevnaTut");
  Flow::Loguj("Tutorial_Step_01_Tutorial_Started");
  Flow::LogujFTU("ftu1_tut1_pet_me_imp");
}

void DnevnaSobaTut::OnEnable() {
  PodesiModel();
  // A click lock set before the room was hidden does not outlast its next showing.
  OnemoguciKlik = false;
  if (AktivnoDugmeZaSobu) AktivnoDugmeZaSobu->SetActive(true);
}

void DnevnaSobaTut::OnDisable() {
  if (AktivnoDugmeZaSobu && AktivnoDugmeZaSobu->activeSelf()) AktivnoDugmeZaSobu->SetActive(false);
}

void DnevnaSobaTut::PodesiModel() {
  if (podModela) podModela->PodesiModel();
  // The ambient light is a global setting, so it is put back to full white each time the room is
  // enabled.
  engine::RenderSettings::ambientLight = engine::Color{1, 1, 1, 1};
}

void DnevnaSobaTut::Update() {
  // Tested before the click lock, so back can leave the tutorial even while OnemoguciKlik is set.
  if (Flow::BackZaSkip() && kontrolaProtokaKrozEkrane) {
    kontrolaProtokaKrozEkrane->PreskociTutorijal();
    return;
  }
  if (OnemoguciKlik) return;
  if (engine::Input::GetMouseButtonDown(0)) {
    PozicijaMisPocetna = engine::Input::mousePosition();
    rez2dKamera = ZrakTut::Pritisak(HudCamera, PozicijaMisPocetna);
    rez3dKamera = ZrakTut::Pogodak(MainCamera, PozicijaMisPocetna);
    // A HUD object in front of the cat wins: a press on a button drawn over her belly starts no
    // petting.
    if (!rez2dKamera && rez3dKamera && (rez3dKamera->name() == "StomakKol" || rez3dKamera->name() == "GlavaKol")) {
      PoceoStomakGolicanje();
    }
  } else if (engine::Input::GetMouseButtonUp(0)) {
    PozicijaMisKrajnja = engine::Input::mousePosition();
    engine::GameObject* sad2d = ZrakTut::Pogodak(HudCamera, PozicijaMisKrajnja);
    engine::GameObject* sad3d = ZrakTut::Pogodak(MainCamera, PozicijaMisKrajnja);
    drziPristisnuto = false;
    // The branch follows what was pressed, so a press begun on a button stays the button's affair
    // even when released over the cat.
    if (rez2dKamera) {
      ZrakTut::Pustanje(rez2dKamera, sad2d, [this](const std::string& ime) { KlikNa2DObjekat(ime); });
    } else if (PoceoStomak) {
      ZavrsiStomakGolicanje();
    } else if (rez3dKamera && sad3d == rez3dKamera.get()) {
      // Reached also when petting was refused because of a full meter, as PoceoStomak then stayed
      // false.
      KlikNa3DObjekat(rez3dKamera->name());
    }
  }
}

void DnevnaSobaTut::PoceoStomakGolicanje() {
  if (energije && energije->energijaDnevnaSoba >= 100) return;
  // The hint bubble comes half a second after the room opens; without this stop a quick first
  // touch would hide it below and the routine would show it again.
  if (kontrolaProtokaKrozEkrane) kontrolaProtokaKrozEkrane->StopirajKorutinuMazenjeDnevna();
  PoceoStomak = true;
  if (animacije) animacije->PoceoGolicanje();
  // The fill runs on by itself once started, even if the finger is lifted at once.
  if (energije) energije->Mazenje();
  if (BubbleMazenja) BubbleMazenja->SetActive(false);
}

void DnevnaSobaTut::ZavrsiStomakGolicanje() {
  Flow::Loguj("Tutorial_Step_02_Mazenje_Kraj");
  Flow::LogujFTU("ftu1_tut1_pet_me_click");
  PoceoStomak = false;
  if (animacije) animacije->ZavrshioGolicanje();
}

void DnevnaSobaTut::KlikNa2DObjekat(const std::string& imeObjekta) {
  ZvukGlavneScene::Pusti(0);
  if (!kontrolaProtokaKrozEkrane) return;
  if (imeObjekta == "KuhinjaSobaDugme") kontrolaProtokaKrozEkrane->UpaliSobuKuhinju();
  else if (imeObjekta == "SkipDugme") kontrolaProtokaKrozEkrane->SkipIzSobe("dnevna");
}

bool DnevnaSobaTut::IspitivanjeSvajpa() const {
  // One limit serves both axes: at a width of 1000 it is 200, so a move of 200 is no swipe and 201
  // is one, upward as well as sideways.
  float granica = Sirina / 5;
  return std::abs(PozicijaMisKrajnja.x - PozicijaMisPocetna.x) > granica ||
         std::abs(PozicijaMisKrajnja.y - PozicijaMisPocetna.y) > granica;
}

ENGINE_CLASS(DnevnaSobaTut, engine::Component)
    .Field(ENGINE_FIELD(DnevnaSobaTut, podModela))
    .Field(ENGINE_FIELD(DnevnaSobaTut, HudCamera))
    .Field(ENGINE_FIELD(DnevnaSobaTut, MainCamera))
    .Field(ENGINE_FIELD(DnevnaSobaTut, kontrolaProtokaKrozEkrane))
    .Field(ENGINE_FIELD(DnevnaSobaTut, energije))
    .Field(ENGINE_FIELD(DnevnaSobaTut, animacije))
    .Field(ENGINE_FIELD(DnevnaSobaTut, AktivnoDugmeZaSobu))
    .Field(ENGINE_FIELD(DnevnaSobaTut, OnemoguciKlik))
    .Field(ENGINE_FIELD(DnevnaSobaTut, BubbleMazenja))
    .Method(ENGINE_METHOD(DnevnaSobaTut, PoceoStomakGolicanje))
    .Method(ENGINE_METHOD(DnevnaSobaTut, ZavrsiStomakGolicanje))
    .Method(ENGINE_METHOD(DnevnaSobaTut, KlikNa2DObjekat))
    .Method(ENGINE_METHOD(DnevnaSobaTut, PodesiModel));
