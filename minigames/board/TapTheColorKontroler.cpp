/*
 * Runs the game round by round: a level number becomes a grid, the frogs of that grid get two
 * shuffled colours, and each tap flips one. A tap also restarts the check that waits for the tap
 * animation, compares the frogs and, on a win, deals the next level and adds a second. Update
 * handles input first and drains the clock after it. Coins gather in brojNovcica during play and
 * reach the balance in Kraj, either straight after the time-out or through the video offer.
 */
#include "minigames/board/TapTheColorKontroler.h"

#include <algorithm>
#include <cmath>

#include "core/ButtonAnimationHelper.h"
#include "core/CoinsKontroler.h"
#include "core/Konstante.h"
#include "core/Physics.h"
#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Camera.h"
#include "mainscene/Komunikacija.h"
#include "minigames/board/KrajIgrice.h"
#include "minigames/board/ReviveEkranTapTheColor.h"
#include "minigames/board/StanjeElementa.h"
#include "progression/AchievementsNew.h"
#include "progression/MisijeGlavnaKontrola.h"

using engine::Log;
using K = Konstante;

namespace {
// A uniform draw from a to b, both included.
int Od(int a, int b) { return engine::Random::Range(a, b + 1); }
}  // namespace

// --- Start ------------------------------------------------------------------------

void TapTheColorKontroler::OnEnable() {
  // The colours have to be drawn before the grid is dealt, because dealing paints the frogs with
  // them.
  IzaberiBoje();
  PodesiElementeIBoje();
  UkljuciTimer();
}

void TapTheColorKontroler::Start() {
  Pisi(scoreHudTXT, 0);
  Pisi(coinHudTXT, 0);
  Pisi(ukupnoTXT, 0);
  // Opens the gate in OnApplicationPause, so a return to the app before this point brings up no
  // pause screen.
  pauza = true;
  if (Kljuc::MuzikaOn.Get() == 1) {
    engine::AudioListener::setVolume(1);
    K::muzika = true;
    if (K::MasterSoundSwitch && pozMuzika && !pozMuzika->isPlaying()) pozMuzika->Play();
  } else {
    engine::AudioListener::setVolume(0);
    K::muzika = false;
  }
  Misija(kMisijaOdigraj10Danas, 1);
  Misija(kMisijaOdigraj20Danas, 1);
}

void TapTheColorKontroler::UkljuciTimer() {
  PodesiTraku(kPunaTraka);
  krajIgre = false;
  radiTimer = true;
  if (timerText) timerText->text = std::to_string(Prikaz(timer));
  // Bar units per second: a full bar of 11.55 over 10 s moves 1.155 a second. The time left is
  // taken as it stands and is not refilled here.
  korakLoadera = kPunaTraka / timer;
}

// --- Colours and grids --------------------------------------------------------------

void TapTheColorKontroler::IzaberiBoje() {
  // One index picks from both palettes, so the shorter one sets the limit. With fewer than two
  // shared entries the present colours stay.
  int n = static_cast<int>(std::min(PaletaBoja.size(), PaletaBojaMasne.size()));
  if (n < 2) return;
  int i = Od(0, n - 1), j = Od(0, n - 1);
  // Two equal draws are moved apart: with five colours, 2 and 2 become 2 and 3, while 4 and 4
  // become 4 and 3 because there is no next entry.
  if (i == j) j = i == n - 1 ? i - 1 : i + 1;
  Log::Debug("Random Boja 1: " + std::to_string(i));
  Log::Debug("Random Boja 2: " + std::to_string(j));
  boje = {PaletaBoja[static_cast<size_t>(i)], PaletaBoja[static_cast<size_t>(j)]};
  finalBojaMasna = {PaletaBojaMasne[static_cast<size_t>(i)], PaletaBojaMasne[static_cast<size_t>(j)]};
}

// The pair is columns first, then rows. Level 1 deals 2 frogs; level 7 and up, and 0 or below,
// take the default 3 by 4 with 12 frogs.
std::pair<int, int> TapTheColorKontroler::Mreza(int level) {
  switch (level) {
    case 1: return {1, 2};
    case 2: return {2, Od(1, 2)};
    case 3: {
      int kolone = Od(2, 3);
      return {kolone, Od(2, 4)};
    }
    case 4:
    case 5: return {3, Od(2, 4)};
    case 6: return {3, Od(3, 4)};
    default: return {3, 4};
  }
}

