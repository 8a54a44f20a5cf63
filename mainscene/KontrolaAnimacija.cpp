/*
 * Drives the cat's animator through the rows of niz_animacija. PustiAnimacijuBre takes a row index
 * and starts a coroutine that writes the row's number to the animator, sets the click ban and
 * starts the row's effects. PustiIdle chooses the next row from the needs held in Konstante, with
 * one counter per need that rotates animations, sounds, bubbles and moments of listening. It is
 * called again by a timer when a row has run out, and by Update when the animator reports a
 * resting number. The coroutines share trenutnaAnimacija, so the old row's effects are dealt with
 * before it changes.
 */
#include "mainscene/KontrolaAnimacija.h"

#include "care/KontrolaPranjaZuba.h"
#include "core/Konstante.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "mainscene/Komunikacija.h"
#include "mainscene/KontrolaProtokaKrozEkrane.h"
#include "mainscene/ZvukGlavneScene.h"

using engine::Log;
using engine::Routine;
using K = Konstante;

namespace {
int R() { return engine::Random::Range(0, 100); }
// One of three sounds by a draw of 0..99 split at a and b.
int Od3(int r, int a, int b, int s0, int s1, int s2) { return r < a ? s0 : (r < b ? s1 : s2); }
}  // namespace

// The order is fixed: ProveriBubbleZaEksterneIgre pairs these packages by position with its own
// list of names.
const std::vector<std::string>& KontrolaAnimacija::paketiSestrinskihIgara() {
  static const std::vector<std::string> paketi = {"com.purrnova.nela", "com.purrnova.tazo", "com.purrnova.tazo2",
                                                  "com.purrnova.ruffkin"};
  return paketi;
}

// The instance follows enabling, not creation, so callers find null while this component is
// disabled.
void KontrolaAnimacija::OnEnable() { instance = this; }

void KontrolaAnimacija::OnDisable() { instance.Clear(this); }

void KontrolaAnimacija::Start() {
  Log::Debug("***** Kontrola Animacije Start ******* ");
  // The ban is static and may still be set from an earlier scene or a row that was cut short.
  K::zabranaKlika = false;
  // A repeated Start replaces the waiting first idle instead of playing two.
  StopCoroutine(pocetak_);
  pocetak_ = StartCoroutine(PocetniIdle());
}

Routine KontrolaAnimacija::PocetniIdle() {
  co_await engine::WaitForEndOfFrame{};
  co_await engine::WaitForEndOfFrame{};
  // The bedroom and the dress-up room do without this first idle.
  if (Aktivan(spavacaSoba) || K::dressUpSobaAktivna) co_return;
  PustiIdle("bem li ga");
}

// Looks at the animator about once a second: a check at 10.2 s sets `t` to 11.2. The number -1
// restarts the idle, and so does 46 outside the dress-up room. Without an animator Broj gives 0
// and nothing restarts.
void KontrolaAnimacija::Update() {
  double now = engine::Time::time();
  if (now <= t) return;
  t = static_cast<float>(now + 1);
  int b = Broj();
  if (b == -1 || (b == 46 && !K::dressUpSobaAktivna)) PustiIdle("iz updatea");
}

void KontrolaAnimacija::SetBroj(int broj) {
  if (avatarAnimator) avatarAnimator->SetInteger(imePromenljiveAnimatora, broj);
}

int KontrolaAnimacija::Broj() const {
  return avatarAnimator ? avatarAnimator->GetInteger(imePromenljiveAnimatora) : 0;
}

// Returns null for an index outside the table. The pointer goes into the vector's storage, so it
// must not be kept across a wait; fetch the row again, as PustiAnimaciju does.
KontrolaAnimacija::Animacija* KontrolaAnimacija::Red(int index) {
  if (index < 0 || index >= static_cast<int>(niz_animacija.size())) return nullptr;
  return &niz_animacija[index];
}

void KontrolaAnimacija::EfektiReda(int index, bool upaljeni) {
  Animacija* red = Red(index);
  // The first effect speaks for the row: if it is empty, the others are not touched either.
  if (!red || red->specEfekti.empty() || !red->specEfekti[0]) return;
  for (auto& e : red->specEfekti)
    if (e) e->SetActive(upaljeni);
}

// --- Playing a row -------------------------------------------------------

void KontrolaAnimacija::PustiAnimacijuBre(int anim) {
  // Checked before the coroutine starts, so a wrong index leaves the running row, its effects and
  // its sound alone.
  if (!Red(anim)) {
    Log::Error("KontrolaAnimacija: no animation row " + std::to_string(anim));
    return;
  }
  StartCoroutine(PustiAnimaciju(anim));
}

