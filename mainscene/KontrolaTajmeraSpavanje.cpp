/*
 * Counts the sleep time down between two readings of the meter. UkljuciTajmer(true) has
 * PodesiTajmerZaSpavacu take the remaining time from the meter, and from then on Update lowers
 * that number by the frame's delta. The price takes another way: each frame it is worked out anew
 * from the meter. Prices go out through UpisiCenu, which also stores them in Konstante, and times
 * through UpisiVreme, which keeps the split fields in step with the texts.
 */
#include "mainscene/KontrolaTajmeraSpavanje.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "care/NativeButtonSpavaca.h"
#include "core/Konstante.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Time.h"
#include "engine/gfx/TextMesh.h"
#include "mainscene/KontrolaEnergija.h"
#include "mainscene/KontrolaProtokaKrozEkrane.h"

using K = Konstante;

namespace {
// A text that is not wired is skipped, so one of a pair may be missing.
void Upisi(const engine::Ref<engine::TextMesh>& t, const std::string& tekst) {
  if (t) t->text = tekst;
}
}  // namespace

// Rounding up comes before the split, so 59.2 s reads "01:00" and "00:00" appears only when
// nothing is left; negative time counts as 0. For 3725 s: h = 1, m = 62 - 60 = 2, sek = 5, giving
// "01:02:05".
std::string KontrolaTajmeraSpavanje::TekstVremena(float sekunde) {
  long long s = static_cast<long long>(std::ceil(std::max(sekunde, 0.0f)));
  long long h = s / 3600, m = s / 60 - h * 60, sek = s % 60;
  char buf[48];
  if (h > 0) std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", h, m, sek);
  else std::snprintf(buf, sizeof buf, "%02lld:%02lld", m, sek);
  return buf;
}

// 150 s cost 2 and 151 s cost 3. The lower bound of 1 holds only for a sleeper: at 0 s the price
// is 1 asleep and 0 awake. The clamp works on the double, before the cast, so that a huge value
// cannot overflow the int.
int KontrolaTajmeraSpavanje::CenaBudjenja(float sekunde, bool spava) {
  double cena = std::ceil(static_cast<double>(sekunde) / 75.0);
  if (spava) return static_cast<int>(std::clamp(cena, 1.0, 10000000.0));
  return static_cast<int>(std::clamp(cena, -10000000.0, 10000000.0));
}

// The wired reference wins over the singleton. Both may be empty, so callers check the result.
KontrolaProtokaKrozEkrane* KontrolaTajmeraSpavanje::Navigator() const {
  return kontrolProtoka ? kontrolProtoka.get() : KontrolaProtokaKrozEkrane::instance.get();
}

// Without a meter she counts as fully rested, which makes the remaining time 0.
float KontrolaTajmeraSpavanje::Spavanje() const { return energije ? energije->VratiEnergijuSpavaca() : 100.0f; }

void KontrolaTajmeraSpavanje::UpisiCenu(int cena) {
  K::brojDijamanataZaBudjenje = cena;
  Upisi(brojDijamanataText, std::to_string(cena));
  Upisi(brojDijamanataText2, std::to_string(cena));
}

// Splits the same rounded seconds as TekstVremena, so the fields agree with the text: 3599.5 s
// becomes 3600 and gives 1, 0, 0 beside "01:00:00".
void KontrolaTajmeraSpavanje::UpisiVreme() {
  long long s = static_cast<long long>(std::ceil(std::max(vremePunjenjaSec, 0.0f)));
  const long long sati = s / 3600;
  const long long minuti = s / 60 - sati * 60;  // whole minutes past the hour
  hour = static_cast<float>(sati);
  min = static_cast<float>(minuti);
  sec = static_cast<float>(s % 60);
  std::string tekst = TekstVremena(vremePunjenjaSec);
  Upisi(tajmer, tekst);
  Upisi(tajmer2, tekst);
}