// Paid when a level is dealt, not when it is won. Starting at level 1, the deal of level 5 brings
// the sum to 0 + 3 + 3 + 3 + 4 = 13.
int TapTheColorKontroler::NovciciZaNivo(int level) {
  if (level == 1) return 0;
  if (level <= 4) return 3;
  if (level <= 7) return 4;
  return 5;
}

void TapTheColorKontroler::PodesiElementeIBoje() {
  // A won round's check sets up the next level itself and is not cut short.
  if (!uProveri_) StopCoroutine("ProveriKraj");
  auto [kolone, redovi] = Mreza(tezina);
  sirina = kolone;
  visina = redovi;
  brojNovcica += NovciciZaNivo(tezina);
  if (tezina == 4) Misija(kMisijaRunda4, 1);
  if (tezina == 7) Misija(kMisijaRunda8, 1);
  // The pair of colours drawn here is kept through the following levels until level 8 comes round
  // again.
  if (tezina >= 8 || tezina < 1) IzaberiBoje();
  Pisi(coinHudTXT, brojNovcica);
  // Only the coins added since the last deal are reported, so a coin is not counted twice towards
  // a mission. The displayed count then catches up and is the sum Kraj later pays.
  int dodato = brojNovcica - brojNovcicaZaPrikaz;
  Misija(kMisija70Novcica, dodato);
  Misija(kMisija150Novcica, dodato);
  Misija(kMisija200Novcica, dodato);
  brojNovcicaZaPrikaz = brojNovcica;
  // The frogs must be switched on before they are coloured, as PodesiBoje works on the active
  // ones.
  PodesiElemente(sirina, visina);
  PodesiBoje(sirina * visina);
}

void TapTheColorKontroler::UgasiSveElemente() {
  for (auto& z : holder)
    if (z) z->gameObject().SetActive(false);
}

// Columns are this object's children and rows are theirs; positions beyond the children that exist
// are skipped.
void TapTheColorKontroler::UpaliOdredjenBrojElemenata(int red, int kolone) {
  auto upali = [&](int kolona) {
    if (kolona >= transform().childCount()) return;
    engine::Transform* k = transform().GetChild(kolona);
    if (red < k->childCount()) k->GetChild(red)->gameObject().SetActive(true);
  };
  // A single column uses child 1, which PodesiElemente places in the middle.
  if (kolone == 1) upali(1);
  else
    for (int c = 0; c < kolone; ++c) upali(c);
}

void TapTheColorKontroler::PodesiElemente(int kolone, int redovi) {
  UgasiSveElemente();
  // One or two rows start at row 1 and leave row 0 dark: two rows light 1 and 2, while three rows
  // light 0, 1 and 2.
  if (redovi < 3)
    for (int r = 1; r <= redovi; ++r) UpaliOdredjenBrojElemenata(r, kolone);
  else
    for (int r = 0; r < redovi; ++r) UpaliOdredjenBrojElemenata(r, kolone);
  if (transform().childCount() < 2) return;
  engine::Transform* k0 = transform().GetChild(0);
  engine::Transform* k1 = transform().GetChild(1);
  // Two columns stand evenly about the centre at -1 and 1. Otherwise column 1 goes back to the
  // centre, which the single-column grid needs too; column 2 is not moved here.
  if (kolone == 2) {
    k0->setLocalPosition({-1, 0, 0});
    k1->setLocalPosition({1, 0, 0});
  } else {
    k0->setLocalPosition({-1.62f, 0, 0});
    k1->setLocalPosition({0, 0, 0});
  }
}

std::vector<StanjeElementa*> TapTheColorKontroler::Aktivni() const {
  std::vector<StanjeElementa*> a;
  for (const auto& z : holder)
    // Switched on for the grid (its own flag follows once the frog is enabled in the hierarchy).
    if (z && z->gameObject().activeSelf()) a.push_back(z.get());
  return a;
}