Routine KontrolaAnimacija::PustiAnimaciju(int anim) {
  // The sound coroutine is stopped when a row starts, which is why the idle methods call
  // SaKasnjenjem after PustiAnimacijuBre and not before it.
  ZvukGlavneScene::StopirajKorutinu();
  // Rows 18 and 58 keep their effects on into the next row.
  if (trenutnaAnimacija != 18 && trenutnaAnimacija != 58) {
    StopCoroutine(efekti_);
    // Still the row being left. Row 0 is passed over here.
    if (trenutnaAnimacija >= 1) EfektiReda(trenutnaAnimacija, false);
  }
  Animacija* red = Red(anim);
  if (!red) co_return;
  // Writing the number the animator already has changes nothing, so a row that may repeat goes
  // through a restart number. The needs choose it in order: a cat both tired and bored gets 1001,
  // one with none of the three needs gets 1000.
  if (anim == trenutnaAnimacija && red->istaAnimacijaVisePuta) {
    // The state machine leaves the state through a restart number first.
    SetBroj(K::pishkiMuSe ? 1002 : K::umoranJe ? 1001 : K::smorenJe ? 1003 : 1000);
    // Gives the animator time to see the restart number; without the wait the row's own number
    // would overwrite it at once.
    co_await engine::WaitForSeconds{0.001f};
    red = Red(anim);
    if (!red) co_return;
  }
  // From here on the row counts as the current one; PaliEfekte reads this field, so it must be set
  // before that coroutine starts.
  trenutnaAnimacija = anim;
  // The row decides the click ban, and a row that does not block lifts the ban of the one before
  // it.
  K::zabranaKlika = red->blokirajKlik;
  SetBroj(red->brojka_animacije);
  if (!red->specEfekti.empty() && red->specEfekti[0]) {
    StopCoroutine(efekti_);
    efekti_ = StartCoroutine(PaliEfekte());
  }
}

// Reads the current row twice, for the delay and again after the wait for the effects, so efekti_
// must be stopped if the delayed effects are no longer wanted.
Routine KontrolaAnimacija::PaliEfekte() {
  Animacija* red = Red(trenutnaAnimacija);
  co_await engine::WaitForSeconds{red ? red->vremeKasnjenjaEfekta : 0.0f};
  EfektiReda(trenutnaAnimacija, true);
}

void KontrolaAnimacija::OtkaziSpecEfekte() {
  // Stopped first, or effects still waiting for their delay would come on after being switched
  // off.
  StopCoroutine(efekti_);
  EfektiReda(trenutnaAnimacija, false);
}

// --- Returning to idle ---------------------------------------------------

void KontrolaAnimacija::ZaustaviCekanjeRutinu() { StopCoroutine(cekanje_); }

// Stores the length for any row, but sets the timer only for a row marked vraca_se_u_idle. The
// earlier timer is cancelled in both cases, so an unmarked row is not cut off by its predecessor's
// timer.
void KontrolaAnimacija::VratiUIdlePoPotrebi(float animDuration) {
  duzina_animacije = animDuration;
  ZaustaviCekanjeRutinu();
  Animacija* red = Red(trenutnaAnimacija);
  if (red && red->vraca_se_u_idle) cekanje_ = StartCoroutine(CekajPaIdle(animDuration));
}

Routine KontrolaAnimacija::CekajPaIdle(float duzina) {
  co_await engine::WaitForSeconds{duzina};
  // Lifted before the idle is chosen, so that the new row can set its own ban afterwards.
  K::zabranaKlika = false;
  PustiIdle("cekaj");
}

void KontrolaAnimacija::VratiSamoDuzinuAnimacije(float animDuration) {
  duzina_animacije = animDuration;
  // Outside the dress-up room only the length is kept. Inside it, row 48 follows when the
  // animation ends, in place of the usual idle.
  if (!K::dressUpSobaAktivna) return;
  StopCoroutine(dressUp_);
  dressUp_ = StartCoroutine(DressUpIdle(animDuration));
}

Routine KontrolaAnimacija::DressUpIdle(float duzina) {
  co_await engine::WaitForSeconds{duzina};
  PustiAnimacijuBre(48);
}

void KontrolaAnimacija::UpaliTurpiju(float naKoliko) {
  if (turpija) turpija->SetActive(true);
  // A second call starts the time over: 3 s asked for at 0 s and again at 2 s hides the object at
  // 5 s, not at 3.
  StopCoroutine(turpijaRutina_);
  turpijaRutina_ = StartCoroutine(SkloniTurpiju(naKoliko));
}

