// The cat's reactions: what rooms, the level logic and the talk-back loop
// ask of her when something happens to her. Each plays a row, a few sounds
// (most a moment later, so that they land on the move) and mostly resets
// the idle counters, so that a need starts its cycle afresh afterwards.
#include <initializer_list>

#include "core/Konstante.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Time.h"
#include "mainscene/KontrolaAnimacija.h"
#include "mainscene/ZvukGlavneScene.h"
#include "progression/MisijeGlavnaKontrola.h"

using engine::Routine;
using K = Konstante;
using Z = ZvukGlavneScene;

namespace {
// One of the sounds by a fresh draw of 0..99 in equal shares (halves split
// at 50, thirds at 33 and 66, quarters at 25, 50 and 75).
int Jedan(std::initializer_list<int> zvuci) {
  int n = static_cast<int>(zvuci.size());
  // Integer division sets the share width, so n must lie between 1 and 100; an empty list would
  // divide by zero. With three sounds the width is 33: a draw of 40 gives index 1, while 99 gives
  // 3.
  int i = engine::Random::Range(0, 100) / (100 / n);
  // The clamp gives the remainder of an uneven split to the last sound. For three sounds a draw of
  // 99 becomes index 2, so the last share is 66..99, one draw wider than the others.
  return zvuci.begin()[i < n ? i : n - 1];
}

// Without a mission controller in the scene this does nothing, so reactions can report progress
// unconditionally.
void Misija(int id) { if (auto* m = MisijeGlavnaKontrola::kontrolaMisija.get()) m->IspunjenZadatak(id, 1, 0); }

float Sada() { return static_cast<float>(engine::Time::time()); }
}  // namespace

// Most reactions: her row in place of whatever she was waiting out, and
// every need starts its idle cycle afresh.
void KontrolaAnimacija::Reaguj(int red) {
  ZaustaviCekanjeRutinu();
  PustiAnimacijuBre(red);
  ResetujIdleBrojace();
}

void KontrolaAnimacija::UgasiObjekatSlusanja() { if (objekatZaSlushanje) objekatZaSlushanje->SetActive(false); }

// --- Taps on her body ----------------------------------------------------

void KontrolaAnimacija::KlikNaStomak() {
  // The click ban is tested before anything is touched, so a refused tap leaves her current row
  // and idle counters alone. The two head-tap handlers test it later.
  if (K::zabranaKlika) return;
  StopirajKorutineZaAnimacije();
  Reaguj(33);
  Z::Pusti(47);
  Z::SaKasnjenjem(Jedan({118, 119}), 0.1f);
}

void KontrolaAnimacija::SamoUdaracUGlavu() {
  StopirajKorutineZaAnimacije();
  UgasiObjekatSlusanja();
  ResetujIdleBrojace();
  // Listening and the idle counters have already been cleared here, so even a banned tap has that
  // effect. This handler leaves brojUdaracaGlava alone, so its falls do not count towards the
  // bark.
  if (K::zabranaKlika) return;
  PustiPadanje();
}

void KontrolaAnimacija::KlikNaGlavu() {
  UgasiObjekatSlusanja();
  ResetujIdleBrojace();
  StopirajKorutineZaAnimacije();
  if (K::zabranaKlika) return;
  ZaustaviCekanjeRutinu();
  // The count is raised before the test: taps one to three get 1, 2 and 3 and each schedules a
  // fall, while the fourth gets 4, clears the count and barks instead.
  if (++brojUdaracaGlava > 3) {
    brojUdaracaGlava = 0;
    Lajanje();
    return;
  }
  // Cancelling first keeps at most one fall pending, so two taps within the 0.01 s delay produce a
  // single fall. The method is found by its string name, so renaming it means changing these
  // strings too.
  CancelInvoke("PustiPadanje");
  Invoke("PustiPadanje", 0.01f);
  // The count starts again after 15 s without a head tap.
  CancelInvoke("VratiBrojUdarca");
  Invoke("VratiBrojUdarca", 15);
}

void KontrolaAnimacija::PustiPadanje() {
  // Plays the row without Reaguj; both callers have reset the idle counters beforehand. Sound 47
  // comes at once, one of 109 to 111 after 0.1 s and 45 after 0.8 s.
  PustiAnimacijuBre(30);
  Z::Pusti(47);
  Z::SaKasnjenjem(45, 0.8f);
  Z::SaKasnjenjem(Jedan({109, 110, 111}), 0.1f);
}

