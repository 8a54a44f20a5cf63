/*
 * Keeps the cat's needs as meters that fall with time and rise through care. Awake loads them from
 * the prefs and charges the time since the last saved exit; Start then sets Tajmer going to move
 * them point by point. Rooms change them through the Dodaj, Smanji and potion methods, and the
 * Proveri checks turn the values into shared Konstante flags, dirt overlays and the waking of the
 * cat. Update eases the values on the room buttons toward the real meters. Saving stamps the exit
 * time beside the meters, and the next catch-up measures from that stamp.
 */
#include "mainscene/KontrolaEnergija.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/Konstante.h"
#include "core/KontrolaZvuka.h"
#include "core/LevelKontroler.h"
#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "core/StoredTime.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "mainscene/Komunikacija.h"
#include "mainscene/KontrolaProtokaKrozEkrane.h"

using K = Konstante;
using engine::Log;

namespace {
constexpr const char* kTint = "_TintColor";
// Sleep falls one point per this many seconds away, whatever the awake period.
constexpr int kSekundiPoBoduSnaDokJeOdsutna = 300;

bool UScenaPranjaZuba() { return engine::SceneManager::activeBuildIndex() == KontrolaEnergija::kScenaPranjaZuba; }

// Periods come from scene data: a zero there would divide by zero.
int64_t Perioda(int sekunde) { return std::max(sekunde, 1); }

// Meters take amounts from other rooms and scene messages: sums are made
// wide and kept within an int.
int UInt(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX)); }
// Takes `za` off `v` and stops at zero, so 30 less 45 gives 0. The subtraction is done in 64 bits,
// because a long absence can yield more points than an int holds.
int Umanjeno(int v, int64_t za) { return UInt(std::max<int64_t>(int64_t{v} - za, 0)); }

// Halves to the even neighbour (the default rounding mode).
int Zaokruzi(double x) { return UInt(static_cast<int64_t>(std::nearbyint(std::clamp(x, -1e18, 1e18)))); }

// The constant exists for its initializer, which hands ProcessState the callback that puts the
// static flag back to false.
const bool kReset = engine::ProcessState::Register([] { KontrolaEnergija::ubioIgru = false; });

void Upali(const engine::Ref<engine::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}

// The receiver is found by method name, so renaming a handler in another component means changing
// the string here too. An empty reference is skipped.
void Poruka(const engine::Ref<engine::GameObject>& o, const char* metod, const engine::Value& arg = {}) {
  if (o) o->SendMessage(metod, arg);
}
}  // namespace

// --- Lifecycle ----------------------------------------------------------------

void KontrolaEnergija::Awake() {
  if (kontrolaZvuka) kontrolaZvuka->InicijalizujZvuke();
  // Replaces any period set in the scene. It has to come before the catch-up at the end of Awake,
  // which divides the time asleep by it.
  sekundeZaPovecanjeSpavaca = K::vremePovecanjaSpavanja1;
  K::konacnoVremePovecanjaSpavanja = K::vremePovecanjaSpavanja1;
  // The meters must be loaded before the catch-up, since that subtracts from whatever they hold.
  energijaDnevnaSoba = Kljuc::EnergijaSobaIgra.Get();
  energijaKuhinjaSoba = Kljuc::EnergijaKuhinja.Get();
  energijaKupatiloSoba = Kljuc::EnergijaKupatilo.Get();
  energijaSpavacaSoba = Kljuc::EnergijaSpavacaSoba.Get();
  trenutnaVrednostCistoce = Kljuc::trenutnaVrednostCistoce.Get();
  trenutnaVrednostCistoceZuba = Kljuc::trenutnaVrednostCistoceZuba.Get();
  // The tooth-washing scene gets the meters and the catch-up, but no button messages and no level
  // loading.
  if (!UScenaPranjaZuba()) {
    Poruka(dnevnaDugme, "PodesiProgress", static_cast<float>(energijaDnevnaSoba));
    Poruka(kuhinjaDugme, "PodesiProgress", static_cast<float>(energijaKuhinjaSoba));
    // The bathroom button shows three meters added together: toilet 50, body 25 and teeth 25 read
    // as 100.
    Poruka(kupatiloDugme, "PodesiProgress",
           static_cast<float>(energijaKupatiloSoba + trenutnaVrednostCistoce + trenutnaVrednostCistoceZuba));
    Poruka(spavacaDugme, "PodesiProgress", energijaSpavacaSoba);
    // Comes ahead of the catch-up, which can already award points through Poeni.
    if (levelKontroler) levelKontroler->UcitajNaAwakeIzEnergijaKontrolera();
  }
  ProveriPosleVremenskePauze();
}

void KontrolaEnergija::Start() {
  // OnApplicationPause ignores its calls while this is false.
  pauza = true;
  pranjeAktivno = false;
  InvokeRepeating("Tajmer", 1, 1);
}