Routine KontrolaAnimacija::SkloniTurpiju(float naKoliko) {
  co_await engine::WaitForSeconds{naKoliko};
  if (turpija) turpija->SetActive(false);
}

// Leaves the timer running; unless UpaliTurpiju restarts it, it merely hides the object again.
void KontrolaAnimacija::UgasiTurpiju() {
  if (turpija) turpija->SetActive(false);
}

// --- Listening and its blocks --------------------------------------------

void KontrolaAnimacija::UgasiSlushanje() {
  // The wait in cekanjePosleJela_ ends together with the listening.
  StopCoroutine(cekanjePosleJela_);
  if (objekatZaSlushanje && objekatZaSlushanje->activeSelf()) objekatZaSlushanje->SetActive(false);
}

// Holds listening back for a moment and cancels the return to idle. Both delayed steps are
// restarted by name, so a repeated call starts their time over: calls at 0 s and 0.1 s lift the
// block at 0.3 s. With `arg` the animation sounds are also stopped shortly after.
void KontrolaAnimacija::ZaustaviCekanje(bool arg) {
  blokirajSlusanje = true;
  ZaustaviCekanjeRutinu();
  if (arg) {
    StopCoroutine("ZaustaviZvukeKasnije");
    StartCoroutine("ZaustaviZvukeKasnije", ZaustaviZvukeKasnije());
  }
  StopCoroutine("OdblokirajSlusanje");
  StartCoroutine("OdblokirajSlusanje", OdblokirajSlusanje());
  ZvukGlavneScene::StopirajKorutinu();
}

Routine KontrolaAnimacija::ZaustaviZvukeKasnije() {
  co_await engine::WaitForSeconds{0.05f};
  ZaustaviZvukeZaAnimacije();
  // Cancels once more, which catches an idle timer started during the 0.05 s.
  ZaustaviCekanjeRutinu();
}

Routine KontrolaAnimacija::OdblokirajSlusanje() {
  co_await engine::WaitForSeconds{0.2f};
  blokirajSlusanje = false;
}

// Sets no timer of its own: the block lasts until the end of the next PustiIdle, or until an
// OdblokirajSlusanje already under way clears it.
void KontrolaAnimacija::BlokirajSlusanjeZbogZvuka() {
  UgasiSlushanje();
  ResetujIdleBrojace();
  blokirajSlusanje = true;
}

// Leaves brojIdlePranjeZuba as it is, so the tooth-brushing sequence keeps its place.
void KontrolaAnimacija::ResetujIdleBrojace() {
  brojIdleSmoren = brojIdleSlusanje = brojIdleGladan = brojIdleUmoran = brojIdleStandardan = brojIdlePiski =
      brojIdlePrljaviZubi = 0;
}

void KontrolaAnimacija::StopirajKorutineZaAnimacije() { StopCoroutine(cekanjePosleJela_); }

void KontrolaAnimacija::ZaustaviZvukeZaAnimacije() { ZvukGlavneScene::ZaustaviZaAnimacije(); }

// Switches listening on when the turn, the state of the game and the permission all allow it. The
// counter advances on every call, including the refused ones.
void KontrolaAnimacija::UpaliSlusanje(const std::string& odakle, bool svakiPutSlusa) {
  Log::Debug("!!!!!!! KONTROLA ANIMACIJA UPALI SLUSANJE !!!!!!");
  ++brojIdleSlusanje;
  // Even turns go on. Odd ones do so only with svakiPutSlusa and a caller other than "Zavrsio
  // Sapun": with svakiPutSlusa false, turn 1 stops here and turn 2 passes.
  if (brojIdleSlusanje % 2 != 0 && !(svakiPutSlusa && odakle != "Zavrsio Sapun")) return;
  if (K::spavaAvatar || !Aktivan(trideSve) || blokirajSlusanje || K::uSobuZaMuzikuJe || K::levelUpAktivan) return;
  // These two callers do not start listening again, and neither does anyone while a screen
  // recording blocks it.
  if (odakle == "izslushanje" || odakle == "everyPlayRecord" || K::blokirajPaljenjeKamereZbogSnimanja) return;
  // Asks only whether the permission is there; a missing one means no listening, not a dialog.
  if (!Komunikacija::instance || !Komunikacija::CheckMicPermision()) return;
  if (objekatZaSlushanje) objekatZaSlushanje->SetActive(true);
}

// --- Small writes --------------------------------------------------------

void KontrolaAnimacija::PaliGasiDelove(bool arg) {
  for (auto& d : deloviZaFortune)
    if (d) d->SetActive(arg);
}

// Writes the animator's number directly. trenutnaAnimacija, the click ban and the effects stay
// with the last row played.
void KontrolaAnimacija::PustiAnimZaPracenjePrstom(int arg) { SetBroj(arg); }

