/*
 * Keeps a balance in three places: Konstante, the preferences and the number on screen. Adding,
 * spending and buying go through Dodaj, Oduzmi and Kupi, which change Konstante and the
 * preferences together and leave the shown number behind. Update notices the difference, and Korak
 * moves the shown number by SledeciKorak until the two agree. Awake loads the balances that Start
 * displays, and a resume reloads them from the preferences.
 */
#include "core/CoinsKontroler.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/Konstante.h"
#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Time.h"

using engine::Log;

namespace {

// Balances are 32-bit; sums are taken wide so that no argument overflows them.
int UOpsegu(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX)); }

void Dodaj(int& stanje, int koliko, const PrefsKljuc<int>& kljuc) {
  int64_t zbir = int64_t{stanje} + koliko;
  // Adding 50 to 99999990 stops at 99999999. The cap binds only from above, so a negative amount
  // still lowers the balance.
  stanje = UOpsegu(std::min<int64_t>(zbir, CoinsKontroler::kNajvise));
  kljuc.Set(stanje);
  PlayerPrefs::Save();
}

// Goes below zero if the caller did not compare first: 30 less 50 leaves -20. Unlike Dodaj it does
// not flush the preferences.
void Oduzmi(int& stanje, int koliko, const PrefsKljuc<int>& kljuc) {
  stanje = UOpsegu(int64_t{stanje} - koliko);
  kljuc.Set(stanje);
}

bool Kupi(int& stanje, int cena, const PrefsKljuc<int>& kljuc) {
  // A negative price would pay the buyer.
  if (cena < 0) {
    Log::Warning("Negativna cena " + std::to_string(cena) + " za " + kljuc.Ime());
    return false;
  }
  // A price equal to the balance is accepted and leaves 0.
  if (stanje < cena) return false;
  Oduzmi(stanje, cena, kljuc);
  return true;
}

template <class T>
void Upisi(const std::vector<engine::Ref<T>>& lista, const std::string& tekst, const char* kadFali) {
  // Empty references are skipped, so one unset counter does not keep the others from updating. A
  // null kadFali skips them silently.
  for (const auto& t : lista) {
    if (!t) {
      if (kadFali) Log::Debug(kadFali);
      continue;
    }
    t->text = tekst;
  }
}
}  // namespace

// Each step is smaller than the distance that selects it, so the count cannot overshoot. From 0 to
// 1000 it shows 400 and 800, then goes by tens to 900, by fives to 990 and by ones to the end, 40
// steps in all.
int CoinsKontroler::SledeciKorak(int prikazan, int stanje) {
  if (prikazan == stanje) return prikazan;
  // Widened first, because the distance between two 32-bit balances may not fit in 32 bits.
  int64_t d = std::llabs(int64_t{stanje} - prikazan);
  int64_t korak = stanje > prikazan ? (d > 500 ? 400 : d > 100 ? 10 : d > 10 ? 5 : 1)
                                    : (d > 500 ? 50 : d > 100 ? 10 : d > 10 ? 5 : 1);
  return UOpsegu(stanje > prikazan ? int64_t{prikazan} + korak : int64_t{prikazan} - korak);
}

void CoinsKontroler::Awake() {
  instance = this;
  Konstante::brojKoina = Kljuc::brojKoina.Get();
  Konstante::brojDijamanata = Kljuc::brojDijamanata.Get();
  Log::Debug("Koini: " + std::to_string(Konstante::brojKoina) + " dijamanti: " +
             std::to_string(Konstante::brojDijamanata));
}

void CoinsKontroler::Start() {
  // The shown numbers start equal to the balances, so entering a scene does not set off a count
  // from 0.
  trenutnoPrikazanBrojKoina = Konstante::brojKoina;
  trenutnoPrikazanBrojDijamanta = Konstante::brojDijamanata;
  Prikazi(true, "Nije prevucen neki tekst koini", "Nije prevucen neki tekst koini");
  Prikazi(false, "Nije prevucen neki tekst dijamnti", "Nije prevucen neki tekst dijamnti");
  pauza = true;
}

void CoinsKontroler::Update() {
  Korak(Konstante::brojKoina, trenutnoPrikazanBrojKoina, korakKoini, true);
  Korak(Konstante::brojDijamanata, trenutnoPrikazanBrojDijamanta, korakDijamanti, false);
}

void CoinsKontroler::Korak(int stanje, int& prikazan, float& poslednji, bool koini) {
  if (prikazan == stanje) return;
  float sada = static_cast<float>(engine::Time::time());
  // At most one step per call and per 0.01 seconds. Coins and diamonds pass their own `poslednji`,
  // so one counter does not hold back the other.
  if (sada - poslednji < 0.01f) return;
  poslednji = sada;
  prikazan = SledeciKorak(prikazan, stanje);
  // Null messages here, or an unset counter would log on every step of the count.
  Prikazi(koini, nullptr, nullptr);
}

