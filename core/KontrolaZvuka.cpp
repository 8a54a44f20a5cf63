/*
 * Plays, stops and fades the entries of a scene's sound table by index. PustiZvuk applies an
 * entry's stop rules and then plays it; PustiPosle does the same after a delay. FadeOutZvuk and
 * PustiLoop work together through cor2 and zadnjiZvukZaFadeOut, so that restarting a loop cancels
 * its own fade.
 */
#include "core/KontrolaZvuka.h"

#include "core/Konstante.h"
#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Time.h"

namespace {
// The source takes its fields only when it starts; a playing one is told at once.
void PostaviJacinu(engine::AudioSource& izvor, float jacina) {
  izvor.volume = jacina;
  izvor.voice().set_volume(jacina);
}
}  // namespace

void KontrolaZvuka::Awake() {
  if (!preskociInicijalizaciju) InicijalizujZvuke();
}

// Can also be called directly, which makes a table that Awake passed over the shared one.
void KontrolaZvuka::InicijalizujZvuke() { kontrolaZvuka = this; }

engine::AudioSource* KontrolaZvuka::Izvor(int i) const {
  if (i < 0 || i >= static_cast<int>(sviZvuci.size())) return nullptr;
  return sviZvuci[static_cast<size_t>(i)].clip.get();
}

void KontrolaZvuka::PustiZvuk(int i) {
  if (i < 0 || i >= static_cast<int>(sviZvuci.size())) return;
  const Zvuci& z = sviZvuci[static_cast<size_t>(i)];
  // When both rules are set, stopping everything wins and the single stop is not looked at.
  if (z.zaustaviOstaleZvuke) {
    ZaustaviSveZvuke();
  } else if (z.zaustaviJedanZvuk) {
    ZaustaviJedanZvuk(z.kojiZvukZaustaviti);
  }
  if (auto* izvor = Izvor(i); izvor && Konstante::MasterSoundSwitch) izvor->Play();
}

void KontrolaZvuka::PustiLoop(int i) {
  engine::AudioSource* izvor = Izvor(i);
  if (i == zadnjiZvukZaFadeOut) {
    if (cor2) StopCoroutine(cor2);
    cor2 = {};
    // A cancelled fade does not reach its last line, which restores the volume, so it is put back
    // to full here.
    if (izvor) PostaviJacinu(*izvor, 1);
  }
  if (izvor && !izvor->isPlaying() && Konstante::MasterSoundSwitch) izvor->Play();
}

void KontrolaZvuka::PustiZvukSaKasnjenjemFunkcija(int i, float kasnjenje) {
  cor1 = StartCoroutine(PustiPosle(i, kasnjenje));
}

engine::Routine KontrolaZvuka::PustiPosle(int i, float kasnjenje) {
  co_await engine::WaitForSeconds{kasnjenje};
  // Going through PustiZvuk means the stop rules and the master switch are checked when the sound
  // is due, not when it was requested.
  PustiZvuk(i);
}

void KontrolaZvuka::StopirajKorutinu() {
  if (cor1) StopCoroutine(cor1);
  cor1 = {};
}

void KontrolaZvuka::ZaustaviJedanZvuk(int i) {
  if (auto* izvor = Izvor(i)) {
    izvor->Stop();
    return;
  }
  // Reached for an index outside the table as well as for an entry without a source.
  engine::Log::Warning("!!!!!!!!!!!!! Nije dodat zvuk:  " + std::to_string(i));
}

void KontrolaZvuka::ZaustaviSveZvuke() {
  for (int i = 0; i < static_cast<int>(sviZvuci.size()); ++i) {
    if (i == kNikadNeZaustavljen) continue;
    if (auto* izvor = Izvor(i)) izvor->Stop();
  }
}

void KontrolaZvuka::FadeOutZvuk(int i) {
  engine::AudioSource* izvor = Izvor(i);
  if (!izvor) return;
  // Remembered so that PustiLoop can tell whether the fade belongs to its entry.
  zadnjiZvukZaFadeOut = i;
  // A 6 second clip fades in 2 seconds; a source without a clip gets 0.
  float trajanje = izvor->clip ? izvor->clip->length() / 3 : 0;
  cor2 = StartCoroutine(Utisaj(engine::Ref<engine::AudioSource>(izvor), trajanje, false));
}

engine::Routine KontrolaZvuka::Utisaj(engine::Ref<engine::AudioSource> izvor, float trajanje, bool loop) {
  if (!izvor) co_return;
  // The step is a share of the starting volume, so the fade is linear: from 0.8 over 2 seconds, a
  // frame of 0.02 seconds takes off 0.008.
  const float pocetna = izvor->volume;
  while (izvor && izvor->volume > 0) {
    // A clip without length fades at once.
    PostaviJacinu(*izvor, trajanje > 0 ? izvor->volume - pocetna * engine::Time::deltaTime() / trajanje : 0);
    co_await engine::WaitForNextFrame{};
  }
  // The source can disappear during a wait, hence the test after the loop too.
  if (!izvor) co_return;
  // Stopped before the volume is restored, or the sound would be heard at full strength again. The
  // restored volume is for the next play.
  if (!loop) izvor->Stop();
  PostaviJacinu(*izvor, pocetna);
}

ENGINE_CLASS(KontrolaZvuka, engine::Component)
    .Field(ENGINE_FIELD(KontrolaZvuka, sviZvuci))
    .Field(ENGINE_FIELD(KontrolaZvuka, preskociInicijalizaciju))
    .Method(ENGINE_METHOD(KontrolaZvuka, PustiZvuk))
    .Method(ENGINE_METHOD(KontrolaZvuka, PustiZvukInterface))
    .Method(ENGINE_METHOD(KontrolaZvuka, PustiLoop))
    .Method(ENGINE_METHOD(KontrolaZvuka, StopirajKorutinu))
    .Method(ENGINE_METHOD(KontrolaZvuka, ZaustaviJedanZvuk))
    .Method(ENGINE_METHOD(KontrolaZvuka, ZaustaviSveZvuke))
    .Method(ENGINE_METHOD(KontrolaZvuka, FadeOutZvuk))
    .Method(ENGINE_METHOD(KontrolaZvuka, InicijalizujZvuke))
    .Method(ENGINE_METHOD(KontrolaZvuka, MutirajZvuk))
    .Method(ENGINE_METHOD(KontrolaZvuka, OdMutirajZvuk))
    .Method(ENGINE_METHOD(KontrolaZvuka, ZaustaviZvukeZaAnimacije));