void KontrolaEnergija::OnDisable() {
  SacuvajEnergijeIvremeIzlaz();
  PlayerPrefs::Save();
}

void KontrolaEnergija::OnApplicationPause(bool paused) {
  if (!pauza || UScenaPranjaZuba()) return;
  if (paused) {
    // Leaving stores the meters, the exit time and whether she sleeps; the return below reads all
    // three in ProveriPosleVremenskePauze to work out what changed meanwhile.
    SacuvajEnergijeIvremeIzlaz();
    SacuvajOstavljenDaSpava();
    PlayerPrefs::Save();
    Poruka(kontrolaNotif, "ZakaziSveNotifikacije");
    return;
  }
  ProveriPosleVremenskePauze();
  Poruka(kontrolaTajmer, "PodesiTajmerZaSpavacu");
  K::poceoMiniIgricu = false;
  K::odigraoMiniIgricu = false;
  K::moguNotifikacije = true;
  if (kontrolaNotif && Komunikacija::instance) Komunikacija::instance->OtkaziNotifikacije();
}

void KontrolaEnergija::SacuvajEnergijeIvremeIzlaz() {
  // The stamp and the meters belong together. Meters saved without a new stamp would be charged a
  // second time for seconds that Tajmer has already counted.
  Kljuc::StaroVremeIzlaz.Set(StoredTime::Now());
  Kljuc::EnergijaSobaIgra.Set(energijaDnevnaSoba);
  Kljuc::EnergijaKuhinja.Set(energijaKuhinjaSoba);
  Kljuc::EnergijaKupatilo.Set(energijaKupatiloSoba);
  Kljuc::EnergijaSpavacaSoba.Set(energijaSpavacaSoba);
  Kljuc::trenutnaVrednostCistoce.Set(trenutnaVrednostCistoce);
  Kljuc::trenutnaVrednostCistoceZuba.Set(trenutnaVrednostCistoceZuba);
}

// ProveriSpavacu compares with exactly "da"; any other text means awake.
void KontrolaEnergija::SacuvajOstavljenDaSpava() { Kljuc::OstavljenDaSpava.Set(K::spavaAvatar ? "da" : "ne"); }

void KontrolaEnergija::IzlaziIzIgreSigurno() {
  SacuvajEnergijeIvremeIzlaz();
  SacuvajOstavljenDaSpava();
  Kljuc::ukupnoVremeUApplikaciji.Set(Kljuc::ukupnoVremeUApplikaciji.Get() +
                                          static_cast<float>(engine::Time::realtimeSinceStartup()));
  Poruka(kontrolaNotif, "ZakaziSveNotifikacije");
  ubioIgru = true;
  // Follows the writes above so that they are part of what is saved.
  PlayerPrefs::Save();
  // STAND-IN, until the game can ask its host to end the process: everything
  // is saved, and the player leaves with the phone's own keys.
  Log::Debug("IzlaziIzIgreSigurno: sacuvano");
}

// --- The tick and the frame -----------------------------------------------------

void KontrolaEnergija::Tajmer() {
  // Each meter has its own counter, which returns to zero when its period is reached. Fun and
  // sleep use one counter for both directions, so the seconds gathered while falling carry over
  // when petting or sleep begins, and the other way round.
  ++brojacSekundiDnevna;
  ++brojacSekundiKuhinja;
  ++brojacSekundiKupatilo;
  ++brojacSekundiSpavaca;

  if (K::mazisAvatara) {
    // Petting raises fun instead of letting it fall.
    if (brojacSekundiDnevna >= sekundeZaPovecanjeDnevna) {
      brojacSekundiDnevna = 0;
      PovecajDnevnuZa1();
      // Tested after the rise: going from 96 to 99 earns 3 points, while 97 reaches 100 and earns
      // none. Petting a cat whose fun is full therefore gives no points.
      if (energijaDnevnaSoba < 100) Poeni(3);
    }
  } else if (brojacSekundiDnevna >= sekundeZaSmanjenjeDnevna) {
    brojacSekundiDnevna = 0;
    SmanjiDnevnuZa1();
  }
  if (brojacSekundiKuhinja >= sekundeZaSmanjenjeKuhinja) {
    brojacSekundiKuhinja = 0;
    SmanjiKuhinjuZa1();
  }
  if (brojacSekundiKupatilo >= sekundeZaSmanjenjeKupatilo) {
    brojacSekundiKupatilo = 0;
    SmanjiKupatiloZa1();
  }
  if (K::spavaAvatar) {
    if (brojacSekundiSpavaca >= sekundeZaPovecanjeSpavaca) {
      brojacSekundiSpavaca = 0;
      PovecajSpavacuZa1();
    }
  } else if (brojacSekundiSpavaca >= sekundeZaSmanjenjeSpavaca) {
    brojacSekundiSpavaca = 0;
    SmanjiSpavacuZa1();
  }
}