void CoinsKontroler::Prikazi(bool koini, const char* kadFali3D, const char* kadFaliUI) {
  std::string tekst = std::to_string(koini ? trenutnoPrikazanBrojKoina : trenutnoPrikazanBrojDijamanta);
  Upisi(koini ? coinsTexts : diamantsTexts, tekst, kadFali3D);
  Upisi(koini ? coinsUITexts : diamantsUITexts, tekst, kadFaliUI);
}

void CoinsKontroler::OnDisable() {
  Kljuc::brojKoina.Set(Konstante::brojKoina);
  Kljuc::brojDijamanata.Set(Konstante::brojDijamanata);
}

void CoinsKontroler::OnDestroy() { instance.Clear(this); }

void CoinsKontroler::OnApplicationPause(bool paused) {
  if (paused || !pauza) return;
  // The store may be newer: a scene without counters adds to it (DodajKoine).
  // A balance missing here reads as 1, not as on creation.
  Konstante::brojKoina = Kljuc::brojKoina.GetIli(1);
  Konstante::brojDijamanata = Kljuc::brojDijamanata.GetIli(1);
  // Shown numbers jump to the reloaded balances, leaving Update nothing to count.
  trenutnoPrikazanBrojKoina = Konstante::brojKoina;
  trenutnoPrikazanBrojDijamanta = Konstante::brojDijamanata;
  Upisi(coinsTexts, std::to_string(trenutnoPrikazanBrojKoina), "Nije prevucen neki tekst koini");
  Upisi(coinsUITexts, std::to_string(trenutnoPrikazanBrojKoina), "Nije prevucen neki tekst koini");
  Upisi(diamantsTexts, std::to_string(trenutnoPrikazanBrojDijamanta), "Nije prevucen neki tekst dijamanti");
  Upisi(diamantsUITexts, std::to_string(trenutnoPrikazanBrojDijamanta), "Nije prevucen neki tekst dijamnti");
}

void CoinsKontroler::PovecajBrojKoina(int noCoins) { Dodaj(Konstante::brojKoina, noCoins, Kljuc::brojKoina); }
void CoinsKontroler::PovecajBrojDijamanata(int noDiamants) {
  Dodaj(Konstante::brojDijamanata, noDiamants, Kljuc::brojDijamanata);
}
void CoinsKontroler::SmanjiBrojKoina(int broj) { Oduzmi(Konstante::brojKoina, broj, Kljuc::brojKoina); }
void CoinsKontroler::SmanjiBrojDijamanata(int broj) { Oduzmi(Konstante::brojDijamanata, broj, Kljuc::brojDijamanata); }
bool CoinsKontroler::ProveriDaLiImaDovoljnoKoinaIKupi(int broj) { return Kupi(Konstante::brojKoina, broj, Kljuc::brojKoina); }
bool CoinsKontroler::ProveriDaLiImaDovoljnoDijamanataIKupi(int broj) {
  return Kupi(Konstante::brojDijamanata, broj, Kljuc::brojDijamanata);
}

ENGINE_CLASS(CoinsKontroler, engine::Component)
    .Field(ENGINE_FIELD(CoinsKontroler, trenutnoPrikazanBrojKoina))
    .Field(ENGINE_FIELD(CoinsKontroler, trenutnoPrikazanBrojDijamanta))
    .Field(ENGINE_FIELD(CoinsKontroler, coinsTexts))
    .Field(ENGINE_FIELD(CoinsKontroler, diamantsTexts))
    .Field(ENGINE_FIELD(CoinsKontroler, coinsUITexts))
    .Field(ENGINE_FIELD(CoinsKontroler, diamantsUITexts))
    .Method(ENGINE_METHOD(CoinsKontroler, PovecajBrojKoina))
    .Method(ENGINE_METHOD(CoinsKontroler, PovecajBrojDijamanata))
    .Method(ENGINE_METHOD(CoinsKontroler, SmanjiBrojKoina))
    .Method(ENGINE_METHOD(CoinsKontroler, SmanjiBrojDijamanata));

void CoinsKontroler::DodajKoine(int koliko) {
  // A live controller takes the coins so that its counters run up to the new balance.
  if (CoinsKontroler* k = instance.get()) {
    k->PovecajBrojKoina(koliko);
    return;
  }
  // No counters to move: the stored balance takes it as it stands, unflushed
  // (the frame's end commits it).
  Konstante::brojKoina = UOpsegu(std::min<int64_t>(int64_t{Kljuc::brojKoina.GetIli(0)} + koliko, kNajvise));
  Kljuc::brojKoina.Set(Konstante::brojKoina);
}

// Writes the preferences only; Konstante takes these values when a controller's Awake or a resume
// reads them.
void CoinsKontroler::PocetnaStanja(int koini, int dijamanti) {
  Kljuc::brojKoina.Set(koini);
  Kljuc::brojDijamanata.Set(dijamanti);
}