void KontrolaAnimacija::VratiBrojUdarca() { brojUdaracaGlava = 0; }

void KontrolaAnimacija::Lajanje() {
  Reaguj(45);
  Z::SaKasnjenjem(Jedan({84, 85}), 0.1f);
}

// The tail, the feet and the hands: the touch, then her answer.
void KontrolaAnimacija::Dodir(int red, std::initializer_list<int> zvuci, float kasnjenje) {
  Reaguj(red);
  Z::Pusti(47);
  // The delay applies to her answer alone, since the touch sound 47 has already been started. The
  // hands pass 0.4 s, the tail and feet 0.1 s.
  Z::SaKasnjenjem(Jedan(zvuci), kasnjenje);
}

void KontrolaAnimacija::RepAnimacija() { Dodir(34, {120, 121}, 0.1f); }
void KontrolaAnimacija::LevaNoga() { Dodir(35, {112, 113, 114}, 0.1f); }
void KontrolaAnimacija::DesnaNoga() { Dodir(36, {112, 113, 114}, 0.1f); }
void KontrolaAnimacija::LevaRuka() { Dodir(37, {115, 116, 117}, 0.4f); }
void KontrolaAnimacija::DesnaRuka() { Dodir(38, {115, 116, 117}, 0.4f); }

// --- Petting -------------------------------------------------------------
// Rows 41 (3.1 s) and 42 (2.67 s) alternate until the room ends it.

void KontrolaAnimacija::PoceoMazenje() {
  UgasiSlushanje();
  // MisijeMazenja later measures the length of the petting from this moment, so it must be set
  // before any of the ending methods runs.
  vremeMazenje = Sada();
  StopirajKorutineZaAnimacije();
  ZaustaviCekanjeRutinu();
  PustiAnimacijuBre(41);
  Z::SaKasnjenjem(79, 0.2f);
  // The alternation passes between a named Invoke and a coroutine: row 41 at 0 s, row 42 at 3.1 s,
  // row 41 again at 5.77 s, row 42 at 8.87 s, and so on.
  Invoke("PustiMazenjeEx1", 3.1f);
}

void KontrolaAnimacija::PustiMazenjeEx1() {
  CancelInvoke("PustiMazenjeEx1");
  PustiAnimacijuBre(42);
  Z::ZaustaviJedan(79);
  Z::SaKasnjenjem(Jedan({80, 81, 82, 83}), 0.2f);
  Z::SaKasnjenjem(45, 1.0f);
  // The previous handle is stopped before it is overwritten; otherwise two chains could run side
  // by side and switch rows against one another.
  StopCoroutine(mazenje_);
  mazenje_ = StartCoroutine(MazenjeProduzeno());
}

Routine KontrolaAnimacija::MazenjeProduzeno() {
  co_await engine::WaitForSeconds{2.67f};
  PustiAnimacijuBre(41);
  Z::SaKasnjenjem(79, 0.2f);
  Invoke("PustiMazenjeEx1", 3.1f);
}

void KontrolaAnimacija::ZavrsiMazenje() {
  // Depending on which row is playing, the next step waits either in the Invoke or in the
  // coroutine. Both must be cancelled, or petting would resume by itself after it ended.
  CancelInvoke("PustiMazenjeEx1");
  StopCoroutine(mazenje_);
  ResetujIdleBrojace();
}

void KontrolaAnimacija::PrekinuoMazenje() {
  ZaustaviCekanjeRutinu();
  UgasiSlushanje();
  ZavrsiMazenje();
  PustiIdle("PrekinuoMazenje");
  Z::ZaustaviJedan(79);
  MisijeMazenja(10, 5);
}

void KontrolaAnimacija::ZavrshioMazenjePosle8sek() {
  ZaustaviCekanjeRutinu();
  ZavrsiMazenje();
  PustiAnimacijuBre(43);
  Z::ZaustaviJedan(79);
  Z::SaKasnjenjem(Jedan({93, 94}), 0.1f);
  MisijeMazenja(8, 4);
}