void KontrolaEnergija::SmanjiDnevnuZa1() {
  if (energijaDnevnaSoba > 0) --energijaDnevnaSoba;
  ProveriEnergijuDnevna();
}

void KontrolaEnergija::PovecajDnevnuZa1() {
  energijaDnevnaSoba = std::min(energijaDnevnaSoba + 3, 100);
  ProveriEnergijuDnevna();
}

void KontrolaEnergija::SmanjiKuhinjuZa1() {
  if (energijaKuhinjaSoba > 0) --energijaKuhinjaSoba;
  ProveriEnergijuKuhinja();
}

void KontrolaEnergija::SmanjiKupatiloZa1() {
  // Nothing falls while she is being washed, but the checks below still run and refresh the flags.
  // The teeth meter has no part in this tick; it falls in the catch-up.
  if (!pranjeAktivno) {
    if (energijaKupatiloSoba > 0) --energijaKupatiloSoba;
    if (trenutnaVrednostCistoce > 0) --trenutnaVrednostCistoce;
  }
  energijaKupatiloSoba = std::clamp(energijaKupatiloSoba, 0, 100);
  ProveriEnergijuKupatilo();
  ProveriEnergijuCistoce();
}

void KontrolaEnergija::SmanjiSpavacuZa1() {
  if (energijaSpavacaSoba > 0) energijaSpavacaSoba -= 1;
  ProveriEnergijuSpavanje();
}

void KontrolaEnergija::PovecajSpavacuZa1() {
  // No cap: 99.5 becomes 100.5, and the check wakes her.
  if (energijaSpavacaSoba < 100) energijaSpavacaSoba += 1;
  ProveriEnergijuSpavanje();
}

void KontrolaEnergija::Update() {
  if (engine::Input::GetKeyUp("a")) DodajEnergijuDnevna(20);
  bool q = engine::Input::GetKeyUp("q");
  if (q) DodajEnergijuDnevna(-5);
  // Releasing q or l suppresses s, d and f for that frame; a is tested on its own above.
  if (!q && !engine::Input::GetKeyUp("l")) {
    if (engine::Input::GetKeyUp("s")) DodajEnergijuKuhinja(5);
    if (engine::Input::GetKeyUp("d")) Opran();
    if (engine::Input::GetKeyUp("f")) DodajEnergijuSpavanje(5);
  }

  // Fades the dirt by 2% of what is left each frame: alpha 1 becomes 0.98, then 0.9604.
  // ProveriEnergijuCistoce leaves the overlay alone while pranjeAktivno is set, otherwise its own
  // alpha would overwrite this fade.
  if (pranjeAktivno && strokaMat) {
    engine::Color c = strokaMat->GetColor(kTint);
    c.a += (0 - c.a) * 0.02f;
    strokaMat->SetColor(kTint, c);
  }
  if (K::uPranjeZubaJe) return;
  PodesiDugmad();
}

void KontrolaEnergija::PodesiDugmad() {
  // Kept within 0 and 1 so that a shown value cannot overshoot its target; 1 jumps straight there
  // and 0 holds it still.
  float brzina = std::clamp(brzinaLerpa, 0.0f, 1.0f);
  auto klizi = [brzina](float& prikazano, float cilj, const engine::Ref<engine::GameObject>& dugme) {
    // Close enough counts as arrived, which ends the messages to a button at rest. With a speed of
    // 0.1, a shown 50 heading for 60 goes to 51, then 51.9.
    if (std::fabs(cilj - prikazano) <= 0.01f) return;
    prikazano += (cilj - prikazano) * brzina;
    Poruka(dugme, "PodesiProgress", prikazano);
  };
  klizi(trenutnaVrednostDnevna, static_cast<float>(energijaDnevnaSoba), dnevnaDugme);
  klizi(trenutnaVrednostKuhinja, static_cast<float>(energijaKuhinjaSoba), kuhinjaDugme);
  klizi(trenutnaVrednostKupatilo,
        static_cast<float>(energijaKupatiloSoba + trenutnaVrednostCistoce + trenutnaVrednostCistoceZuba),
        kupatiloDugme);
  klizi(trenutnaVrednostSpavaca, energijaSpavacaSoba, spavacaDugme);
}

// --- The catch-up ---------------------------------------------------------------

