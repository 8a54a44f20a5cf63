/*
 * Drives the examination scene's animator through the number in "BrojAnimacije" and times the
 * matching sounds. Each action calls PustiAnimaciju, which stops the pending coroutines and sets a
 * number. ReturnToIdlePatchPregled then schedules the way back on entering a state, and PustiIdle
 * starts the idle loop again.
 */
#include "care/KontrolaAnimacijaPregled.h"

#include "care/KontrolaPregled.h"
#include "core/KontrolaZvuka.h"
#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"

using engine::Log;
using engine::Routine;

void KontrolaAnimacijaPregled::Start() {
  if (ObjekatZaSlusanje) ObjekatZaSlusanje->SetActive(false);
}

void KontrolaAnimacijaPregled::Broj(int n) {
  if (animatorPregled) animatorPregled->SetInteger("BrojAnimacije", n);
}

// The delay runs in kojiZvuk, so PustiAnimaciju does not cancel a sound already ordered.
void KontrolaAnimacijaPregled::Zvuk(int entry, float posle) {
  if (kojiZvuk) kojiZvuk->PustiZvukSaKasnjenjemFunkcija(entry, posle);
}

void KontrolaAnimacijaPregled::PustiIdle() {
  Log::Debug("!!!!!pusta IDLE animaciju!!!!!");
  Broj(0);
  PustiRandomExtendedAnimaciju();
}

// The old loop is stopped first, so two never run side by side, and the wait starts afresh.
void KontrolaAnimacijaPregled::PustiRandomExtendedAnimaciju() {
  StopCoroutine("PustiExtendedAnim");
  StartCoroutine("PustiExtendedAnim", PustiExtendedAnim());
}

// Every 3.1 seconds it sets 1 when the counter divides by three and 0 otherwise: counts 0, 1, 2, 3
// give 1, 0, 0, 1. The counter lives in the component and carries on when the loop restarts.
Routine KontrolaAnimacijaPregled::PustiExtendedAnim() {
  while (true) {
    co_await engine::WaitForSeconds{3.1f};
    Broj(brojacZaOdabirRandomExtendedAnimacije % 3 == 0 ? 1 : 0);
    ++brojacZaOdabirRandomExtendedAnimacije;
  }
}

// A new call replaces the pending return, so only the latest delay counts.
void KontrolaAnimacijaPregled::VratiUIdlePoPotrebi(float posleKolikoVremena) {
  StopCoroutine("VratiUIdle");
  StartCoroutine("VratiUIdle", VratiUIdle(posleKolikoVremena));
}

Routine KontrolaAnimacijaPregled::VratiUIdle(float t) {
  co_await engine::WaitForSeconds{t};
  PustiIdle();
}

// All three coroutines set the number later on, so they must be stopped before the new one is set;
// a running idle loop would overwrite it within 3.1 seconds.
void KontrolaAnimacijaPregled::PustiAnimaciju(int index) {
  StopCoroutine("PustiExtendedAnim");
  StopCoroutine("StavljanjeGela");
  StopCoroutine("VratiUIdle");
  Broj(index);
}

void KontrolaAnimacijaPregled::PratiPrstVod(float v) {
  if (animatorPregled) animatorPregled->SetFloat("PozicijaGlaveVodoravno", v);
}

void KontrolaAnimacijaPregled::PratiPrstUsp(float v) {
  if (animatorPregled) animatorPregled->SetFloat("PozicijaGlaveUspravno", v);
}

void KontrolaAnimacijaPregled::MeriPritisak() {
  Log::Debug("!!!!!pusta animaciju merenje pritiska!!!!!");
  PustiAnimaciju(6);
  Zvuk(6, 0.9f);
  Zvuk(10, 2.2f);
}

void KontrolaAnimacijaPregled::MeriTemperaturu() {
  Log::Debug("!!!!!pusta animaciju merenje temperature!!!!!");
  PustiAnimaciju(4);
  Zvuk(4, 0.5f);
  Zvuk(9, 0.1f);
}

void KontrolaAnimacijaPregled::GledaUMonitor() {
  PustiAnimaciju(5);
  Zvuk(5, 0.3f);
}

void KontrolaAnimacijaPregled::PijeVitamine() {
  PustiAnimaciju(3);
  Zvuk(3, 0.5f);
  Zvuk(9, 0.1f);
}

void KontrolaAnimacijaPregled::StaviGelPocetak() {
  Log::Debug("!!!!!pusta animaciju stavljanje gela!!!!!");
  PustiAnimaciju(7);
  // Started after PustiAnimaciju, which would otherwise stop it at once.
  StartCoroutine("StavljanjeGela", StavljanjeGela());
  Zvuk(11, 0.6f);
}

// Moves from 7 to 8 after half a second, unless another action stops it first.
Routine KontrolaAnimacijaPregled::StavljanjeGela() {
  co_await engine::WaitForSeconds{0.5f};
  Broj(8);
}

Routine KontrolaAnimacijaPregled::PustiZvukSaKasnjenjem(int zvuk, float time) {
  co_await engine::WaitForSeconds{time};
  if (kojiZvuk) kojiZvuk->PustiZvuk(zvuk);
}

// The return is timed by the length of the state entered: a state of 2 seconds goes back to idle 2
// seconds after its start.
void ReturnToIdlePatchPregled::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo& s, int) {
  if (KontrolaAnimacijaPregled::instance) KontrolaAnimacijaPregled::instance->VratiUIdlePoPotrebi(s.length);
}

ENGINE_STATE_BEHAVIOUR(ReturnToIdlePatchPregled);

ENGINE_CLASS(KontrolaAnimacijaPregled, engine::Component)
    .Field(ENGINE_FIELD(KontrolaAnimacijaPregled, animatorPregled))
    .Field(ENGINE_FIELD(KontrolaAnimacijaPregled, ObjekatZaSlusanje))
    .Field(ENGINE_FIELD(KontrolaAnimacijaPregled, parentRukeZaTut))
    .Field(ENGINE_FIELD(KontrolaAnimacijaPregled, ShareEkran))
    .Field(ENGINE_FIELD(KontrolaAnimacijaPregled, kontrolaPregled))
    .Field(ENGINE_FIELD(KontrolaAnimacijaPregled, kojiZvuk))
    .Method(ENGINE_METHOD(KontrolaAnimacijaPregled, PustiIdle))
    .Method(ENGINE_METHOD(KontrolaAnimacijaPregled, VratiUIdlePoPotrebi))
    .Method(ENGINE_METHOD(KontrolaAnimacijaPregled, PustiAnimaciju))
    .Method(ENGINE_METHOD(KontrolaAnimacijaPregled, PustiAnimPracenjePrsta))
    .Method(ENGINE_METHOD(KontrolaAnimacijaPregled, MeriPritisak))
    .Method(ENGINE_METHOD(KontrolaAnimacijaPregled, MeriTemperaturu))
    .Method(ENGINE_METHOD(KontrolaAnimacijaPregled, GledaUMonitor))
    .Method(ENGINE_METHOD(KontrolaAnimacijaPregled, PijeVitamine))
    .Method(ENGINE_METHOD(KontrolaAnimacijaPregled, StaviGelPocetak))
    .Method(ENGINE_METHOD(KontrolaAnimacijaPregled, StaviGelSredina))
    .Method(ENGINE_METHOD(KontrolaAnimacijaPregled, StaviGelKraj))
    .Method(ENGINE_METHOD(KontrolaAnimacijaPregled, UgasiSlusanje));