void TapTheColorKontroler::PodesiBoje(int n) {
  std::vector<StanjeElementa*> zabe = Aktivni();
  // The scene may hold fewer frogs than the grid asks for, so the split is made over those really
  // switched on.
  n = std::min(n, static_cast<int>(zabe.size()));
  if (n < 2) return;
  // At least one frog and at most n - 1 get the first colour, so both colours appear and no grid
  // is dealt already solved.
  int k = Od(1, n - 1);
  // Shuffles by swapping each place with one from itself to the end. Only the local list changes;
  // holder keeps its order, which the numbers in the frogs' names index.
  for (int i = 0; i < n; ++i) std::swap(zabe[static_cast<size_t>(i)], zabe[static_cast<size_t>(Od(i, n - 1))]);
  bool prviPlavi = Od(0, 99) < 50;
  for (int c = 0; c < n; ++c) {
    // The first k of the shuffled list share one colour and the rest get the other. With n = 6, k
    // = 2 and prviPlavi false, frogs 0 and 1 get colour 1 and frogs 2 to 5 get colour 0.
    int boja = (c < k) == prviPlavi ? 0 : 1;
    StanjeElementa* z = zabe[static_cast<size_t>(c)];
    z->PodesiStanje(boja == 0 ? "plavo" : "crveno");
    z->PodesiBojuMasne(finalBojaMasna[static_cast<size_t>(boja)]);
    z->PodesiBojuElemntaNaPocetku(boje[static_cast<size_t>(boja)]);
  }
}

// --- Taps ------------------------------------------------------------------------

engine::GameObject* TapTheColorKontroler::Pogodak() const {
  // Without a camera the result is null, which Update takes as a press on nothing.
  return HudCamera ? KrajIgrice::RaycastFunct(engine::Input::mousePosition(), HudCamera.get()) : nullptr;
}

void TapTheColorKontroler::Update() {
  using engine::Input;
  // Back opens the pause screen only while no ad dialog, offer, pause or end screen is up. In that
  // frame a press or release is not looked at.
  if (Input::GetBackUp() && !K::prikazanNativeInterstitial && !K::NativeInterstitialDialogOn &&
      !Otvoren(pauzaObjekat) && !Otvoren(revievEkran) && !Otvoren(revievEkran2) && !Otvoren(krajIgreEkran)) {
    Pauziraj();
  } else if (Input::GetMouseButtonDown(0)) {
    // Remembers what was pressed until the release. Frogs react to the press itself, buttons to
    // the release.
    rez2dKamera = Pogodak();
    if (rez2dKamera) {
      ButtonAnimationHelper::AnimacijaDugmeta(rez2dKamera.get(), false);
      KlikNa2DObjekatDole(rez2dKamera->name());
    }
  } else if (Input::GetMouseButtonUp(0)) {
    engine::GameObject* pusten = Pogodak();
    if (pusten && rez2dKamera) {
      engine::GameObject* pritisnut = rez2dKamera.get();
      // A click counts only when the release lands on the object that was pressed, so sliding off
      // a button cancels it.
      if (pusten == pritisnut) KlikNa2DObjekat(pritisnut->name());
      ButtonAnimationHelper::AnimacijaDugmeta(pritisnut, true);
    }
  }
  // Runs after the input, so a tap in the frame where time runs out still scores, with the time
  // left before this frame is taken off.
  StelujTimer(engine::Time::deltaTime());
}

void TapTheColorKontroler::KlikNa2DObjekatDole(const std::string& ime) {
  if (ime.find("Zaba") == std::string::npos || ime.size() <= 4) return;
  // After the time-out a press flips no frog, and it drops a check that is still waiting.
  if (krajIgre) {
    StopCoroutine("ProveriKraj");
    return;
  }
  // The number follows the four letters: "Zaba7" is holder entry 7. An index outside holder is
  // ignored.
  int index = std::atoi(ime.c_str() + 4);
  if (index >= 0 && index < static_cast<int>(holder.size())) KlikNaElement(index);
}

void TapTheColorKontroler::KlikNa2DObjekat(const std::string& ime) {
  if (ime != "PauzaDugme") return;
  PustiZvuk(zvukDugme);
  Pauziraj();
}

