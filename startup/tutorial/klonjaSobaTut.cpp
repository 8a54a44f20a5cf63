/*
 * Plays the toilet scene as a timed sequence started by OnEnable, and separately lets the door be
 * dragged from Update. Pisanje poses the model, starts the door animation beside itself, then
 * moves the character, the energy and the return to the bathroom along by waits. The drag turns
 * vrataPivot and keeps its own state, apart from the sequence. The stored belly size is read
 * afresh for the pose and for the footstool.
 */
#include "startup/tutorial/klonjaSobaTut.h"

#include <algorithm>
#include <cmath>

#include "core/Konstante.h"
#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "engine/anim/Animator.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Transform.h"
#include "engine/gfx/RenderSettings.h"
#include "engine/input/Input.h"
#include "engine/physics/Camera.h"
#include "mainscene/PodesavanjeModela.h"
#include "mainscene/ZvukGlavneScene.h"
#include "startup/tutorial/KontrolaAnimacijaTut.h"
#include "startup/tutorial/KontrolaEnergijaTut.h"
#include "startup/tutorial/KontrolaProtokaKrozEkraneTut.h"
#include "startup/tutorial/ZrakTut.h"

using engine::Vector3;

namespace {
int VelicinaStomaka() { return Kljuc::velicinaModela.Get(); }
}  // namespace

void klonjaSobaTut::OnEnable() {
  if (senkaModela) senkaModela->SetActive(false);
  ZvukGlavneScene::ZaustaviSve();
  blokirajOtvaranjeVrata = false;
  ResetujPozicjuVrata();
  engine::RenderSettings::ambientLight = engine::Color{1, 1, 1, 1};
  StartCoroutine("Pisanje", Pisanje());
}

void klonjaSobaTut::OnDisable() {
  // Without this, leaving early would still bring the bathroom up when the last wait ran out.
  StopCoroutine("Pisanje");
  ZvukGlavneScene::ZaustaviSve();
}

void klonjaSobaTut::ResetujPozicjuVrata() {
  // A drag still held is dropped as well, or the next Update would turn the hinge away from rest
  // again.
  uhvatioVrata = false;
  if (vrataPivot) vrataPivot->transform().setLocalEulerAngles(Vector3{0, kZatvorena, 0});
}

void klonjaSobaTut::PodesiModel(bool malaNuzda) {
  if (!podModela) return;
  if (malaNuzda) podModela->PodesiModelPisanje(VelicinaStomaka());
  else podModela->PodesiModelSranje(VelicinaStomaka());
}

// Her feet reach the floor from belly size 4 on.
void klonjaSobaTut::PodesiVidljivostHoklice(bool) {
  // The argument is not used, the size alone decides: 3 shows the footstool, 4 hides it.
  if (hoklica) hoklica->SetActive(VelicinaStomaka() < 4);
}

engine::Routine klonjaSobaTut::Pisanje() {
  PodesiModel(true);
  PodesiVidljivostHoklice(true);
  Konstante::pishkiMuSe = false;
  // Runs alongside the waits below: the door animator gets 2 at 0.5 s and 0 at 4.7 s, just before
  // the relief at 5 s.
  StartCoroutine("VrataWcAnimacija", VrataWcAnimacija());
  co_await engine::WaitForSeconds{1};
  if (animacije) animacije->Pisanje();
  if (energije) energije->Pishkio();
  co_await engine::WaitForSeconds{4};
  if (podModela) podModela->PodesiModelPosleNuzde();
  if (animacije) animacije->OlaksaoSe();
  Konstante::pishkiMuSe = false;
  co_await engine::WaitForSeconds{3.1f};
  if (kontrolaProtoka) kontrolaProtoka->UpaliSobuKupatiloDrugiPut();
}

engine::Routine klonjaSobaTut::VrataWcAnimacija() {
  co_await engine::WaitForSeconds{0.5f};
  if (vrataWCAnimator) vrataWCAnimator->SetInteger("BrojAnimacije", 2);
  co_await engine::WaitForSeconds{4.2f};
  if (vrataWCAnimator) vrataWCAnimator->SetInteger("BrojAnimacije", 0);
}

float klonjaSobaTut::UgaoVrata(float pocetni, float d, bool desno) {
  // Half a degree per pixel, growing to the left and shrinking to the right. From 270, 100 pixels
  // left give 320, 300 pixels left give 420 and are held at 359, and a move to the right gives
  // 271.
  return std::clamp(pocetni + d * (desno ? -0.5f : 0.5f), kNajmanje, kNajvise);
}

void klonjaSobaTut::Update() {
  if (blokirajOtvaranjeVrata) return;
  if (engine::Input::GetMouseButtonDown(0)) {
    Vector3 tacka = engine::Input::mousePosition();
    rez3dKamera = ZrakTut::Pogodak(MainCamera, tacka);
    if (rez3dKamera && rez3dKamera->name() == "Vrata1" && vrataPivot) {
      // The angle is taken once at the press, and each frame reckons from it, so the turn does not
      // add up from frame to frame.
      pocRotVrata = vrataPivot->transform().localEulerAngles().y;
      // Brings -90 to 270, for example; a negative start would otherwise be clamped to 271 on a
      // short drag.
      if (pocRotVrata < 0) pocRotVrata += 360;
      PozicijaMisPocetna = tacka;
      uhvatioVrata = true;
    }
  } else if (engine::Input::GetMouseButtonUp(0)) {
    uhvatioVrata = false;
    PozicijaMisKrajnja = engine::Input::mousePosition();
  } else if (uhvatioVrata && vrataPivot) {
    PozicijaMisTrenutna = engine::Input::mousePosition();
    // The distance counts both axes and x gives only the side, so a straight vertical drag turns
    // the door too, as a move to the left.
    float d = std::hypot(PozicijaMisTrenutna.x - PozicijaMisPocetna.x, PozicijaMisTrenutna.y - PozicijaMisPocetna.y);
    float ugao = UgaoVrata(pocRotVrata, d, PozicijaMisTrenutna.x > PozicijaMisPocetna.x);
    vrataPivot->transform().setLocalEulerAngles(Vector3{0, ugao, 0});
  }
}

ENGINE_CLASS(klonjaSobaTut, engine::Component)
    .Field(ENGINE_FIELD(klonjaSobaTut, MainCamera))
    .Field(ENGINE_FIELD(klonjaSobaTut, podModela))
    .Field(ENGINE_FIELD(klonjaSobaTut, energije))
    .Field(ENGINE_FIELD(klonjaSobaTut, kontrolaProtoka))
    .Field(ENGINE_FIELD(klonjaSobaTut, animacije))
    .Field(ENGINE_FIELD(klonjaSobaTut, senkaModela))
    .Field(ENGINE_FIELD(klonjaSobaTut, blokirajOtvaranjeVrata))
    .Field(ENGINE_FIELD(klonjaSobaTut, vrataPivot))
    .Field(ENGINE_FIELD(klonjaSobaTut, vrataWCAnimator))
    .Field(ENGINE_FIELD(klonjaSobaTut, hoklica))
    .Method(ENGINE_METHOD(klonjaSobaTut, ResetujPozicjuVrata))
    .Method(ENGINE_METHOD(klonjaSobaTut, PodesiModel))
    .Method(ENGINE_METHOD(klonjaSobaTut, PodesiVidljivostHoklice));