void KontrolaAnimacija::PratiPrstVod(float arg) {
  if (avatarAnimator) avatarAnimator->SetFloat("PozicijaGlaveVodoravno", arg);
}

void KontrolaAnimacija::PratiPrstUsp(float arg) {
  if (avatarAnimator) avatarAnimator->SetFloat("PozicijaGlaveUspravno", arg);
}

void KontrolaAnimacija::PodesiPomeranjeUstaVodoravno(float pomeraj) {
  // Moves an offset centred on 0 to one centred on 0.5: -0.5 gives 0, 0 gives 0.5 and 0.5 gives 1.
  if (avatarAnimator) avatarAnimator->SetFloat("PozicijaCetkice", pomeraj + 0.5f);
}

// --- Bubbles -------------------------------------------------------------

void KontrolaAnimacija::Bubble(int index) {
  if (kontrolaProtoka) kontrolaProtoka->UpaliBubble(index);
}

// Names the first sister game that is not installed, "nema" when all four are, and "nela" when
// there is no hub to ask.
std::string KontrolaAnimacija::ProveriBubbleZaEksterneIgre() {
  if (!Komunikacija::instance) return "nela";
  static const char* imena[] = {"nela", "tazo1", "tazo2", "ruffkin"};
  const auto& paketi = paketiSestrinskihIgara();
  for (size_t i = 0; i < paketi.size() && i < 4; ++i)
    if (!Komunikacija::instance->IsAppInstalled(paketi[i])) return imena[i];
  return "nema";
}

void KontrolaAnimacija::ReklamniBubble(const char* odakle) {
  // The counter keeps one turn in four from the native ad: at 4, 6 and 7 it may show, at 5 the
  // choice falls to the cross-promotion bubble if that is switched on.
  if (K::native_bubble_ads_onoff && K::imaNativeBubble && brojacZaNativeAd % 4 != 1 && !K::levelUpAktivan) {
    // An open native dialog or a missing hub leaves this turn without a bubble; the counter still
    // moves on.
    if (Komunikacija::instance && !K::NativeInterstitialDialogOn) {
      Log::Debug(std::string("BUBBLE - UPALI NATIVE BUBBLE - KONTROLA ANIMACIJA - ") + odakle);
      Bubble(11);
    }
  } else if (K::cross_promo_bubble_ads_onoff) {
    std::string igra = ProveriBubbleZaEksterneIgre();
    // With all sister games installed the name is "nema", which ends at bubble 0.
    Bubble(igra == "nela" ? 7 : igra == "tazo1" ? 8 : igra == "tazo2" ? 9 : igra == "ruffkin" ? 10 : 0);
  }
  ++brojacZaNativeAd;
}

// --- The idle chooser ----------------------------------------------------

void KontrolaAnimacija::PustiIdle(const std::string& odakle) {
  if (objekatZaSlushanje) objekatZaSlushanje->SetActive(false);
  int scena = engine::SceneManager::activeBuildIndex();
  // The animator's "Iskosena" is 1 in the kitchen and the bedroom and 0 in other rooms, and is
  // written in these two scenes alone.
  if ((scena == 2 || scena == 13) && avatarAnimator)
    avatarAnimator->SetFloat("Iskosena", Aktivan(kuhinjaSoba) || Aktivan(spavacaSoba) ? 1.0f : 0.0f);
  if (K::levelUpAktivan) PustiAnimacijuBre(0);
  if (odakle == "promenaSobe") StopCoroutine(cekanjePosleJela_);
  // This caller also starts the idle sequences over, so the next hungry idle begins at its first
  // step.
  if (odakle == "pratiTanjire") {
    StopCoroutine(cekanjePosleJela_);
    ResetujIdleBrojace();
  }

  // One draw serves the whole round; the idle method splits it among its sounds.
  int r = R();
  // Tooth brushing has its own sequence and goes before all needs.
  if (K::uPranjeZubaJe) {
    IdlePranjeZuba();
  } else {
    if (objekatZaSlushanje) objekatZaSlushanje->SetActive(false);
    bool potreba = K::pishkiMuSe || K::gladanJe || K::prljaviZubi || K::umoranJe || K::smorenJe;
    // Any need sends the calm sequence back to its beginning for when the need is met.
    if (potreba) brojIdleStandardan = 0;
    // The order is the priority: a cat both hungry and tired plays the hungry idle, and
    // brojIdleUmoran stays where it was.
    if (K::pishkiMuSe) IdlePiski(r);
    else if (K::gladanJe) IdleGladan(r, odakle);
    else if (K::prljaviZubi) IdlePrljaviZubi(r, odakle);
    else if (K::umoranJe) IdleUmoran(r, odakle);
    else if (K::smorenJe) IdleSmoren(odakle);
    else IdleStandardan(r, odakle);
  }
  // Cleared after the idle step, so a block still in force keeps this round from listening and
  // frees the next one.
  blokirajSlusanje = false;
}

