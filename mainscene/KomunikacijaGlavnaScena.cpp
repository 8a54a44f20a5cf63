#include "mainscene/Komunikacija.h"

// The hub's operations that reach into the main scene: its navigator's
// dialogs, the cat's animation driver and the first microphone dialog.
// They do nothing where the main scene is not loaded. They live apart from
// Komunikacija.cpp, whose text helpers and picture types clash with the
// interface text and animation types these headers bring in.
#include "core/CoinsKontroler.h"
#include "core/Konstante.h"
#include "core/PermissionsController.h"
#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "mainscene/KontrolaAnimacija.h"
#include "mainscene/KontrolaProtokaKrozEkrane.h"
#include "mainscene/MikrofonEkranMainScenaAndroid.h"

using engine::Log;

namespace {
using Navigator = KontrolaProtokaKrozEkrane;
const char* TrueFalse(bool b) { return b ? "True" : "False"; }

// A step of the navigator, when the main scene is there.
void Navigatoru(void (Navigator::*korak)()) {
  if (Navigator* n = Navigator::instance) (n->*korak)();
}

// A screen recording runs: the camera stays off and she stops listening.
void ZaustaviZbogSnimanja() {
  Konstante::blokirajPaljenjeKamereZbogSnimanja = true;
  if (KontrolaAnimacija::instance) KontrolaAnimacija::instance->UgasiSlushanje();
}
}  // namespace

void Komunikacija::InitCheckedMicPermission(const std::string& s) {
  if (s == "nema") {
    Log::Debug("Komunikacija : InitCheckedMicPermission - nema permisiju - upali dijalog");
    if (!prikaziPrviMikrofonEkran) return;
    Log::Debug(std::string("Komunikacija : InitCheckedMicPermission - nema permisiju - prikaziPrviMikrofonEkran : ") +
               TrueFalse(prikaziPrviMikrofonEkran));
    prikaziPrviMikrofonEkran = false;
    if (Navigator::instance) {
      Log::Debug("Komunikacija : InitCheckedMicPermission - nema permisiju - "
                 "KontrolaProtokaKrozEkrane.instance.UpaliMainSceneMicDijalog1() : ");
      Navigator::instance->UpaliMainSceneMicDijalog1();
    }
  } else if (s == "drugiEkran") {
    Navigatoru(&Navigator::UgasiSveDijaloge);
    StartCoroutine(PaliDrugiEkranMicPermisija());
  } else if (s != "bezEkrana") {
    Log::Debug(" Komunikacija : InitCheckedMicPermission - else");
  }
}

engine::Routine Komunikacija::PaliDrugiEkranMicPermisija() {
  co_await engine::WaitForSeconds{0.2f};
  Navigatoru(&Navigator::UpaliMainSceneMicDijalog2);
}

engine::Routine Komunikacija::AskMicPermissionCoroutine() {
  Konstante::micPermissionRequested = true;
  Kljuc::micPemissionRequested.Set("asdf");
  co_await engine::WaitForEndOfFrame{};
  if (CheckMicPermision()) {
    MicPermissionStateIOS("dozvoljena");
    if (auto* ekran = engine::GameObject::Find("MikrofonEkranAndroid"))
      if (auto* dijalog = ekran->GetComponent<MikrofonEkranMainScenaAndroid>()) dijalog->UgasiDijalog("");
    co_return;
  }
  if (PermissionsController::_instance) PermissionsController::_instance->RequestUserPermission(kMikrofon);
}

void Komunikacija::UpaliPrviKameraPermisijaDijalog(const std::string&) { Navigatoru(&Navigator::KameraPermisijaDijalog1); }
void Komunikacija::UpaliDrugiKameraPermisijaDijalog(const std::string&) { Navigatoru(&Navigator::KameraPermisijaDijalog2); }
void Komunikacija::PokreniSelfieSekvencu(const std::string&) { Navigatoru(&Navigator::UpaliSlikanjeKameromSobu); }

void Komunikacija::PozoviSnimanje() { ZaustaviZbogSnimanja(); }

void Komunikacija::ZavrsenoSnimanjeVidea(const std::string& tekst) {
  if (tekst == "sklonjen") Konstante::blokirajPaljenjeKamereZbogSnimanja = false;
  else ZaustaviZbogSnimanja();
}

void Komunikacija::UspesnoSnimljenoNaClaud(const std::string&) { Navigatoru(&Navigator::UspesnoSnimljenoNaClaud); }
void Komunikacija::GreskaUSnimanju(const std::string&) { Navigatoru(&Navigator::GreskaUSnimanjuNaClaud); }
void Komunikacija::NijeDostupanClaud(const std::string&) { Navigatoru(&Navigator::ProveriNetIliClaud); }

// A new player's opening balances, once (here, beside the main scene's
// hub operations: the balances' header and the text helpers cannot meet).
void Komunikacija::PodesiBalans() {
  if (Kljuc::podesenaVerzijaAB.Has()) return;
  Kljuc::podesenaVerzijaAB.Set("aaa");
  CoinsKontroler::PocetnaStanja(1800, 80);
}