void KontrolaAnimacija::PrekinuoMazenjeLevelUp() {
  ZaustaviCekanjeRutinu();
  UgasiSlushanje();
  // Unlike the other two endings, this one starts no row or idle and reports no missions, leaving
  // the next animation to the level-up.
  ZavrsiMazenje();
  // The purr loops; nothing else would end it during the level-up.
  Z::ZaustaviJedan(79);
}

void KontrolaAnimacija::MisijeMazenja(float duze, float krace) {
  if (!MisijeGlavnaKontrola::kontrolaMisija) return;
  float d = Sada() - vremeMazenje;
  // Both comparisons are strict and independent, so a long session can satisfy both. After an
  // interruption at 7 s, with limits 10 and 5, the first is skipped and the second reported;
  // exactly 5 s would report neither. The two missions below count any petting, however short.
  if (d > duze) Misija(MisijeGlavnaKontrola::Mission6_Cuddle_with_your_pet_for_10_seconds);
  if (d > krace) Misija(MisijeGlavnaKontrola::Mission23_Cuddle_your_pet_for_5_seconds);
  Misija(MisijeGlavnaKontrola::Mission57_Pet_your_little_monster_5_times_today);
  Misija(MisijeGlavnaKontrola::Mission68_Cuddle_your_pet_10_times_today);
}

// --- Food ----------------------------------------------------------------

void KontrolaAnimacija::KadNeZeliNestoDaRadi() {
  Reaguj(44);
  Z::SaKasnjenjem(Jedan({87, 88}), 0.1f);
}

void KontrolaAnimacija::JedeKrace() {
  if (K::animacijaLevelUpUToku) return;
  ZaustaviCekanjeRutinu();
  PustiAnimacijuBre(14);
  Z::SaKasnjenjem(78, 0.2f);
  // Another bite restarts the wait, so the idle comes after the last one. The duration is copied
  // into the routine at this call, and later changes to duzina_animacije do not affect a wait
  // already running.
  StopCoroutine(cekanjePosleJela_);
  cekanjePosleJela_ = StartCoroutine(PosleJela(duzina_animacije));
}

Routine KontrolaAnimacija::PosleJela(float sekundi) {
  co_await engine::WaitForSeconds{sekundi};
  PustiIdle("PrekinuoHranu");
}

void KontrolaAnimacija::PrekinuoHranu() {
  if (K::animacijaLevelUpUToku) return;
  ResetujIdleBrojace();
  ZaustaviCekanjeRutinu();
  PustiIdle("PrekinuoHranu");
}

// --- Washing -------------------------------------------------------------

void KontrolaAnimacija::TrljaSapunom() {
  UgasiSlushanje();
  Reaguj(20);
}

void KontrolaAnimacija::TusiraSe() {
  UgasiSlushanje();
  Reaguj(21);
}

void KontrolaAnimacija::KadSeOkupa() {
  Reaguj(22);
  Z::SaKasnjenjem(Jedan({95, 96}), 0.25f);
  Z::SaKasnjenjem(31, 0.3f);
}

// Writes the plain idle row directly instead of going through PustiIdle, so her needs have no say
// in this choice.
void KontrolaAnimacija::PrekinuoTusiranjeIliSapunjanje() { Reaguj(0); }

// --- Sleep ---------------------------------------------------------------

void KontrolaAnimacija::PripremaSpavanja() {
  Reaguj(24);
  StopCoroutine(medo_);
  // Row 24 leads into the sleeping loop after 2.8666 s. The handle is kept so that leaving the
  // bedroom can cancel the step.
  medo_ = StartCoroutine(Medo());
}

Routine KontrolaAnimacija::Medo() {
  co_await engine::WaitForSeconds{2.8666f};
  ZaustaviCekanjeRutinu();
  SpavaLoop();
}

void KontrolaAnimacija::SpavaLoop() {
  Reaguj(26);
  Z::Loop(108);
  Z::Loop(135);
}

void KontrolaAnimacija::PrekidSpavanja() {
  ZaustaviCekanjeRutinu();
  PustiAnimacijuBre(27);
  StopCoroutine(spavanje_);
  // A disturbance plays row 27 and returns to the sleeping loop 2.66 s later. Stopping the old
  // routine first makes a repeated disturbance start that wait again.
  spavanje_ = StartCoroutine(NastaviSpavanje());
  Z::Loop(108);
  Z::Loop(135);
}