void KontrolaTajmeraSpavanje::PodesiTajmerZaSpavacu() {
  float brojac = energije ? static_cast<float>(energije->VratiVrednostBrojacaDokSpava()) : 0.0f;
  // With the meter at 40, 60 s per point and 15 s already counted: 60 * 60 - 15 = 3585 s, which
  // costs 48.
  vremePunjenjaSec = (100 - Spavanje()) * static_cast<float>(K::konacnoVremePovecanjaSpavanja) - brojac;
  UpisiCenu(CenaBudjenja(vremePunjenjaSec, K::spavaAvatar));
  // The time falls below zero when the counter is past what the missing points need, as with a
  // full meter and a count of 5: 0 - 5 = -5.
  if (vremePunjenjaSec < 0) {
    vremePunjenjaSec = 0;
    // The meter's next tick completes the point.
    if (energije) energije->PodesiBrojacSpavaca();
  }
  UpisiVreme();
}

// Prices whole missing points and leaves the meter's counter out, so the price moves only when the
// meter does, not with each second of the countdown.
void KontrolaTajmeraSpavanje::PodesavajBrojDijamanta() {
  UpisiCenu(CenaBudjenja((100 - Spavanje()) * static_cast<float>(K::konacnoVremePovecanjaSpavanja), K::spavaAvatar));
}

void KontrolaTajmeraSpavanje::TajmerSpavacaSoba() {
  PodesavajBrojDijamanta();
  // The floor keeps the countdown at 0 once it is there; nothing here switches the timer off,
  // which is left to UkljuciTajmer(false).
  vremePunjenjaSec = std::max(0.0f, vremePunjenjaSec - engine::Time::deltaTime());
  UpisiVreme();
}

void KontrolaTajmeraSpavanje::Update() {
  if (ukljuciTajmer) TajmerSpavacaSoba();
}

void KontrolaTajmeraSpavanje::UkljuciTajmer(bool arg) {
  KontrolaProtokaKrozEkrane* n = Navigator();
  if (arg) {
    // The counter is reset before PodesiTajmerZaSpavacu reads it; the other way round the new time
    // would still have the old count taken off.
    if (sleepDijalogImasDijamante && sleepDijalogImasDijamante->activeInHierarchy() && energije)
      energije->ResetujBrojacZaSpavanje();
    PodesiTajmerZaSpavacu();
    if (K::prilagodiPozicijuNativeBtnSpavaca)
      K::prilagodiPozicijuNativeBtnSpavaca->Raise(NativeButtonSpavaca::PozicijaNativeBtnSpavaca::Top);
    if (n) n->UpaliSleepTajmerDijalogNormal();
  } else if (n) {
    n->UgasiSveDijalogeBezPustanjeAnimcije();
    n->UpaliZajednickoZaSobeZbogSpavanja();
  }
  // Set last, so that Update starts counting from a time already taken from the meter, and set
  // even when there is no navigator.
  ukljuciTajmer = arg;
}

ENGINE_CLASS(KontrolaTajmeraSpavanje, engine::Component)
    .Field(ENGINE_FIELD(KontrolaTajmeraSpavanje, energije))
    .Field(ENGINE_FIELD(KontrolaTajmeraSpavanje, kontrolProtoka))
    .Field(ENGINE_FIELD(KontrolaTajmeraSpavanje, tajmer))
    .Field(ENGINE_FIELD(KontrolaTajmeraSpavanje, tajmer2))
    .Field(ENGINE_FIELD(KontrolaTajmeraSpavanje, brojDijamanataText))
    .Field(ENGINE_FIELD(KontrolaTajmeraSpavanje, brojDijamanataText2))
    .Field(ENGINE_FIELD(KontrolaTajmeraSpavanje, hour))
    .Field(ENGINE_FIELD(KontrolaTajmeraSpavanje, min))
    .Field(ENGINE_FIELD(KontrolaTajmeraSpavanje, sec))
    .Field(ENGINE_FIELD(KontrolaTajmeraSpavanje, vremePunjenjaSec))
    .Field(ENGINE_FIELD(KontrolaTajmeraSpavanje, ukljuciTajmer))
    .Field(ENGINE_FIELD(KontrolaTajmeraSpavanje, sleepDijalogImasDijamante))
    .Field(ENGINE_FIELD(KontrolaTajmeraSpavanje, pauza))
    .Method(ENGINE_METHOD(KontrolaTajmeraSpavanje, UkljuciTajmer))
    .Method(ENGINE_METHOD(KontrolaTajmeraSpavanje, PodesiTajmerZaSpavacu))
    .Method(ENGINE_METHOD(KontrolaTajmeraSpavanje, PodesavajBrojDijamanta))
    .Method(ENGINE_METHOD(KontrolaTajmeraSpavanje, TajmerSpavacaSoba));
