/*
 * Holds the tutorial's need values as whole numbers and lets the meters on the room buttons glide
 * after them frame by frame. A care step starts a routine that raises its value in timed steps and
 * ends by setting exactly 100; petting and eating then ask otvoriSobu to offer the next room.
 * Changes to sleep mostly pass through ProveriEnergijuSpavanje, which sends the waking message
 * once the value is full.
 */
#include "startup/tutorial/KontrolaEnergijaTut.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "mainscene/DugmeSoba.h"
#include "startup/tutorial/KontrolaProtokaKrozEkraneTut.h"

namespace {
constexpr int kPocetak = 10;

// Moves the shown value a share of the remaining distance per call: from 10 toward 100 at 0.1 it
// goes to 19, then 27.1. The clamp keeps a larger speed from overshooting, and within 0.01 the
// button is no longer updated.
void Pomeri(float& prikazano, float cilj, float brzina, const engine::Ref<DugmeSoba>& dugme) {
  if (std::abs(prikazano - cilj) <= 0.01f) return;
  prikazano += (cilj - prikazano) * std::clamp(brzina, 0.0f, 1.0f);
  if (dugme) dugme->PodesiProgress(prikazano);
}

int Dodaj(int v, int en) { return std::min(100, v + en); }
}  // namespace

void KontrolaEnergijaTut::Awake() {
  // Replaces the starting values given in the header, so the first care step has a meter to fill.
  energijaDnevnaSoba = energijaKuhinjaSoba = energijaKupatiloSoba = energijaSpavacaSoba = kPocetak;
  trenutnaVrednostCistoceZuba = 0;
  for (auto* d : {dnevnaDugme.get(), kuhinjaDugme.get(), spavacaDugme.get()})
    if (d) d->PodesiProgress(kPocetak);
  // The bathroom meter shows toilet need and teeth together, so it is set apart from the others;
  // here that is 10 + 0.
  if (kupatiloDugme) kupatiloDugme->PodesiProgress(static_cast<float>(energijaKupatiloSoba + trenutnaVrednostCistoceZuba));
}

void KontrolaEnergijaTut::Update() {
  // Developer keys: the engine reads letters only with --dev.
  if (engine::Input::GetKeyDown("a")) DodajEnergijuDnevna(5);
  if (engine::Input::GetKeyDown("s")) DodajEnergijuKuhinja(5);
  // Unlike the two keys above, this one runs the sleep check, so pressing it at 95 or more sends
  // the waking message.
  if (engine::Input::GetKeyDown("f")) DodajEnergijuSpavanje(5);
  Pomeri(trenutnaVrednostDnevna, static_cast<float>(energijaDnevnaSoba), brzinaLerpa, dnevnaDugme);
  Pomeri(trenutnaVrednostKuhinja, static_cast<float>(energijaKuhinjaSoba), brzinaLerpa, kuhinjaDugme);
  Pomeri(trenutnaVrednostKupatilo, static_cast<float>(energijaKupatiloSoba + trenutnaVrednostCistoceZuba),
         brzinaLerpa, kupatiloDugme);
  Pomeri(trenutnaVrednostSpavaca, static_cast<float>(energijaSpavacaSoba), brzinaLerpa, spavacaDugme);
}

void KontrolaEnergijaTut::Mazenje() {
  // Nothing in this class clears the flag, so later touches do not start a second fill that would
  // add its steps on top and offer the kitchen again.
  if (poceoMazenje) return;
  poceoMazenje = true;
  StartCoroutine(PuniMazenje());
}

engine::Routine KontrolaEnergijaTut::PuniMazenje() {
  // The step is fixed at the start: from 10 it is 90 / 4 = 22, giving 32, 54, 76 and 98 half a
  // second apart, the first at once.
  int d = 100 - energijaDnevnaSoba;
  for (int i = 0; i < 4; ++i) {
    energijaDnevnaSoba += d / 4;
    co_await engine::WaitForSeconds{0.5f};
  }
  // Makes up what the whole-number division dropped, here 2. The kitchen button follows a second
  // later, 3 seconds after the first touch.
  energijaDnevnaSoba = 100;
  co_await engine::WaitForSeconds{1};
  if (otvoriSobu) otvoriSobu->UpaliDugmeKuhinja();
}

void KontrolaEnergijaTut::PojeoHranuTut() { StartCoroutine(PuniHranu()); }

engine::Routine KontrolaEnergijaTut::PuniHranu() {
  co_await engine::WaitForSeconds{1.5f};
  // The value jumps in one go; the button's meter still glides, as Pomeri closes the gap. The
  // bathroom button comes 2.5 seconds after the meal began.
  energijaKuhinjaSoba = 100;
  co_await engine::WaitForSeconds{1};
  if (otvoriSobu) otvoriSobu->UpaliDugmeKupatilo();
}

void KontrolaEnergijaTut::Pishkio() { StartCoroutine(PuniToalet()); }

engine::Routine KontrolaEnergijaTut::PuniToalet() {
  int d = 100 - energijaKupatiloSoba;
  for (int i = 0; i < 4; ++i) {
    // Four steps of a fifth leave a last jump: from 10 it climbs by 18 to 82, and after 4 seconds
    // goes to 100. No next room is offered from here.
    energijaKupatiloSoba += d / 5;
    co_await engine::WaitForSeconds{1};
  }
  energijaKupatiloSoba = 100;
}

