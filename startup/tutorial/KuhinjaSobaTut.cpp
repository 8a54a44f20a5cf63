/*
 * Turns raw mouse input into the feeding step. A press picks the object under the pointer and, if
 * it is a food, starts a drag; Vuci then moves it each frame and keeps the distance to the mouth,
 * which ZavrshioJeHranu reads on release to choose between eaten and put back. A press on
 * something else ends as a button click, handled by name. The drag state lives in poceoHrana,
 * hranaJedna and pocetnaPozHrana, so these must be set together before the first Vuci.
 */
#include "startup/tutorial/KuhinjaSobaTut.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Transform.h"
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
using engine::Vector3;

void KuhinjaSobaTut::Start() { Sirina = static_cast<float>(engine::Screen::width()); }

void KuhinjaSobaTut::OnEnable() {
  engine::RenderSettings::ambientLight = engine::Color{1, 1, 1, 1};
  PodesiModel();
  if (AktivnoDugmeZaSobu) AktivnoDugmeZaSobu->SetActive(true);
  Flow::LogujFTU("ftu1_tut3_drag_food_imp");
}

void KuhinjaSobaTut::OnDisable() {
  // Closing the room in mid-drag gets no release event here, so the drag is ended by hand: the
  // food returns to its start and poceoHrana does not stay set for the next visit.
  if (poceoHrana) {
    poceoHrana = false;
    if (hranaJedna) hranaJedna->transform().setPosition(pocetnaPozHrana);
  }
  if (AktivnoDugmeZaSobu && AktivnoDugmeZaSobu->activeSelf()) AktivnoDugmeZaSobu->SetActive(false);
}

void KuhinjaSobaTut::PodesiModel() {
  if (podModela) podModela->PodesiModelKuhinja();
}

void KuhinjaSobaTut::Update() {
  if (Flow::BackZaSkip() && kontrolaProtokaKrozEkrane) {
    kontrolaProtokaKrozEkrane->PreskociTutorijal();
    return;
  }
  // Press, drag and release are tested in this order within one frame, so a food gets its first
  // Vuci, and a new distance, before its release can be judged.
  if (engine::Input::GetMouseButtonDown(0)) {
    Vector3 tacka = engine::Input::mousePosition();
    rez2dKamera = ZrakTut::Pritisak(HudCamera, tacka);
    rez3dKamera = ZrakTut::Pogodak(MainCamera, tacka);
    if (rez2dKamera) {
      // A part of the name is enough, so a food object can carry a suffix or prefix around
      // "Hrana".
      if (rez2dKamera->name().find("Hrana") != std::string::npos) {
        Flow::LogujFTU("ftu1_tut3_drag_food_touched");
        if (buubleKuhinja) buubleKuhinja->SetActive(false);
        // The dragged object is looked up by name, so food names have to be unique in the scene.
        hranaJedna = engine::GameObject::Find(rez2dKamera->name());
        if (hranaJedna) {
          pocetnaPozHrana = hranaJedna->transform().position();
          poceoHrana = true;
          PoceoJeHranu();
        }
      }
    }
  }
  if (poceoHrana) Vuci();
  if (engine::Input::GetMouseButtonUp(0)) {
    Vector3 tacka = engine::Input::mousePosition();
    engine::GameObject* sad2d = ZrakTut::Pogodak(HudCamera, tacka);
    // A release that ends a drag is never passed on as a click; the two outcomes exclude each
    // other.
    if (poceoHrana) {
      ZavrshioJeHranu();
      poceoHrana = false;
    } else {
      ZrakTut::Pustanje(rez2dKamera, sad2d, [this](const std::string& ime) { KlikNa2DObjekat(ime); });
    }
    rez2dKamera = nullptr;
  }
}