// Alternates row 69 with a reaction. From 0: row 69, then 70 with dirty teeth or 73 with clean
// ones, row 69 again, then 70 or 74, and back to 0.
void KontrolaAnimacija::IdlePranjeZuba() {
  Log::Debug("brojIdlePranjeZuba " + std::to_string(brojIdlePranjeZuba));
  bool prljavi = KontrolaPranjaZuba::prljaviSuMuZubi;
  if (brojIdlePranjeZuba == 3 || brojIdlePranjeZuba == 1) {
    ZaustaviCekanjeRutinu();
    if (prljavi) {
      PustiAnimacijuBre(70);
      ZvukGlavneScene::SaKasnjenjem(2, 0.2f);
    } else {
      PustiAnimacijuBre(brojIdlePranjeZuba == 3 ? 74 : 73);
      ZvukGlavneScene::SaKasnjenjem(5, 0.4f);
    }
    brojIdlePranjeZuba = brojIdlePranjeZuba == 3 ? 0 : 2;
  } else {
    ZaustaviCekanjeRutinu();
    PustiAnimacijuBre(69);
    ++brojIdlePranjeZuba;
    // The one-time skip of listening in IdleStandardan is used up here as well.
    prviPutNemojDaSlusas = false;
  }
}

// A round of five steps from 0: row 10 with a sound, row 10 with the bubble, row 11, then row 10
// with a sound twice. The bubble is left out in kupatiloSoba; in kupanjeSoba the second step is a
// plain row 10 with a sound.
void KontrolaAnimacija::IdlePiski(int r) {
  ZaustaviCekanjeRutinu();
  int zvuk = r <= 32 ? 90 : 91;
  if (brojIdlePiski == 1 && !Aktivan(kupanjeSoba)) {
    if (!Aktivan(kupatiloSoba)) {
      Bubble(6);
      ZvukGlavneScene::Interfejs(6);
    }
    PustiAnimacijuBre(10);
    brojIdlePiski = 2;
  } else if (brojIdlePiski == 2) {
    PustiAnimacijuBre(11);
    brojIdlePiski = 3;
  } else if (brojIdlePiski == 4) {
    PustiAnimacijuBre(10);
    ZvukGlavneScene::SaKasnjenjem(zvuk, 0.1f);
    brojIdlePiski = 0;
  } else {
    PustiAnimacijuBre(10);
    ZvukGlavneScene::SaKasnjenjem(zvuk, 0.1f);
    ++brojIdlePiski;
  }
}

// Outside the kitchen the round is row 3, row 3 with bubble 4, row 4. In the kitchen step 1 goes
// straight to row 7 and the count returns to 0, so no bubble shows there.
void KontrolaAnimacija::IdleGladan(int r, const std::string& odakle) {
  bool kuhinja = Aktivan(kuhinjaSoba), kupanje = Aktivan(kupanjeSoba);
  int c = brojIdleGladan;
  ZaustaviCekanjeRutinu();
  if (c == 1 && !kuhinja && !kupanje) {
    Bubble(4);
    PustiAnimacijuBre(3);
    ZvukGlavneScene::SaKasnjenjem(r <= 49 ? 76 : 77, 0.2f);
    brojIdleGladan = 2;
  } else if ((c == 1 || c == 3) && kuhinja) {
    brojIdleGladan = 0;
    PustiAnimacijuBre(7);
    ZvukGlavneScene::SaKasnjenjem(Od3(r, 33, 66, 68, 69, 70), 1.7f);
  } else if (c == 2 || c == 3) {
    brojIdleGladan = 0;
    PustiAnimacijuBre(4);
    ZvukGlavneScene::SaKasnjenjem(Od3(r, 33, 66, 65, 66, 67), 1.7f);
    ZvukGlavneScene::SaKasnjenjem(37, 0.2f);
  } else {
    PustiAnimacijuBre(3);
    ZvukGlavneScene::SaKasnjenjem(r <= 49 ? 76 : 77, 0.2f);
    ++brojIdleGladan;
    // Listening is tried in this quiet step alone; the others carry a bubble or a longer sound.
    UpaliSlusanje(odakle, true);
  }
}