void TapTheColorKontroler::Pauziraj() {
  if (pauzaObjekat) pauzaObjekat->SetActive(true);
  radiTimer = false;
}

void TapTheColorKontroler::PustiZvuk(const engine::Ref<engine::AudioSource>& z) const {
  if (z && K::MasterSoundSwitch) z->Play();
}

// A tap is worth one point plus a third of the seconds left, rounded down: at 10 s a score of 20
// becomes 24 (from 24.33), at 0.5 s it becomes 21.
int TapTheColorKontroler::PoeniPosleTapa(int score, float timer) {
  return static_cast<int>(std::floor(static_cast<float>(score) + 1 + timer / 3));
}

void TapTheColorKontroler::KlikNaElement(int index) {
  StanjeElementa* z = holder[static_cast<size_t>(index)].get();
  if (!z) return;
  z->PustiKlik();
  // The bow and the spots take their colours at once, the body after 0.2 s.
  int iz = z->plavoStanje ? 0 : 1, u = 1 - iz;
  z->PodesiBojuMasne(finalBojaMasna[static_cast<size_t>(u)]);
  // The body is handed its own present colour, so it stays as it is for now, while the spots take
  // the colour the frog is leaving. Going from colour 0 to 1 ends with a body of colour 1 and
  // spots of colour 0.
  z->PodesiBojuElemnta(z->Boja(0), boje[static_cast<size_t>(iz)]);
  z->PromeniTeloSaKasnjenjem(boje[static_cast<size_t>(u)]);
  // The flag flips at once, ahead of the visible body. ProveriKraj compares flags, so it does not
  // depend on the delayed colour.
  z->PodesiStanje(u == 0 ? "plavo" : "crveno");
  PustiZvuk(tapSound);
  score = PoeniPosleTapa(score, timer);
  Pisi(scoreHudTXT, score);
  // Only the check of the latest tap survives, so a quick series of taps is judged once, after the
  // last of them.
  StopCoroutine("ProveriKraj");
  StartCoroutine("ProveriKraj", ProveriKraj(index));
}

engine::Routine TapTheColorKontroler::ProveriKraj(int index) {
  StanjeElementa* z = holder[static_cast<size_t>(index)].get();
  // The tap animation was started in this frame; its state is read one frame later, when the
  // animator has moved on to it.
  co_await engine::WaitForNextFrame{};
  float duzina = 0;
  if (engine::Animator* a = z ? z->Figura() : nullptr) duzina = a->GetCurrentAnimatorStateInfo().length;
  // Takes off the frame already waited: a 0.5 s animation with 0.02 s frames waits 0.48 s more.
  // Without an animator the wait is zero.
  co_await engine::WaitForSeconds{std::max(0.f, duzina - engine::Time::deltaTime())};
  std::vector<StanjeElementa*> zabe = Aktivni();
  // An empty grid, or one with a different number of frogs than dealt, does not count as won.
  bool isti = !zabe.empty() && static_cast<int>(zabe.size()) == sirina * visina;
  for (StanjeElementa* e : zabe) isti = isti && e->plavoStanje == zabe.front()->plavoStanje;
  if (!isti) {
    if (z) z->PustiIdle();
    co_return;
  }
  Postignuce();
  // PodesiElementeIBoje stops this routine by name unless the flag is set; without it the steps
  // after the deal, among them the extra second, would be lost.
  uProveri_ = true;
  ++tezina;
  // Reaching 8 speeds the clock up by a tenth. Winning level 8 gives 9, which is replaced by a
  // level from 2 to 6, so the climb to 8 and the next speed-up can repeat.
  if (tezina == 8) faktorUbrzanja += 0.1f;
  else if (tezina > 8) tezina = Od(2, 6);
  PodesiElementeIBoje();
  uProveri_ = false;
  Log::Debug("Svi su isti KRAJ IGRE " + std::to_string(tezina));
  PovecajVreme(1);
}

// --- The countdown -----------------------------------------------------------------

int TapTheColorKontroler::Prikaz(float t) { return static_cast<int>(std::nearbyint(t)); }