// Keeps no memory of having sent the message, so each call at 100 sends it again. The bedroom
// object and its handler are found by name; renaming either breaks the waking without a compile
// error.
void KontrolaEnergijaTut::ProveriEnergijuSpavanje() {
  if (energijaSpavacaSoba < 100) return;
  if (engine::GameObject* spavaca = engine::GameObject::Find("3SobaSpavaca2d"))
    spavaca->SendMessage("ProbudiAvataraKadaSeNaspava");
}

void KontrolaEnergijaTut::DodajEnergijuDnevna(int en) { energijaDnevnaSoba = Dodaj(energijaDnevnaSoba, en); }
void KontrolaEnergijaTut::DodajEnergijuKuhinja(int en) { energijaKuhinjaSoba = Dodaj(energijaKuhinjaSoba, en); }

void KontrolaEnergijaTut::DodajEnergijuSpavanje(int en) {
  energijaSpavacaSoba = Dodaj(energijaSpavacaSoba, en);
  ProveriEnergijuSpavanje();
}

void KontrolaEnergijaTut::SmanjiEnergijuSpavanje(int en) {
  energijaSpavacaSoba = std::max(0, energijaSpavacaSoba - en);
  ProveriEnergijuSpavanje();
}

void KontrolaEnergijaTut::SmanjiDnevnuZa1() {
  if (energijaDnevnaSoba > 0) --energijaDnevnaSoba;
}

void KontrolaEnergijaTut::SmanjiKuhinjuZa1() {
  if (energijaKuhinjaSoba > 0) --energijaKuhinjaSoba;
}

void KontrolaEnergijaTut::SmanjiSpavacuZa1() {
  if (energijaSpavacaSoba > 0) --energijaSpavacaSoba;
  ProveriEnergijuSpavanje();
}

// Three, as the petting it stood for gave.
void KontrolaEnergijaTut::PovecajDnevnuZa1() { energijaDnevnaSoba = Dodaj(energijaDnevnaSoba, 3); }

void KontrolaEnergijaTut::PovecajSpavacuZa1() {
  if (energijaSpavacaSoba < 100) ++energijaSpavacaSoba;
  ProveriEnergijuSpavanje();
}

void KontrolaEnergijaTut::SpavaTut() {
  energijaSpavacaSoba = 100;
  ProveriEnergijuSpavanje();
}

void KontrolaEnergijaTut::PovecavajPostpeneoSpavanjeTUT() { StartCoroutine(PuniSpavanje()); }

engine::Routine KontrolaEnergijaTut::PuniSpavanje() {
  // From 10 the step is 90 / 6 = 15, so the sixth step reaches 100 after 14.5 seconds, and the
  // check right after it wakes her before the last wait is over.
  int d = 100 - energijaSpavacaSoba;
  for (int i = 0; i < 6; ++i) {
    energijaSpavacaSoba += d / 6;
    ProveriEnergijuSpavanje();
    co_await engine::WaitForSeconds{2.9f};
  }
  energijaSpavacaSoba = 100;
}

void KontrolaEnergijaTut::ProveriEnergijuCistoceZuba() {
  engine::Log::Debug("cistoca zuba " + std::to_string(trenutnaVrednostCistoceZuba));
}

ENGINE_CLASS(KontrolaEnergijaTut, engine::Component)
    .Field(ENGINE_FIELD(KontrolaEnergijaTut, otvoriSobu))
    .Field(ENGINE_FIELD(KontrolaEnergijaTut, brzinaLerpa))
    .Field(ENGINE_FIELD(KontrolaEnergijaTut, trenutnaVrednostDnevna))
    .Field(ENGINE_FIELD(KontrolaEnergijaTut, trenutnaVrednostKuhinja))
    .Field(ENGINE_FIELD(KontrolaEnergijaTut, trenutnaVrednostKupatilo))
    .Field(ENGINE_FIELD(KontrolaEnergijaTut, trenutnaVrednostSpavaca))
    .Field(ENGINE_FIELD(KontrolaEnergijaTut, trenutnaVrednostCistoceZuba))
    .Field(ENGINE_FIELD(KontrolaEnergijaTut, palimIgru))
    .Field(ENGINE_FIELD(KontrolaEnergijaTut, energijaDnevnaSoba))
    .Field(ENGINE_FIELD(KontrolaEnergijaTut, energijaKuhinjaSoba))
    .Field(ENGINE_FIELD(KontrolaEnergijaTut, energijaKupatiloSoba))
    .Field(ENGINE_FIELD(KontrolaEnergijaTut, energijaSpavacaSoba))
    .Field(ENGINE_FIELD(KontrolaEnergijaTut, dnevnaDugme))
    .Field(ENGINE_FIELD(KontrolaEnergijaTut, kuhinjaDugme))
    .Field(ENGINE_FIELD(KontrolaEnergijaTut, kupatiloDugme))
    .Field(ENGINE_FIELD(KontrolaEnergijaTut, spavacaDugme))
    .Field(ENGINE_FIELD(KontrolaEnergijaTut, poceoMazenje))
    .Method(ENGINE_METHOD(KontrolaEnergijaTut, Mazenje))
    .Method(ENGINE_METHOD(KontrolaEnergijaTut, PojeoHranuTut))
    .Method(ENGINE_METHOD(KontrolaEnergijaTut, Pishkio))
    .Method(ENGINE_METHOD(KontrolaEnergijaTut, ProveriEnergijuSpavanje))
    .Method(ENGINE_METHOD(KontrolaEnergijaTut, SpavaTut))
    .Method(ENGINE_METHOD(KontrolaEnergijaTut, PovecavajPostpeneoSpavanjeTUT));