void KuhinjaSobaTut::Vuci() {
  if (!HudCamera || !hranaJedna) return;
  Vector3 prst = engine::Input::mousePosition();
  // ScreenToWorldPoint reads z as the distance from the camera, so the food is placed 10 units in
  // front of it.
  prst.z = 10;
  Vector3 f = HudCamera->ScreenToWorldPoint(prst);
  hranaJedna->transform().setPosition(f);
  if (!pozicijaUsta) return;
  Vector3 m = pozicijaUsta->transform().position();
  // Only x and y count, so the depth of the food and the mouth does not matter. Offsets of 0.6 and
  // 0.8 give 1.0.
  razdaljinaOdUsta = std::hypot(f.x - m.x, f.y - m.y);
  if (avatarAnim) {
    // The offset is scaled by 1.5 and flipped sideways: a food 3 units to the right of the mouth
    // gives -2, and one 1.5 units above it gives 1.
    avatarAnim->SetFloat("PozicijaGlaveVodoravno", (f.x - m.x) / -1.5f);
    avatarAnim->SetFloat("PozicijaGlaveUspravno", (f.y - m.y) / 1.5f);
  }
}

void KuhinjaSobaTut::PoceoJeHranu() {
  if (animacije) animacije->ZaustaviCekanja();
  if (avatarAnim) avatarAnim->SetInteger("BrojAnimacije", 500);
}

void KuhinjaSobaTut::ZavrshioJeHranu() {
  // A distance of exactly kDomet still counts as too far: 1.0 is eaten, 1.4 goes back.
  if (razdaljinaOdUsta >= kDomet) {
    if (animacije) animacije->PustiIdle("GladanPanda");
    if (hranaJedna) hranaJedna->transform().setPosition(pocetnaPozHrana);
  } else if (hranaJedna && hranaJedna->name().find("Hrana") != std::string::npos) {
    if (animacije) animacije->JedeKrace();
    hranaJedna->SetActive(false);
    Flow::Loguj("Tutorial_Step_04_Nahranjena_je");
    Flow::LogujFTU("ftu1_tut3_drag_food_eaten");
    if (energije) energije->PojeoHranuTut();
  }
  neceDaJede = false;
}

void KuhinjaSobaTut::KlikNa2DObjekat(const std::string& imeObjekta) {
  ZvukGlavneScene::Pusti(0);
  if (!kontrolaProtokaKrozEkrane) return;
  if (imeObjekta == "KupatiloSobaDugme") {
    Flow::LogujFTU("ftu1_tut4_toilet_time_click");
    kontrolaProtokaKrozEkrane->UpaliSobuKupatilo();
  } else if (imeObjekta == "SkipDugme") {
    kontrolaProtokaKrozEkrane->SkipIzSobe("kuhinja");
  }
}

void KuhinjaSobaTut::KlikNa3DObjekat(const std::string& imeObjekta) { engine::Log::Debug(imeObjekta); }

ENGINE_CLASS(KuhinjaSobaTut, engine::Component)
    .Field(ENGINE_FIELD(KuhinjaSobaTut, animacije))
    .Field(ENGINE_FIELD(KuhinjaSobaTut, podModela))
    .Field(ENGINE_FIELD(KuhinjaSobaTut, HudCamera))
    .Field(ENGINE_FIELD(KuhinjaSobaTut, MainCamera))
    .Field(ENGINE_FIELD(KuhinjaSobaTut, energije))
    .Field(ENGINE_FIELD(KuhinjaSobaTut, kontrolaProtokaKrozEkrane))
    .Field(ENGINE_FIELD(KuhinjaSobaTut, AktivnoDugmeZaSobu))
    .Field(ENGINE_FIELD(KuhinjaSobaTut, buubleKuhinja))
    .Field(ENGINE_FIELD(KuhinjaSobaTut, pozicijaUsta))
    .Field(ENGINE_FIELD(KuhinjaSobaTut, avatarAnim))
    .Field(ENGINE_FIELD(KuhinjaSobaTut, brzinaKretanja))
    .Method(ENGINE_METHOD(KuhinjaSobaTut, KlikNa2DObjekat))
    .Method(ENGINE_METHOD(KuhinjaSobaTut, PodesiModel))
    .Method(ENGINE_METHOD(KuhinjaSobaTut, PodesiModelIKameru));