// The bar's x scale is itself the record of how full it is; no separate value is kept.
float TapTheColorKontroler::Traka() const { return timerSkale ? timerSkale->transform().localScale().x : 0; }

void TapTheColorKontroler::PodesiTraku(float x) {
  if (!timerSkale) return;
  engine::Vector3 s = timerSkale->transform().localScale();
  s.x = x;
  timerSkale->transform().setLocalScale(s);
}

void TapTheColorKontroler::StelujTimer(float dt) {
  if (!radiTimer) return;
  timer -= dt * faktorUbrzanja;
  // Spreads what is left of the bar over the seconds left, anew each frame, so the bar follows the
  // clock when it drains faster: 5.775 units at 5 s give 1.155 a second.
  korakLoadera = Traka() / timer;
  // poginuoJeFinal lets the time-out run once, even if the clock is started again afterwards.
  if (timer < 0 && !poginuoJeFinal) {
    poginuoJeFinal = true;
    radiTimer = false;
    krajIgre = true;
    if (tajmerGame) tajmerGame->SetActive(false);
    PustiZvuk(kadPogine);
    if (K::imaVideoReklame && brojNovcica > 0) {
      // The count is stored before the screen is switched on, so it is already there when the
      // screen opens. Kraj then waits for the player's choice.
      ReviveEkranTapTheColor::brojOsvojenihnovcica = brojNovcica;
      if (revievEkran) revievEkran->SetActive(true);
    } else {
      brojNovcicaZaPrikaz = brojNovcica;
      Kraj();
    }
  }
  if (timerText) timerText->text = std::to_string(Prikaz(timer));
  // For the bar, a frame counts as at most one second, however long it was.
  PodesiTraku(Traka() - korakLoadera * std::min(std::max(dt, 0.f), 1.f));
}

void TapTheColorKontroler::PovecajVreme(float t) {
  // The clock stands still until NastaviTimer starts it again 0.2 s later.
  radiTimer = false;
  // Time never goes above 10 s, so a win at 9.6 s gains only 0.4 s.
  timer = std::min(timer + t, kNajduzeVreme);
  if (timerText) timerText->text = std::to_string(Prikaz(timer));
  // The bar grows at its current rate: 5.775 units at 5 s become 6.93 at 6 s, held to the full
  // 11.55.
  PodesiTraku(std::min(std::max(Traka() + korakLoadera * t, 0.f), kPunaTraka));
  StopCoroutine("NastaviTimer");
  StartCoroutine("NastaviTimer", NastaviTimer());
}

engine::Routine TapTheColorKontroler::NastaviTimer() {
  co_await engine::WaitForSeconds{0.2f};
  // If the pause screen was opened during the wait, the clock stays stopped and Odpauziraj starts
  // it.
  if (!Otvoren(pauzaObjekat)) radiTimer = true;
}

void TapTheColorKontroler::Odpauziraj() {
  Log::Debug("Odpauziraj");
  // Resuming after the time-out must not set the clock going again.
  if (!krajIgre) radiTimer = true;
}

void TapTheColorKontroler::OnApplicationPause(bool paused) {
  // Acts on the return to the app, not on leaving it, and not over an end or offer screen.
  if (paused || !pauza || Otvoren(krajIgreEkran) || Otvoren(revievEkran) || Otvoren(revievEkran2)) return;
  Pauziraj();
}

// --- The end -----------------------------------------------------------------------

void TapTheColorKontroler::Kraj() {
  Postignuce();
  if (revievEkran) revievEkran->SetActive(false);
  if (revievEkran2) revievEkran2->SetActive(false);
  // Pays the displayed count, which the video may have doubled, not brojNovcica.
  CoinsKontroler::DodajKoine(brojNovcicaZaPrikaz);
  Pisi(ukupnoTXT, brojNovcicaZaPrikaz);
  Pisi(scoreKrajTXT, score);
  // The record is stored before it is read back for the end screen, so a new best shows at once.
  if (Kljuc::scoreTapTheColor.Get() < score) Kljuc::scoreTapTheColor.Set(score);
  Pisi(highScoreKrajTXT, Kljuc::scoreTapTheColor.Get());
  if (krajIgreEkran) krajIgreEkran->SetActive(true);
  if (Komunikacija* hub = Komunikacija::instance.get()) hub->ScoreZaTapTheColor(score);
}