void KontrolaEnergija::ProveriPosleVremenskePauze() {
  Kljuc::VremeUlazaNotifikacije.Set(StoredTime::Now());
  // A clock set back since the last exit counts as no time away, so that
  // no meter rises for time that never passed.
  engine::TimeSpan odsutna = StoredTime::Since(Kljuc::StaroVremeIzlaz.Get());
  // Whole seconds serve the integer meters; sleep also gets the exact time, because it can gain
  // fractions of a point.
  int64_t sekunde = odsutna.Ticks() / engine::TimeSpan::TicksPerSecond;
  // Runs first because a finished game also takes food and sleep here. The kitchen and bedroom
  // steps then charge the time away on top of that.
  ProveriDnevnuSobu(sekunde);
  ProveriKuhinju(sekunde);
  ProveriKupatilo(sekunde);
  ProveriSpavacu(sekunde, odsutna.TotalSeconds());
  ProveriCistocu(sekunde);
  // Whole hours, halved again in ProveriCistocuZuba: five hours away cost the teeth 2 points.
  ProveriCistocuZuba(odsutna.Ticks() / engine::TimeSpan::TicksPerHour);
  SveProvere();
}

void KontrolaEnergija::ProveriDnevnuSobu(int64_t sekunde) {
  // Play time is charged on top of the time away; a start time ahead of
  // the play clock counts as none.
  auto naplatiIgru = [this](double t, double zaZabavu, double zaHranu, double zaSan) {
    // Each divisor is the number of seconds per point. For 85 seconds of a mini-game (10, 10, 20),
    // fun gains 8, since 8.5 goes to the even neighbour, food loses 8 and sleep loses 4.
    t = std::max(t, 0.0);
    DodajEnergijuDnevna(Zaokruzi(t / zaZabavu));
    energijaKuhinjaSoba = Umanjeno(energijaKuhinjaSoba, Zaokruzi(t / zaHranu));
    energijaSpavacaSoba = std::max(energijaSpavacaSoba - static_cast<float>(Zaokruzi(t / zaSan)), 0.0f);
    ProveriEnergijuKuhinja();
    ProveriEnergijuSpavanje();
  };
  // One branch applies per catch-up, in this order. After a game or the jewels, fun is not lowered
  // for the time away; that happens in the last branch.
  if (K::odigraoMiniIgricu) {
    naplatiIgru(engine::Time::time() - K::vremePaljenjaMiniIgrice, 10, 10, 20);
  } else if (K::igraoBojankice) {
    naplatiIgru(engine::Time::time() - K::vremePaljenjaBojankice, 6, 12, 12);
  } else if (K::namestioDragulje) {
    // Cleared only where it is used, so if a game was played as well, the full fun waits for a
    // later catch-up.
    K::namestioDragulje = false;
    DodajEnergijuDnevna(100);
  } else {
    energijaDnevnaSoba = Umanjeno(energijaDnevnaSoba, sekunde / Perioda(sekundeZaSmanjenjeDnevna));
    ProveriEnergijuDnevna();
  }
  // Without this the next catch-up would charge the same play again.
  K::igraoBojankice = false;
  K::poceoMiniIgricu = false;
  K::odigraoMiniIgricu = false;
}

void KontrolaEnergija::ProveriKuhinju(int64_t sekunde) {
  energijaKuhinjaSoba = Umanjeno(energijaKuhinjaSoba, sekunde / Perioda(sekundeZaSmanjenjeKuhinja));
  ProveriEnergijuKuhinja();
}

void KontrolaEnergija::ProveriKupatilo(int64_t sekunde) {
  energijaKupatiloSoba = Umanjeno(energijaKupatiloSoba, sekunde / Perioda(sekundeZaSmanjenjeKupatilo));
  ProveriEnergijuKupatilo();
  ProveriEnergijuCistoce();
}

void KontrolaEnergija::ProveriSpavacu(int64_t sekunde, double sveSekunde) {
  // Asleep only on "da", as the navigator reads it when it picks the bedroom.
  if (Kljuc::OstavljenDaSpava.Get() != "da") {
    // Set in both branches before the energy changes, because ProveriEnergijuSpavanje wakes her
    // only while this flag is true.
    K::spavaAvatar = false;
    int64_t bodova = sekunde / kSekundiPoBoduSnaDokJeOdsutna;  // whole points only
    energijaSpavacaSoba = std::max(energijaSpavacaSoba - static_cast<float>(bodova), 0.0f);
    ProveriEnergijuSpavanje();
  } else {
    K::spavaAvatar = true;
    // Fractions are kept: 90 seconds at a period of 60 add 1.5. The call also awards points for
    // the whole part, and may wake her if the meter is full.
    DodajEnergijuSpavanje(static_cast<float>(sveSekunde / static_cast<double>(Perioda(sekundeZaPovecanjeSpavaca))));
  }
}

void KontrolaEnergija::ProveriCistocu(int64_t sekunde) {
  // Away from the game, cleanliness falls at half the pace of the toilet meter, and both divisions
  // drop their remainder: 350 seconds at a period of 100 make 3 periods, so 1 point.
  trenutnaVrednostCistoce =
      Umanjeno(trenutnaVrednostCistoce, sekunde / Perioda(sekundeZaSmanjenjeKupatilo) / 2);
  ProveriEnergijuCistoce();
}