Routine KontrolaAnimacija::NastaviSpavanje() {
  co_await engine::WaitForSeconds{2.66f};
  SpavaLoop();
}

void KontrolaAnimacija::Budjenje(int red) {
  Reaguj(red);
  // Ends the sleep loops 108 and 135 before the wake-up sounds are queued, so this order matters.
  Z::ZaustaviSve();
  Z::SaKasnjenjem(28, 0.1f);
  Z::SaKasnjenjem(Jedan({61, 62}), 0.1f);
}

void KontrolaAnimacija::NaspavaoSe() {
  Budjenje(28);
  // Without this stop, a disturbance less than 2.66 s before waking would put her back into row
  // 26.
  StopCoroutine(spavanje_);
}

// Unlike the rested wake this leaves a disturbed-sleep routine running;
// leaving the bedroom stops it (StopirajKoritinuKodPrekidaSpavanja).
void KontrolaAnimacija::NijeSeNaspavao() { Budjenje(29); }

void KontrolaAnimacija::StopirajKoritinuKodPrekidaSpavanja() {
  StopCoroutine(spavanje_);
  StopCoroutine(medo_);
}

// --- Toilet --------------------------------------------------------------

void KontrolaAnimacija::Piski3() {
  Reaguj(66);
  Z::SaKasnjenjem(33, 0.1f);
  Z::SaKasnjenjem(Jedan({63, 64}), 0.3f);
  StopCoroutine(wc_);
  wc_ = StartCoroutine(NaWC());
}

// Runs on whatever replaced row 66 meanwhile: the bathroom times its steps
// by it.
Routine KontrolaAnimacija::NaWC() {
  co_await engine::WaitForSeconds{6.3f};
  PustiAnimacijuBre(67);
  co_await engine::WaitForSeconds{2.1f};
  // Reached 8.4 s after row 66 began (6.3 + 2.1). The effect routine is stopped before the effects
  // of row 18 are switched off, so it cannot act on them afterwards.
  StopCoroutine(efekti_);
  EfektiReda(18, false);
}

void KontrolaAnimacija::KadSeIspiski() {
  Reaguj(19);
  Z::SaKasnjenjem(Jedan({125, 126, 127, 128}), 0.1f);
  Z::SaKasnjenjem(34, 0.4f);
}

// --- Dress-up room -------------------------------------------------------

void KontrolaAnimacija::MenjaStajling() {
  // Set before row 46 is requested, so the flag is already true when that row starts.
  if (avatarAnimator) avatarAnimator->SetBool("stajling", true);
  Reaguj(46);
  Z::SaKasnjenjem(Jedan({129, 130}), 1.0f);
}

void KontrolaAnimacija::PustiIdleDressUp() { Reaguj(48); }

// --- Level-up and belly --------------------------------------------------

void KontrolaAnimacija::LevelUpAnimacija() {
  UgasiSlushanje();
  // Current listening is shut down first and the block raised after it; this method leaves the
  // block raised when it returns.
  blokirajSlusanje = true;
  Reaguj(55);
  Z::SaKasnjenjem(Jedan({122, 123, 124}), 0.1f);
  Z::SaKasnjenjem(140, 1.6f);
}

void KontrolaAnimacija::RasteStomak() {
  engine::Log::Debug("!!!!!!! ANIMACIJA RASTE STOMAK !!!!!!");
  UgasiSlushanje();
  ResetujIdleBrojace();
  blokirajSlusanje = true;
  // Belly growth shares row 62 and its sounds with this loop, so a change there shows in both.
  SisanjeLoop();
}

void KontrolaAnimacija::PosleLevelUpAnim() {
  Reaguj(49);
  Z::SaKasnjenjem(Jedan({97, 98, 99}), 0.1f);
}

// --- Arrival in a room after a change ------------------------------------

void KontrolaAnimacija::PromenioOutFit() {
  Reaguj(51);
  Z::SaKasnjenjem(Jedan({100, 101}), 0.4f);
}

void KontrolaAnimacija::PromenioDekorSobe() {
  Reaguj(50);
  Z::SaKasnjenjem(Jedan({97, 98, 99}), 0.3f);
}