// The offer ended without a video: the coins are paid undoubled.
void TapTheColorKontroler::PoginuoSigurno() { Kraj(); }

void TapTheColorKontroler::OdgledaoTapTheColorVideo() {
  // Doubles the sum before Kraj pays it, so 13 coins become 26.
  brojNovcicaZaPrikaz *= 2;
  Kraj();
}

void TapTheColorKontroler::Misija(int id, int kolicina) const {
  if (auto* m = MisijeGlavnaKontrola::kontrolaMisija.get()) m->IspunjenZadatak(id, kolicina, 0);
}

// Sent for each round won and once more from Kraj.
void TapTheColorKontroler::Postignuce() const {
  // Counted by the achievement table when it has the counter.
  if (auto* a = AchievementsNew::instance.get()) a->gameObject().SendMessage("RoradAvivorPlayed");
}

void TapTheColorKontroler::Pisi(const engine::Ref<engine::TextMesh>& t, int broj) const {
  if (t) t->text = std::to_string(broj);
}

// State that belongs to a single game, such as score, krajIgre and poginuoJeFinal, is not
// registered.
ENGINE_CLASS(TapTheColorKontroler, engine::Component)
    .Field(ENGINE_FIELD(TapTheColorKontroler, HudCamera))
    .Field(ENGINE_FIELD(TapTheColorKontroler, pozMuzika))
    .Field(ENGINE_FIELD(TapTheColorKontroler, tapSound))
    .Field(ENGINE_FIELD(TapTheColorKontroler, kadPogine))
    .Field(ENGINE_FIELD(TapTheColorKontroler, zvukDugme))
    .Field(ENGINE_FIELD(TapTheColorKontroler, boje))
    .Field(ENGINE_FIELD(TapTheColorKontroler, finalBojaMasna))
    .Field(ENGINE_FIELD(TapTheColorKontroler, PaletaBoja))
    .Field(ENGINE_FIELD(TapTheColorKontroler, PaletaBojaMasne))
    .Field(ENGINE_FIELD(TapTheColorKontroler, holder))
    .Field(ENGINE_FIELD(TapTheColorKontroler, sirina))
    .Field(ENGINE_FIELD(TapTheColorKontroler, visina))
    .Field(ENGINE_FIELD(TapTheColorKontroler, tezina))
    .Field(ENGINE_FIELD(TapTheColorKontroler, pauzaObjekat))
    .Field(ENGINE_FIELD(TapTheColorKontroler, scoreHudTXT))
    .Field(ENGINE_FIELD(TapTheColorKontroler, coinHudTXT))
    .Field(ENGINE_FIELD(TapTheColorKontroler, ukupnoTXT))
    .Field(ENGINE_FIELD(TapTheColorKontroler, scoreKrajTXT))
    .Field(ENGINE_FIELD(TapTheColorKontroler, highScoreKrajTXT))
    .Field(ENGINE_FIELD(TapTheColorKontroler, timer))
    .Field(ENGINE_FIELD(TapTheColorKontroler, timerText))
    .Field(ENGINE_FIELD(TapTheColorKontroler, timerSkale))
    .Field(ENGINE_FIELD(TapTheColorKontroler, krajIgreEkran))
    .Field(ENGINE_FIELD(TapTheColorKontroler, revievEkran))
    .Field(ENGINE_FIELD(TapTheColorKontroler, revievEkran2))
    .Field(ENGINE_FIELD(TapTheColorKontroler, faktorUbrzanja))
    .Field(ENGINE_FIELD(TapTheColorKontroler, tajmerGame))
    .Method(ENGINE_METHOD(TapTheColorKontroler, Odpauziraj))
    .Method(ENGINE_METHOD(TapTheColorKontroler, PoginuoSigurno))
    .Method(ENGINE_METHOD(TapTheColorKontroler, OdgledaoTapTheColorVideo))
    .Method(ENGINE_METHOD(TapTheColorKontroler, KlikNa2DObjekat));