void KontrolaEnergija::ProveriCistocuZuba(int64_t sati) {
  trenutnaVrednostCistoceZuba = Umanjeno(trenutnaVrednostCistoceZuba, sati / 2);
  ProveriEnergijuCistoceZuba();
}

// Changes no meter by itself; it brings the flags and overlays in line with the final values.
void KontrolaEnergija::SveProvere() {
  ProveriEnergijuDnevna();
  ProveriEnergijuKuhinja();
  ProveriEnergijuKupatilo();
  ProveriEnergijuSpavanje();
  ProveriEnergijuCistoce();
  ProveriEnergijuCistoceZuba();
}

// --- The checks -----------------------------------------------------------------

void KontrolaEnergija::ProveriEnergijuDnevna() { K::smorenJe = energijaDnevnaSoba < 10; }

// The limit itself is not hungry: 9 sets the flag, 10 clears it.
void KontrolaEnergija::ProveriEnergijuKuhinja() { K::gladanJe = energijaKuhinjaSoba < 10; }

void KontrolaEnergija::ProveriEnergijuKupatilo() { K::pishkiMuSe = energijaKupatiloSoba < 10; }

void KontrolaEnergija::ProveriEnergijuSpavanje() {
  K::umoranJe = energijaSpavacaSoba < 10.0f;
  // She wakes only where the bedroom is showing. If it fills up elsewhere she sleeps on, and a
  // later check with the bedroom open wakes her.
  if (energijaSpavacaSoba >= 100 && K::spavaAvatar && spavacaSoba && spavacaSoba->activeInHierarchy()) {
    // Records that she is awake, so a catch-up that reads the key afterwards does not treat her as
    // asleep.
    Kljuc::OstavljenDaSpava.Set("ne");
    Poruka(spavacaSoba, "ProbudiAvataraKadJeEnergijaPuna");
    Poeni(20);
  }
}

void KontrolaEnergija::ProveriEnergijuCistoce() {
  K::prljavJe = trenutnaVrednostCistoce < 8;
  Upali(muve, K::prljavJe);
  // The dirt appears in steps below 8: a value of 7 gives alpha 0.3, 3 gives 0.7 and 0 gives 1.
  // From 8 upward it is gone entirely.
  if (!pranjeAktivno) PostaviPrljavstinu(K::prljavJe ? 1 - 0.1f * static_cast<float>(trenutnaVrednostCistoce) : 0);
}

void KontrolaEnergija::PostaviPrljavstinu(float alfa) {
  if (!strokaMat) return;
  engine::Color c = strokaMat->GetColor(kTint);
  c.a = alfa;
  strokaMat->SetColor(kTint, c);
}

void KontrolaEnergija::ProveriEnergijuCistoceZuba() {
  K::prljaviZubi = trenutnaVrednostCistoceZuba < 10;
  if (strokaZubi) {
    engine::Color c = pomocnaBoja;
    // Tooth dirt fades gradually instead: 0 gives alpha 1, 25 about 0.29, and 35 or more gives 0.
    // The other colour channels come from pomocnaBoja.
    c.a = std::clamp(1 - static_cast<float>(trenutnaVrednostCistoceZuba) / 35, 0.0f, 1.0f);
    strokaZubi->SetColor(kTint, c);
  }
  // Stored at each check, not just on leaving, so the prefs follow each change that passes through
  // here.
  Kljuc::trenutnaVrednostCistoceZuba.Set(trenutnaVrednostCistoceZuba);
}

// --- What the rooms report --------------------------------------------------------

void KontrolaEnergija::Poeni(int broj) {
  if (levelKontroler) levelKontroler->PovecajPoene(broj);
}

void KontrolaEnergija::DodajEnergijuKuhinja(int en) {
  energijaKuhinjaSoba = UInt(std::min<int64_t>(int64_t{energijaKuhinjaSoba} + en, 100));
  // Points follow the amount offered, not the amount that fitted: feeding 20 at 98 stops at 100
  // yet earns 20. Negative amounts earn nothing.
  Poeni(std::clamp(en, 0, 101));
  ProveriEnergijuKuhinja();
}

void KontrolaEnergija::PopioPotionHungry() {
  Upali(hungryEfekat, true);
  // The potion empties the food meter on purpose of its effect, so the check below marks her
  // hungry at once.
  energijaKuhinjaSoba = 0;
  Poeni(20);
  ProveriEnergijuKuhinja();
}

void KontrolaEnergija::PopioPotionBaby() { Upali(sizeEfekat, true); }

void KontrolaEnergija::PopioPotionAdult() { Upali(adultEfekat, true); }

void KontrolaEnergija::PopioPotionSize() { Upali(sizeEfekat, true); }

void KontrolaEnergija::UgasiSveEfekteKadIzadjeIzKuhinje() {
  Upali(hungryEfekat, false);
  Upali(sizeEfekat, false);
  Upali(adultEfekat, false);
}