// --- Potions and loops ---------------------------------------------------

void KontrolaAnimacija::PopioFunnyPotion() {
  Reaguj(61);
  Z::SaKasnjenjem(34, 0.2f);
  Z::SaKasnjenjem(89, 3.6f);
}

void KontrolaAnimacija::FarbanjeLoop() { PopioFunnyPotion(); }

void KontrolaAnimacija::SisanjeLoop() {
  Reaguj(62);
  Z::SaKasnjenjem(42, 0.4f);
  Z::SaKasnjenjem(Jedan({102, 103, 104}), 0.2f);
}

// --- Music room ----------------------------------------------------------

void KontrolaAnimacija::StaviSlusalice() {
  Reaguj(63);
  Z::SaKasnjenjem(39, 0.1f);
}

void KontrolaAnimacija::FetuseSlusajZiku() { Reaguj(64); }

void KontrolaAnimacija::SkiniSlusalice() {
  Reaguj(65);
  Z::ZaustaviSve();
  Z::SaKasnjenjem(39, 0.7f);
}

// --- Listening and talking -----------------------------------------------

void KontrolaAnimacija::PustiAnimSlusanje() { Reaguj(56); }

void KontrolaAnimacija::PustiAnimPricanje() {
  // Both repeat missions advance on each call, since the talking row stands for one repeated
  // phrase.
  Misija(MisijeGlavnaKontrola::Mission9_Make_your_pet_repeat_what_you_say_10_times);
  Misija(MisijeGlavnaKontrola::Mission21_Make_your_pet_repeat_what_you_say_5_times);
  Reaguj(57);
}

void KontrolaAnimacija::ExtendedPranjeZuba() {
  // Plays the same row 56 as PustiAnimSlusanje but bypasses Reaguj, so the idle counters keep
  // their values.
  ZaustaviCekanjeRutinu();
  PustiAnimacijuBre(56);
}

// --- Teeth-brushing scene ------------------------------------------------

void KontrolaAnimacija::PoceoPranjeZuba() {
  UgasiSlushanje();
  Reaguj(72);
}

void KontrolaAnimacija::OpraoZube() { Reaguj(73); }

void KontrolaAnimacija::BrknuoUDesnoOko() {
  Reaguj(75);
  Z::SaKasnjenjem(5, 0.2f);
}

void KontrolaAnimacija::BrknuoULevoOko() {
  Reaguj(76);
  Z::SaKasnjenjem(5, 0.2f);
}

void KontrolaAnimacija::PipanjeUsta() {
  Reaguj(71);
  Z::SaKasnjenjem(13, 0.2f);
}

void KontrolaAnimacija::Namigne() { Reaguj(74); }

// --- Extras --------------------------------------------------------------

void KontrolaAnimacija::SlepiMis() {
  // Restarting drops any unfinished run, so two runs cannot switch the same objects against each
  // other.
  StopCoroutine(slepiMis_);
  slepiMis_ = StartCoroutine(SlepiMisRutina());
}

Routine KontrolaAnimacija::SlepiMisRutina() {
  // References left empty in the scene data are skipped, and the timing stays the same without
  // them.
  auto pokazi = [](engine::Ref<engine::GameObject>& o, bool on) {
    if (o) o->SetActive(on);
  };
  K::zabranaKlika = true;
  pokazi(modelFenko, false);
  pokazi(efekatMis, true);
  co_await engine::WaitForSeconds{0.6f};
  pokazi(slepiMis, true);
  co_await engine::WaitForSeconds{0.8f};
  pokazi(efekatMis, false);
  co_await engine::WaitForSeconds{2.8f};
  pokazi(slepiMis, false);
  pokazi(efekatMis, true);
  co_await engine::WaitForSeconds{0.5f};
  pokazi(modelFenko, true);
  // The cat returns at 4.7 s (0.6 + 0.8 + 2.8 + 0.5) while the puff still covers the swap; the
  // puff goes at 5.6 s. Her model is shown before row 64 is requested.
  PustiAnimacijuBre(64);
  co_await engine::WaitForSeconds{0.9f};
  pokazi(efekatMis, false);
}

// STAND-IN, until the living room's pinata balloon lands: nothing to burst.
void KontrolaAnimacija::Pinjata() {}
