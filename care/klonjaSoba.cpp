/*
 * Plays the toilet visit as one timed coroutine, started when the room opens and stopped when it
 * closes. Pisanje moves the door, the model and the cat in step, then reports to the energy
 * control and returns to the bathroom.
 */
#include "care/klonjaSoba.h"

#include "core/Konstante.h"
#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "beauty/wardrobe/DressCharacter.h"
#include "engine/anim/Animator.h"
#include "engine/core/ClassRegistry.h"
#include "engine/gfx/RenderSettings.h"
#include "mainscene/KontrolaAnimacija.h"
#include "mainscene/KontrolaEnergija.h"
#include "mainscene/KontrolaProtokaKrozEkrane.h"
#include "mainscene/PodesavanjeModela.h"

using K = Konstante;

void klonjaSoba::OnEnable() {
  engine::RenderSettings::ambientLight = engine::Color{1, 1, 1, 1};
  Kljuc::ZadnjaNuzda.Set(0);
  StartCoroutine("Pisanje", Pisanje());
}

void klonjaSoba::OnDisable() { StopCoroutine("Pisanje"); }

void klonjaSoba::PodesiModel() {
  if (podModela) podModela->PodesiModelPisanje(5);
}

void klonjaSoba::Vrata(int broj) {
  if (vrataWCAnimator) vrataWCAnimator->SetInteger("BrojAnimacije", broj);
}

// Plays the door alone: animation 2, then back to 0 after 4.8 s.
void klonjaSoba::VrataWcAnimacija() { StartCoroutine(VrataPolako()); }

engine::Routine klonjaSoba::VrataPolako() {
  Vrata(2);
  co_await engine::WaitForSeconds{4.8f};
  Vrata(0);
}

// Counted from opening, she starts at 1 s, the door changes back at 7.9 s, the model at 8.4 s, and
// the room is left at 10.1 s.
engine::Routine klonjaSoba::Pisanje() {
  KontrolaAnimacija* macka = animacije ? animacije.get() : KontrolaAnimacija::instance.get();
  PodesiModel();
  K::pishkiMuSe = false;
  Vrata(2);
  co_await engine::WaitForSeconds{1};
  if (macka) macka->Piski3();
  co_await engine::WaitForSeconds{6.9f};
  Vrata(0);
  co_await engine::WaitForSeconds{0.5f};
  if (podModela) podModela->PodesiModelPosleNuzde();
  if (macka) macka->KadSeIspiski();
  K::pishkiMuSe = false;
  co_await engine::WaitForSeconds{1.7f};
  // Comes before the room change because OnDisable stops this coroutine. For the same reason,
  // leaving earlier means Pishkio is not called.
  if (energije) energije->Pishkio(true);
  KontrolaProtokaKrozEkrane* n = kontrolaProtoka ? kontrolaProtoka.get() : KontrolaProtokaKrozEkrane::instance.get();
  if (n) n->UpaliSobuKupatilo();
}

ENGINE_CLASS(klonjaSoba, engine::Component)
    .Field(ENGINE_FIELD(klonjaSoba, podModela))
    .Field(ENGINE_FIELD(klonjaSoba, energije))
    .Field(ENGINE_FIELD(klonjaSoba, kontrolaProtoka))
    .Field(ENGINE_FIELD(klonjaSoba, animacije))
    .Field(ENGINE_FIELD(klonjaSoba, vrataWCAnimator))
    .Field(ENGINE_FIELD(klonjaSoba, dressCharacter))
    .Method(ENGINE_METHOD(klonjaSoba, PodesiModel))
    .Method(ENGINE_METHOD(klonjaSoba, VrataWcAnimacija));