// From 0 the round is row 0, row 0 with bubble 2, row 12, row 13. In kupanjeSoba step 1 takes the
// last branch, so the count goes on to 2 without a bubble.
void KontrolaAnimacija::IdlePrljaviZubi(int r, const std::string& odakle) {
  ZaustaviCekanjeRutinu();
  int zvuk = r < 33 ? 105 : (r <= 65 ? 106 : 107);
  if (brojIdlePrljaviZubi == 1 && !Aktivan(kupanjeSoba)) {
    Bubble(2);
    PustiAnimacijuBre(0);
    brojIdlePrljaviZubi = 2;
  } else if (brojIdlePrljaviZubi == 2 || brojIdlePrljaviZubi == 3) {
    PustiAnimacijuBre(brojIdlePrljaviZubi == 2 ? 12 : 13);
    ZvukGlavneScene::SaKasnjenjem(zvuk, 0.3f);
    brojIdlePrljaviZubi = brojIdlePrljaviZubi == 2 ? 3 : 0;
  } else {
    PustiAnimacijuBre(0);
    ++brojIdlePrljaviZubi;
    UpaliSlusanje(odakle, false);
  }
}

// From 0 the round is row 8, row 8 with bubble 5, row 9. In the bedroom and in kupanjeSoba the
// second step keeps row 8 but shows no bubble.
void KontrolaAnimacija::IdleUmoran(int r, const std::string& odakle) {
  ZaustaviCekanjeRutinu();
  if (brojIdleUmoran == 1 && !Aktivan(spavacaSoba) && !Aktivan(kupanjeSoba)) {
    Bubble(5);
    PustiAnimacijuBre(8);
    brojIdleUmoran = 2;
  } else if (brojIdleUmoran == 2) {
    PustiAnimacijuBre(9);
    ZvukGlavneScene::SaKasnjenjem(r < 25 ? 71 : 72, 0.1f);
    // A second sound for the same row, well after the first.
    ZvukGlavneScene::SaKasnjenjem(38, 2.5f);
    brojIdleUmoran = 0;
  } else {
    PustiAnimacijuBre(8);
    ++brojIdleUmoran;
    UpaliSlusanje(odakle, false);
  }
}

// Two steps alternate: row 6 with an attempt to listen, then row 6 with a bubble. In kupanjeSoba
// the count stays at 1 and row 0 plays until she leaves.
void KontrolaAnimacija::IdleSmoren(const std::string& odakle) {
  ZaustaviCekanjeRutinu();
  if (brojIdleSmoren == 1 && !Aktivan(kupanjeSoba)) {
    // A draw of its own: 0 to 29 shows bubble 0, 30 to 99 leaves the choice to ReklamniBubble.
    if (R() < 30) Bubble(0);
    else ReklamniBubble("1");
    PustiAnimacijuBre(6);
    brojIdleSmoren = 0;
  } else if (brojIdleSmoren == 0) {
    brojIdleSmoren = 1;
    PustiAnimacijuBre(6);
    UpaliSlusanje(odakle, false);
  } else {
    PustiAnimacijuBre(0);
  }
}

// From 0 the calm round is row 0 twice, a livelier animation, row 0, then row 0 with a bubble, and
// back to 0. The livelier step is replaced by a plain row 0 in the kitchen and the bedroom.
void KontrolaAnimacija::IdleStandardan(int r, const std::string& odakle) {
  ZaustaviCekanjeRutinu();
  bool kupanje = Aktivan(kupanjeSoba);
  if (brojIdleStandardan == 2 && !kupanje && !Aktivan(kuhinjaSoba) && !Aktivan(spavacaSoba)) {
    // Switches between rows 77 and 1, so the same one does not play in two rounds running.
    if (!oblizivanje) {
      oblizivanje = true;
      PustiAnimacijuBre(77);
      ZvukGlavneScene::SaKasnjenjem(86, 0.1f);
    } else {
      oblizivanje = false;
      PustiAnimacijuBre(1);
      ZvukGlavneScene::SaKasnjenjem(Od3(r, 33, 66, 73, 74, 75), 0.1f);
    }
    brojIdleStandardan = 3;
  } else if (brojIdleStandardan == 4 && !kupanje) {
    PustiAnimacijuBre(0);
    // A dirty cat gets bubble 3 and no advertising bubble; a clean one gets bubble 0 for draws
    // below 20 and ReklamniBubble otherwise.
    if (!K::prljavJe) {
      if (R() < 20) Bubble(0);
      else ReklamniBubble("2");
    } else {
      Bubble(3);
    }
    brojIdleStandardan = 0;
  } else {
    PustiAnimacijuBre(0);
    ++brojIdleStandardan;
    // The first quiet step does not listen. Returning here also leaves brojIdleSlusanje unchanged.
    if (prviPutNemojDaSlusas) {
      prviPutNemojDaSlusas = false;
      return;
    }
    UpaliSlusanje(odakle, true);
  }
}