void KontrolaEnergija::SmanjiEnergijuKupatilo(int en) {
  energijaKupatiloSoba = Umanjeno(energijaKupatiloSoba, en);
  ProveriEnergijuKupatilo();
  ProveriEnergijuCistoce();
}

void KontrolaEnergija::SmanjiEnergijuCistoce(int en) {
  trenutnaVrednostCistoce = Umanjeno(trenutnaVrednostCistoce, en);
  ProveriEnergijuCistoce();
}

void KontrolaEnergija::SmanjiEnergijuCistoceZuba(int en) {
  trenutnaVrednostCistoceZuba = Umanjeno(trenutnaVrednostCistoceZuba, en);
  ProveriEnergijuCistoceZuba();
}

void KontrolaEnergija::SmanjiEnergijuKuhinja(int en) {
  energijaKuhinjaSoba = Umanjeno(energijaKuhinjaSoba, en);
  ProveriEnergijuKuhinja();
}

void KontrolaEnergija::SmanjiEnergijuDnevna(int en) {
  energijaDnevnaSoba = Umanjeno(energijaDnevnaSoba, en);
  ProveriEnergijuDnevna();
}

void KontrolaEnergija::SmanjiEnergijuSpavanje(int en) {
  energijaSpavacaSoba = std::max(energijaSpavacaSoba - static_cast<float>(en), 0.0f);
  ProveriEnergijuSpavanje();
}

// Accepts negative amounts as well, as the q key does with -5, and so is bounded at both ends.
void KontrolaEnergija::DodajEnergijuDnevna(int en) {
  energijaDnevnaSoba = UInt(std::clamp<int64_t>(int64_t{energijaDnevnaSoba} + en, 0, 100));
  Poeni(std::clamp(en, 0, 101));
  ProveriEnergijuDnevna();
}

void KontrolaEnergija::DodajEnergijuSpavanje(float en) {
  energijaSpavacaSoba = std::min(energijaSpavacaSoba + en, 100.0f);
  // Only whole points count: 1.5 energy earns 1 point.
  Poeni(static_cast<int>(std::clamp(std::trunc(en), 0.0f, 101.0f)));
  ProveriEnergijuSpavanje();
}

void KontrolaEnergija::Pishkio(bool malaNuzda) {
  int koraka = malaNuzda ? 10 : 14;
  // Heads for 50 in equal whole steps, all within this call. The division drops its remainder:
  // from 5 in 10 steps the step is 4 and the meter ends at 45.
  int korak = (50 - energijaKupatiloSoba) / koraka;
  for (int i = 0; i < koraka; ++i) {
    energijaKupatiloSoba += korak;
    ProveriEnergijuKupatilo();
  }
}

void KontrolaEnergija::Nuzda(bool mala) {
  // Stops a run still in progress, since two at once would both add their steps to the same meter.
  StopCoroutine("Nuzda");
  StartCoroutine("Nuzda", NuzdaPolako(mala));
}

// The meter stays at the step it had reached; neither the final 50 nor the points are given.
void KontrolaEnergija::PrekiniNuzdu() { StopCoroutine("Nuzda"); }

engine::Routine KontrolaEnergija::NuzdaPolako(bool mala) {
  int koraka = mala ? 10 : 14;
  // Measured once at the start, so the steps stay equal. From 8 in 10 steps the difference is 42
  // and the step 4, which reaches 48 after five seconds; the line after the loop then makes it 50.
  int razlika = 50 - energijaKupatiloSoba;
  for (int i = 0; i < koraka; ++i) {
    co_await engine::WaitForSeconds{0.5f};
    energijaKupatiloSoba += razlika / koraka;
    ProveriEnergijuKupatilo();
  }
  energijaKupatiloSoba = 50;
  Poeni(razlika);
  ProveriEnergijuKupatilo();
}

void KontrolaEnergija::Opran() {
  // Has to be cleared before the check, which resets the dirt overlay only when no washing is
  // active. With 25 the overlay goes to alpha 0 and the flies are switched off.
  pranjeAktivno = false;
  trenutnaVrednostCistoce = 25;
  ProveriEnergijuCistoce();
}

// Takes the value as given, with no bounds, and stores it through the check.
void KontrolaEnergija::PodesiVrednostCistoceZuba(int vrednost) {
  trenutnaVrednostCistoceZuba = vrednost;
  ProveriEnergijuCistoceZuba();
}

void KontrolaEnergija::OpraniZubi() {
  // Tested before the refill, so brushing again straight away, with the meter at 25, earns
  // nothing.
  if (trenutnaVrednostCistoceZuba <= 21) Poeni(25);
  trenutnaVrednostCistoceZuba = 25;
  ProveriEnergijuCistoceZuba();
}

