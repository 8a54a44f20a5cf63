/*
 * Drives the bathroom step, which is entered twice with different goals. Each OnEnable flips
 * trepkaj and hands it to the sign's animator, while Update sorts a press and its release into an
 * interface click or a click on a 3D object. Both click handlers choose by object name and pass
 * control to the flow component, which changes the room. The sign's one-time use is kept in
 * jednomPisajUTutorijal, which has to outlast the switch away from the room and back.
 */
#include "startup/tutorial/KupatiloSobaTut.h"

#include "core/Konstante.h"
#include "engine/anim/Animator.h"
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

void KupatiloSobaTut::Start() {
  Sirina = static_cast<float>(engine::Screen::width());
  // Start runs once in a component's life, not on each enable, so the second visit does not arm
  // the sign again.
  jednomPisajUTutorijal = true;
}

void KupatiloSobaTut::OnEnable() {
  PodesiModel();
  engine::RenderSettings::ambientLight = engine::Color{1, 1, 1, 1};
  // A click block left over from an earlier visit would make Update ignore touches, so it is
  // cleared on each entry.
  OnemoguciKlik = false;
  if (AktivnoDugmeZaSobu) AktivnoDugmeZaSobu->SetActive(true);
  // Shown twice: the sign blinks on the first visit and stops on the second.
  trepkaj = !trepkaj;
  // This has to follow the flip of trepkaj, as it copies the current value to the animator.
  PodesiTutorijalWC();
}

void KupatiloSobaTut::OnDisable() {
  if (AktivnoDugmeZaSobu && AktivnoDugmeZaSobu->activeSelf()) AktivnoDugmeZaSobu->SetActive(false);
}

void KupatiloSobaTut::PodesiModel() {
  if (podModela) podModela->PodesiModelKupatilo();
}

void KupatiloSobaTut::PodesiTutorijalWC() {
  if (animacijaWCZnak) animacijaWCZnak->SetBool("TrepkajZnak", trepkaj);
}

void KupatiloSobaTut::Update() {
  if (Flow::BackZaSkip() && kontrolaProtokaKrozEkrane) {
    kontrolaProtokaKrozEkrane->PreskociTutorijal();
    // The frame that skips handles no touches, so a tap cannot also open a room.
    return;
  }
  if (OnemoguciKlik) return;
  if (engine::Input::GetMouseButtonDown(0)) {
    auto tacka = engine::Input::mousePosition();
    rez2dKamera = ZrakTut::Pritisak(HudCamera, tacka);
    rez3dKamera = ZrakTut::Pogodak(MainCamera, tacka);
  } else if (engine::Input::GetMouseButtonUp(0)) {
    auto tacka = engine::Input::mousePosition();
    engine::GameObject* sad2d = ZrakTut::Pogodak(HudCamera, tacka);
    engine::GameObject* sad3d = ZrakTut::Pogodak(MainCamera, tacka);
    // Cleared before the handlers run, because KlikNa3DObjekat refuses a click while it is set.
    drziPristisnuto = false;
    // The interface has priority: when the press hit a HUD object, the 3D object behind it gets no
    // click, even if the release misses the button.
    if (rez2dKamera) {
      ZrakTut::Pustanje(rez2dKamera, sad2d, [this](const std::string& ime) { KlikNa2DObjekat(ime); });
    } else if (rez3dKamera && sad3d == rez3dKamera.get()) {
      KlikNa3DObjekat(rez3dKamera->name());
    }
  }
}

void KupatiloSobaTut::KlikNa2DObjekat(const std::string& imeObjekta) {
  ZvukGlavneScene::Pusti(0);
  if (!kontrolaProtokaKrozEkrane) return;
  if (imeObjekta == "SpavacaSobaDugme") kontrolaProtokaKrozEkrane->UpaliSobuSpavacu();
  else if (imeObjekta == "SkipDugme") kontrolaProtokaKrozEkrane->SkipIzSobe("kupatilo");
}

void KupatiloSobaTut::KlikNa3DObjekat(const std::string& imeObjekta) {
  if (Konstante::zabranaKlika || imeObjekta != "WC_Znak" || drziPristisnuto || !jednomPisajUTutorijal) return;
  // The flag drops before the room changes, so a second tap on the sign is already refused.
  jednomPisajUTutorijal = false;
  ZvukGlavneScene::Pusti(0);
  if (kontrolaProtokaKrozEkrane) kontrolaProtokaKrozEkrane->UpaliSobuGdePisa();
}

ENGINE_CLASS(KupatiloSobaTut, engine::Component)
    .Field(ENGINE_FIELD(KupatiloSobaTut, animacije))
    .Field(ENGINE_FIELD(KupatiloSobaTut, podModela))
    .Field(ENGINE_FIELD(KupatiloSobaTut, HudCamera))
    .Field(ENGINE_FIELD(KupatiloSobaTut, MainCamera))
    .Field(ENGINE_FIELD(KupatiloSobaTut, energije))
    .Field(ENGINE_FIELD(KupatiloSobaTut, kontrolaProtokaKrozEkrane))
    .Field(ENGINE_FIELD(KupatiloSobaTut, AktivnoDugmeZaSobu))
    .Field(ENGINE_FIELD(KupatiloSobaTut, OnemoguciKlik))
    .Field(ENGINE_FIELD(KupatiloSobaTut, animacijaWCZnak))
    .Field(ENGINE_FIELD(KupatiloSobaTut, trepkaj))
    .Field(ENGINE_FIELD(KupatiloSobaTut, jednomPisajUTutorijal))
    .Method(ENGINE_METHOD(KupatiloSobaTut, KlikNa2DObjekat))
    .Method(ENGINE_METHOD(KupatiloSobaTut, KlikNa3DObjekat))
    .Method(ENGINE_METHOD(KupatiloSobaTut, PodesiModel))
    .Method(ENGINE_METHOD(KupatiloSobaTut, PodesiTutorijalWC));