// The macros name each member listed, so renaming or removing one of them has to be repeated here.
ENGINE_CLASS(KontrolaAnimacija, engine::Component)
    .Field(ENGINE_FIELD(KontrolaAnimacija, niz_animacija))
    .Field(ENGINE_FIELD(KontrolaAnimacija, deloviZaFortune))
    .Field(ENGINE_FIELD(KontrolaAnimacija, avatarAnimator))
    .Field(ENGINE_FIELD(KontrolaAnimacija, kontrolaProtoka))
    .Field(ENGINE_FIELD(KontrolaAnimacija, imePromenljiveAnimatora))
    .Field(ENGINE_FIELD(KontrolaAnimacija, turpija))
    .Field(ENGINE_FIELD(KontrolaAnimacija, objekatZaSlushanje))
    .Field(ENGINE_FIELD(KontrolaAnimacija, trideSve))
    .Field(ENGINE_FIELD(KontrolaAnimacija, kupatiloSoba))
    .Field(ENGINE_FIELD(KontrolaAnimacija, kupanjeSoba))
    .Field(ENGINE_FIELD(KontrolaAnimacija, kuhinjaSoba))
    .Field(ENGINE_FIELD(KontrolaAnimacija, spavacaSoba))
    .Field(ENGINE_FIELD(KontrolaAnimacija, brojIdleStandardan))
    .Field(ENGINE_FIELD(KontrolaAnimacija, trenutnaAnimacija))
    .Field(ENGINE_FIELD(KontrolaAnimacija, slepiMis))
    .Field(ENGINE_FIELD(KontrolaAnimacija, efekatMis))
    .Field(ENGINE_FIELD(KontrolaAnimacija, modelFenko))
    .Method(ENGINE_METHOD(KontrolaAnimacija, PustiAnimacijuBre))
    .Method(ENGINE_METHOD(KontrolaAnimacija, PustiIdle))
    .Method(ENGINE_METHOD(KontrolaAnimacija, UgasiSlushanje))
    .Method(ENGINE_METHOD(KontrolaAnimacija, ZaustaviCekanje))
    .Method(ENGINE_METHOD(KontrolaAnimacija, BlokirajSlusanjeZbogZvuka))
    .Method(ENGINE_METHOD(KontrolaAnimacija, ResetujIdleBrojace))
    .Method(ENGINE_METHOD(KontrolaAnimacija, ResetujZubiBrojac))
    .Method(ENGINE_METHOD(KontrolaAnimacija, PodesiIdlePranjeZuba))
    .Method(ENGINE_METHOD(KontrolaAnimacija, OtkaziSpecEfekte))
    .Method(ENGINE_METHOD(KontrolaAnimacija, PaliGasiDelove))
    .Method(ENGINE_METHOD(KontrolaAnimacija, PustiAnimZaPracenjePrstom))
    .Method(ENGINE_METHOD(KontrolaAnimacija, PratiPrstVod))
    .Method(ENGINE_METHOD(KontrolaAnimacija, PratiPrstUsp))
    .Method(ENGINE_METHOD(KontrolaAnimacija, PodesiPomeranjeUstaVodoravno))
    .Method(ENGINE_METHOD(KontrolaAnimacija, VratiUIdlePoPotrebi))
    .Method(ENGINE_METHOD(KontrolaAnimacija, VratiSamoDuzinuAnimacije))
    .Method(ENGINE_METHOD(KontrolaAnimacija, UpaliTurpiju))
    .Method(ENGINE_METHOD(KontrolaAnimacija, UgasiTurpiju))
    .Method(ENGINE_METHOD(KontrolaAnimacija, KlikNaStomak))
    .Method(ENGINE_METHOD(KontrolaAnimacija, SamoUdaracUGlavu))
    .Method(ENGINE_METHOD(KontrolaAnimacija, KlikNaGlavu))
    .Method(ENGINE_METHOD(KontrolaAnimacija, PustiPadanje))
    .Method(ENGINE_METHOD(KontrolaAnimacija, VratiBrojUdarca))
    .Method(ENGINE_METHOD(KontrolaAnimacija, Lajanje))
    .Method(ENGINE_METHOD(KontrolaAnimacija, RepAnimacija))
    .Method(ENGINE_METHOD(KontrolaAnimacija, LevaNoga))
    .Method(ENGINE_METHOD(KontrolaAnimacija, DesnaNoga))
    .Method(ENGINE_METHOD(KontrolaAnimacija, LevaRuka))
    .Method(ENGINE_METHOD(KontrolaAnimacija, DesnaRuka))
    .Method(ENGINE_METHOD(KontrolaAnimacija, PoceoMazenje))
    .Method(ENGINE_METHOD(KontrolaAnimacija, PustiMazenjeEx1))
    .Method(ENGINE_METHOD(KontrolaAnimacija, PrekinuoMazenje))
    .Method(ENGINE_METHOD(KontrolaAnimacija, ZavrshioMazenjePosle8sek))
    .Method(ENGINE_METHOD(KontrolaAnimacija, PrekinuoMazenjeLevelUp))
    .Method(ENGINE_METHOD(KontrolaAnimacija, PodigaoHranu))
    .Method(ENGINE_METHOD(KontrolaAnimacija, KadNeZeliNestoDaRadi))
    .Method(ENGINE_METHOD(KontrolaAnimacija, JedeKrace))
    .Method(ENGINE_METHOD(KontrolaAnimacija, PrekinuoHranu))
    .Method(ENGINE_METHOD(KontrolaAnimacija, TrljaSapunom))
    .Method(ENGINE_METHOD(KontrolaAnimacija, TusiraSe))
    .Method(ENGINE_METHOD(KontrolaAnimacija, KadSeOkupa))
    .Method(ENGINE_METHOD(KontrolaAnimacija, PrekinuoTusiranjeIliSapunjanje))
    .Method(ENGINE_METHOD(KontrolaAnimacija, PromenaSobeSvePuno))
    .Method(ENGINE_METHOD(KontrolaAnimacija, PripremaSpavanja))
    .Method(ENGINE_METHOD(KontrolaAnimacija, SpavaLoop))
    .Method(ENGINE_METHOD(KontrolaAnimacija, PrekidSpavanja))
    .Method(ENGINE_METHOD(KontrolaAnimacija, NaspavaoSe))
    .Method(ENGINE_METHOD(KontrolaAnimacija, NijeSeNaspavao))
    .Method(ENGINE_METHOD(KontrolaAnimacija, StopirajKoritinuKodPrekidaSpavanja))
    .Method(ENGINE_METHOD(KontrolaAnimacija, Piski3))
    .Method(ENGINE_METHOD(KontrolaAnimacija, KadSeIspiski))
    .Method(ENGINE_METHOD(KontrolaAnimacija, MenjaStajling))
    .Method(ENGINE_METHOD(KontrolaAnimacija, PustiIdleDressUp))
    .Method(ENGINE_METHOD(KontrolaAnimacija, LevelUpAnimacija))
    .Method(ENGINE_METHOD(KontrolaAnimacija, RasteStomak))
    .Method(ENGINE_METHOD(KontrolaAnimacija, PosleLevelUpAnim))
    .Method(ENGINE_METHOD(KontrolaAnimacija, PromenioOutFit))
    .Method(ENGINE_METHOD(KontrolaAnimacija, PromenioDekorSobe))
    .Method(ENGINE_METHOD(KontrolaAnimacija, PopioFunnyPotion))
    .Method(ENGINE_METHOD(KontrolaAnimacija, FarbanjeLoop))
    .Method(ENGINE_METHOD(KontrolaAnimacija, SisanjeLoop))
    .Method(ENGINE_METHOD(KontrolaAnimacija, StaviSlusalice))
    .Method(ENGINE_METHOD(KontrolaAnimacija, FetuseSlusajZiku))
    .Method(ENGINE_METHOD(KontrolaAnimacija, SkiniSlusalice))
    .Method(ENGINE_METHOD(KontrolaAnimacija, PustiAnimSlusanje))
    .Method(ENGINE_METHOD(KontrolaAnimacija, PustiAnimPricanje))
    .Method(ENGINE_METHOD(KontrolaAnimacija, ExtendedPranjeZuba))
    .Method(ENGINE_METHOD(KontrolaAnimacija, PoceoPranjeZuba))
    .Method(ENGINE_METHOD(KontrolaAnimacija, OpraoZube))
    .Method(ENGINE_METHOD(KontrolaAnimacija, BrknuoUDesnoOko))
    .Method(ENGINE_METHOD(KontrolaAnimacija, BrknuoULevoOko))
    .Method(ENGINE_METHOD(KontrolaAnimacija, PipanjeUsta))
    .Method(ENGINE_METHOD(KontrolaAnimacija, Namigne))
    .Method(ENGINE_METHOD(KontrolaAnimacija, SlepiMis))
    .Method(ENGINE_METHOD(KontrolaAnimacija, Pinjata));