void KontrolaEnergija::PopioPotionEnergijaSpavanje() {
  Upali(sleepEfekat, true);
  // A full meter earns nothing here, but if she sleeps in the open bedroom the check below wakes
  // her and adds its own 20 points.
  if (energijaSpavacaSoba < 100) Poeni(20);
  energijaSpavacaSoba = 100;
  ProveriEnergijuSpavanje();
}

// Wakes her directly, without ProveriEnergijuSpavanje, so neither its bedroom condition nor its 20
// points apply.
void KontrolaEnergija::TajmerJeNegativan() {
  energijaSpavacaSoba = 100;
  Kljuc::OstavljenDaSpava.Set("ne");
  Poruka(spavacaSoba, "ProbudiAvataraKadJeEnergijaPuna");
}

// Leaves the counter one second short of the period, so with the equal periods set in Awake the
// next tick of Tajmer adds a sleep point if she is asleep.
void KontrolaEnergija::PodesiBrojacSpavaca() { brojacSekundiSpavaca = K::konacnoVremePovecanjaSpavanja - 1; }

// Start refers to Tajmer by this name as text, so the two must be renamed together.
ENGINE_CLASS(KontrolaEnergija, engine::Component)
    .Field(ENGINE_FIELD(KontrolaEnergija, strokaMat))
    .Field(ENGINE_FIELD(KontrolaEnergija, energijaDnevnaSoba))
    .Field(ENGINE_FIELD(KontrolaEnergija, energijaKuhinjaSoba))
    .Field(ENGINE_FIELD(KontrolaEnergija, energijaKupatiloSoba))
    .Field(ENGINE_FIELD(KontrolaEnergija, energijaSpavacaSoba))
    .Field(ENGINE_FIELD(KontrolaEnergija, trenutnaVrednostCistoce))
    .Field(ENGINE_FIELD(KontrolaEnergija, trenutnaVrednostCistoceZuba))
    .Field(ENGINE_FIELD(KontrolaEnergija, trenutnaVrednostDnevna))
    .Field(ENGINE_FIELD(KontrolaEnergija, trenutnaVrednostKuhinja))
    .Field(ENGINE_FIELD(KontrolaEnergija, trenutnaVrednostKupatilo))
    .Field(ENGINE_FIELD(KontrolaEnergija, trenutnaVrednostSpavaca))
    .Field(ENGINE_FIELD(KontrolaEnergija, sekundeZaSmanjenjeDnevna))
    .Field(ENGINE_FIELD(KontrolaEnergija, sekundeZaPovecanjeDnevna))
    .Field(ENGINE_FIELD(KontrolaEnergija, sekundeZaSmanjenjeKuhinja))
    .Field(ENGINE_FIELD(KontrolaEnergija, sekundeZaSmanjenjeKupatilo))
    .Field(ENGINE_FIELD(KontrolaEnergija, sekundeZaSmanjenjeSpavaca))
    .Field(ENGINE_FIELD(KontrolaEnergija, sekundeZaPovecanjeSpavaca))
    .Field(ENGINE_FIELD(KontrolaEnergija, brojacSekundiDnevna))
    .Field(ENGINE_FIELD(KontrolaEnergija, brojacSekundiKuhinja))
    .Field(ENGINE_FIELD(KontrolaEnergija, brojacSekundiKupatilo))
    .Field(ENGINE_FIELD(KontrolaEnergija, brojacSekundiSpavaca))
    .Field(ENGINE_FIELD(KontrolaEnergija, pauza))
    .Field(ENGINE_FIELD(KontrolaEnergija, pranjeAktivno))
    .Field(ENGINE_FIELD(KontrolaEnergija, healthEfekat))
    .Field(ENGINE_FIELD(KontrolaEnergija, sizeEfekat))
    .Field(ENGINE_FIELD(KontrolaEnergija, sleepEfekat))
    .Field(ENGINE_FIELD(KontrolaEnergija, hungryEfekat))
    .Field(ENGINE_FIELD(KontrolaEnergija, adultEfekat))
    .Field(ENGINE_FIELD(KontrolaEnergija, dnevnaDugme))
    .Field(ENGINE_FIELD(KontrolaEnergija, kuhinjaDugme))
    .Field(ENGINE_FIELD(KontrolaEnergija, kupatiloDugme))
    .Field(ENGINE_FIELD(KontrolaEnergija, spavacaDugme))
    .Field(ENGINE_FIELD(KontrolaEnergija, kontrolaProtoka))
    .Field(ENGINE_FIELD(KontrolaEnergija, levelKontroler))
    .Field(ENGINE_FIELD(KontrolaEnergija, spavacaSoba))
    .Field(ENGINE_FIELD(KontrolaEnergija, kontrolaNotif))
    .Field(ENGINE_FIELD(KontrolaEnergija, brzinaLerpa))
    .Field(ENGINE_FIELD(KontrolaEnergija, strokaZubi))
    .Field(ENGINE_FIELD(KontrolaEnergija, kontrolaZvuka))
    .Field(ENGINE_FIELD(KontrolaEnergija, muve))
    .Field(ENGINE_FIELD(KontrolaEnergija, pomocnaBoja))
    .Field(ENGINE_FIELD(KontrolaEnergija, kontrolaTajmer))
    .Static("ubioIgru", &KontrolaEnergija::ubioIgru)
    .Method(ENGINE_METHOD(KontrolaEnergija, Tajmer))
    .Method(ENGINE_METHOD(KontrolaEnergija, ProveriPosleVremenskePauze))
    .Method(ENGINE_METHOD(KontrolaEnergija, DodajEnergijuKuhinja))
    .Method(ENGINE_METHOD(KontrolaEnergija, PopioPotionHungry))
    .Method(ENGINE_METHOD(KontrolaEnergija, PopioPotionBaby))
    .Method(ENGINE_METHOD(KontrolaEnergija, PopioPotionAdult))
    .Method(ENGINE_METHOD(KontrolaEnergija, PopioPotionSize))
    .Method(ENGINE_METHOD(KontrolaEnergija, PopioFunnyPotion))
    .Method(ENGINE_METHOD(KontrolaEnergija, UgasiSveEfekteKadIzadjeIzKuhinje))
    .Method(ENGINE_METHOD(KontrolaEnergija, SmanjiEnergijuKupatilo))
    .Method(ENGINE_METHOD(KontrolaEnergija, SmanjiEnergijuCistoce))
    .Method(ENGINE_METHOD(KontrolaEnergija, SmanjiEnergijuCistoceZuba))
    .Method(ENGINE_METHOD(KontrolaEnergija, SmanjiEnergijuKuhinja))
    .Method(ENGINE_METHOD(KontrolaEnergija, SmanjiEnergijuDnevna))
    .Method(ENGINE_METHOD(KontrolaEnergija, SmanjiEnergijuSpavanje))
    .Method(ENGINE_METHOD(KontrolaEnergija, DodajEnergijuDnevna))
    .Method(ENGINE_METHOD(KontrolaEnergija, DodajEnergijuSpavanje))
    .Method(ENGINE_METHOD(KontrolaEnergija, Pishkio))
    .Method(ENGINE_METHOD(KontrolaEnergija, Nuzda))
    .Method(ENGINE_METHOD(KontrolaEnergija, PrekiniNuzdu))
    .Method(ENGINE_METHOD(KontrolaEnergija, KrecePranje))
    .Method(ENGINE_METHOD(KontrolaEnergija, StaoPranje))
    .Method(ENGINE_METHOD(KontrolaEnergija, Opran))
    .Method(ENGINE_METHOD(KontrolaEnergija, PodesiVrednostCistoceZuba))
    .Method(ENGINE_METHOD(KontrolaEnergija, OpraniZubi))
    .Method(ENGINE_METHOD(KontrolaEnergija, PopioPotionEnergijaSpavanje))
    .Method(ENGINE_METHOD(KontrolaEnergija, TajmerJeNegativan))
    .Method(ENGINE_METHOD(KontrolaEnergija, PodesiBrojacSpavaca))
    .Method(ENGINE_METHOD(KontrolaEnergija, ResetujBrojacZaSpavanje))
    .Method(ENGINE_METHOD(KontrolaEnergija, SacuvajEnergijeIvremeIzlaz))
    .Method(ENGINE_METHOD(KontrolaEnergija, IzlaziIzIgreSigurno))
    .Method(ENGINE_METHOD(KontrolaEnergija, ProveriEnergijuDnevna))
    .Method(ENGINE_METHOD(KontrolaEnergija, ProveriEnergijuKuhinja))
    .Method(ENGINE_METHOD(KontrolaEnergija, ProveriEnergijuKupatilo))
    .Method(ENGINE_METHOD(KontrolaEnergija, ProveriEnergijuSpavanje))
    .Method(ENGINE_METHOD(KontrolaEnergija, ProveriEnergijuCistoce))
    .Method(ENGINE_METHOD(KontrolaEnergija, ProveriEnergijuCistoceZuba))
    .Method(ENGINE_METHOD(KontrolaEnergija, SmanjiDnevnuZa1))
    .Method(ENGINE_METHOD(KontrolaEnergija, SmanjiKuhinjuZa1))
    .Method(ENGINE_METHOD(KontrolaEnergija, SmanjiSpavacuZa1))
    .Method(ENGINE_METHOD(KontrolaEnergija, SmanjiKupatiloZa1))
    .Method(ENGINE_METHOD(KontrolaEnergija, PovecajDnevnuZa1))
    .Method(ENGINE_METHOD(KontrolaEnergija, PovecajSpavacuZa1));
