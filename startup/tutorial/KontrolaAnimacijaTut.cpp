/*
 * Plays the cat's clips by writing a row's number into one animator integer. A row that returns to
 * idle also starts the "Cekaj" countdown, which calls PustiIdle for the family kept in kojiIdle;
 * that idle's row may start the next countdown, so idles chain themselves. Reactions cancel the
 * countdown before starting their own row, then queue sounds by index and delay. Longer sequences,
 * petting and falling asleep, are named routines, and the same name strings are used to stop them.
 */
#include "startup/tutorial/KontrolaAnimacijaTut.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/base/Random.h"
#include "mainscene/ZvukGlavneScene.h"

using Z = ZvukGlavneScene;

namespace {
int R() { return engine::Random::Range(0, 100); }
}  // namespace

// The pointer leads into niz_animacija, so it holds just as long as the vector is not resized.
// PustiPravuAnimaciju looks the row up anew after the wait in PustiAnimaciju.
const KontrolaAnimacijaTut::Animacija* KontrolaAnimacijaTut::Red(int anim) const {
  return anim >= 0 && anim < static_cast<int>(niz_animacija.size()) ? &niz_animacija[anim] : nullptr;
}

void KontrolaAnimacijaTut::SetBroj(int broj) {
  if (avatarAnimator) avatarAnimator->SetInteger(imePromenljiveAnimatora, broj);
}

float KontrolaAnimacijaTut::DuzinaReda(int anim) const {
  const Animacija* red = Red(anim);
  if (!red || red->klipAnimacije.empty()) return 0;
  auto klip = engine::AnimationClip::Load(red->klipAnimacije);
  // A clip of 3 seconds at speed 1.5 gives 2 seconds. Speed 0 counts as 1 to avoid a division by
  // zero.
  float brzina = red->brzinaAnimacije != 0 ? red->brzinaAnimacije : 1;
  return klip ? klip->length() / brzina : 0;
}

void KontrolaAnimacijaTut::PustiAnimacijuBre(int anim) {
  gameObject().SetActive(true);
  StartCoroutine(PustiAnimaciju(anim));
}

engine::Routine KontrolaAnimacijaTut::PustiAnimaciju(int anim) {
  const Animacija* red = Red(anim);
  if (!red) co_return;
  // Writing the number already set would be no change for the animator, so a repeat passes through
  // 0 for a moment first. trenutnaAnimacija begins at 0, so the first request for row 0 takes this
  // way too.
  if (anim == trenutnaAnimacija && red->istaAnimacijaVisePuta) {
    SetBroj(0);
    co_await engine::WaitForSeconds{0.001f};
  }
  trenutnaAnimacija = anim;
  PustiPravuAnimaciju(anim);
}

void KontrolaAnimacijaTut::PustiPravuAnimaciju(int anim) {
  const Animacija* red = Red(anim);
  if (!red) return;
  SetBroj(red->brojka_animacije);
  // One countdown runs at a time. A row that does not return leaves an older countdown running, so
  // a caller must cancel it beforehand or the old one would break into the new clip.
  if (red->vraca_se_u_idle) {
    OtkaziCekaj();
    StartCoroutine("Cekaj", Cekaj(DuzinaReda(anim)));
  }
}

engine::Routine KontrolaAnimacijaTut::Cekaj(float duzina) {
  co_await engine::WaitForSeconds{duzina};
  // kojiIdle is read after the wait, so a family chosen meanwhile is the one played.
  PustiIdle(kojiIdle);
}

// Cancels twice, because a PustiAnimaciju still in its 0.001 second pause can start a new
// countdown just after the first cancel; the second, 0.05 seconds later, catches it.
void KontrolaAnimacijaTut::ZaustaviCekanja() {
  OtkaziCekaj();
  StartCoroutine(ZaustaviOpet());
}

engine::Routine KontrolaAnimacijaTut::ZaustaviOpet() {
  co_await engine::WaitForSeconds{0.05f};
  OtkaziCekaj();
}

// Chooses an idle by family name and remembers the family for later returns. Cekaj passes kojiIdle
// itself by reference, so kojiIdle may be written only after the branch has been chosen.
void KontrolaAnimacijaTut::PustiIdle(const std::string& odakle) {
  for (auto& d : dodaciZaAnimacije)
    if (d) d->SetActive(false);
  // This name matches no family below, so it resets the hungry cycle and then plays the standard
  // idle.
  if (odakle == "PrekinuoTus") brojIdleGladan = 0;
  OtkaziCekaj();
  int a = R();
  if (odakle == "PiskiMuSe") {
    kojiIdle = odakle;
    if (brojIdlePiski == 1) {
      PustiAnimacijuBre(9);
      brojIdlePiski = 0;
    } else {
      PustiAnimacijuBre(8);
      Z::SaKasnjenjem(a <= 32 ? 90 : 91, 0.1f);
      ++brojIdlePiski;
    }
  } else if (odakle == "GladanPanda") {
    kojiIdle = odakle;
    // Hungry idles run in a cycle of four: counts 0, 1, 2, 3 play rows 4, 6, 4, 5, and then the
    // count returns to 0.
    if (brojIdleGladan == 3 || brojIdleGladan == 1) {
      PustiAnimacijuBre(brojIdleGladan == 3 ? 5 : 6);
      Z::SaKasnjenjem(a <= 32 ? 65 : a <= 65 ? 66 : 67, 1.7f);
      Z::SaKasnjenjem(37, 0.2f);
    } else {
      PustiAnimacijuBre(4);
      Z::SaKasnjenjem(a <= 49 ? 76 : 77, 0.2f);
    }
    brojIdleGladan = brojIdleGladan == 3 ? 0 : brojIdleGladan + 1;
  } else if (odakle == "UmoranPanda") {
    kojiIdle = odakle;
    if (brojIdleUmoran == 1) {
      PustiAnimacijuBre(14);
      Z::SaKasnjenjem(a <= 24 ? 71 : 72, 0.1f);
      Z::SaKasnjenjem(38, 2.5f);
      brojIdleUmoran = 0;
    } else {
      PustiAnimacijuBre(13);
      ++brojIdleUmoran;
    }
  } else if (odakle == "SmorenPanda") {
    // kojiIdle is left alone here, so when row 20 returns, the earlier family goes on.
    PustiAnimacijuBre(20);
  } else {
    kojiIdle = "razno";
    PustiAnimacijuBre(0);
    ++brojIdleStandardan;
  }
}

void KontrolaAnimacijaTut::helloAnim() {
  OtkaziCekaj();
  PustiAnimacijuBre(1);
  brojIdleStandardan = 0;
}

void KontrolaAnimacijaTut::PoceoGolicanje() {
  OtkaziCekaj();
  PustiAnimacijuBre(2);
  Z::ZaustaviZaAnimacije();
  Z::SaKasnjenjem(79, 0.2f);
}

// Stops both halves of the petting loop, the pending call and the routine, since either one would
// bring back the other. It starts no row; UpaliDugmeKuhinja follows it with PustiIdle.
void KontrolaAnimacijaTut::ZavrshioGolicanje() {
  CancelInvoke("PustiMazenjeEx1");
  StopCoroutine("MazenjeExtended1");
  brojIdleStandardan = 0;
  Z::ZaustaviSve();
}

// One round of the loop: row 3, after 2.66 seconds row 2, and 3 seconds later this method again,
// 5.66 seconds in all. Pending rounds are dropped first, so a direct call does not set two loops
// going.
void KontrolaAnimacijaTut::PustiMazenjeEx1() {
  CancelInvoke("PustiMazenjeEx1");
  PustiAnimacijuBre(3);
  Z::ZaustaviJedan(79);
  int a = R();
  Z::SaKasnjenjem(a < 25 ? 80 : a < 50 ? 81 : a < 75 ? 82 : 83, 0.2f);
  Z::SaKasnjenjem(45, 1);
  StopCoroutine("MazenjeExtended1");
  StartCoroutine("MazenjeExtended1", MazenjeExtended1());
}

engine::Routine KontrolaAnimacijaTut::MazenjeExtended1() {
  co_await engine::WaitForSeconds{2.66f};
  PustiAnimacijuBre(2);
  Z::SaKasnjenjem(79, 0.2f);
  Invoke("PustiMazenjeEx1", 3);
}

void KontrolaAnimacijaTut::JedeKrace() {
  OtkaziCekaj();
  PustiAnimacijuBre(7);
  brojIdleStandardan = 0;
  Z::ZaustaviZaAnimacije();
  Z::SaKasnjenjem(78, 0.2f);
}

void KontrolaAnimacijaTut::Pisanje() {
  OtkaziCekaj();
  PustiAnimacijuBre(11);
  brojIdleStandardan = 0;
  Z::SaKasnjenjem(33, 0.1f);
  Z::SaKasnjenjem(R() < 50 ? 63 : 64, 0.3f);
}

void KontrolaAnimacijaTut::OlaksaoSe() {
  OtkaziCekaj();
  PustiAnimacijuBre(12);
  brojIdleStandardan = 0;
  brojIdlePrljaviZubi = 3;
  int a = R();
  Z::SaKasnjenjem(a < 25 ? 125 : a < 50 ? 126 : a < 75 ? 127 : 128, 0.1f);
  Z::SaKasnjenjem(34, 0.4f);
}

void KontrolaAnimacijaTut::PripremaSpavanja() {
  OtkaziCekaj();
  PustiAnimacijuBre(15);
  Z::ZaustaviZaAnimacije();
  // A repeated call starts the 2.8666 seconds over instead of leaving two waits that would each
  // enter the sleep loop.
  StopCoroutine("maziMedveda");
  StartCoroutine("maziMedveda", maziMedveda(2.8666f));
}

engine::Routine KontrolaAnimacijaTut::maziMedveda(float time) {
  co_await engine::WaitForSeconds{time};
  OtkaziCekaj();
  SpavaLoop();
}

void KontrolaAnimacijaTut::SpavaLoop() {
  OtkaziCekaj();
  PustiAnimacijuBre(17);
  Z::ZaustaviZaAnimacije();
  Z::Loop(108);
  Z::Loop(135);
}

void KontrolaAnimacijaTut::NaspavaoSe() {
  OtkaziCekaj();
  PustiAnimacijuBre(18);
  Z::ZaustaviZaAnimacije();
  Z::ZaustaviSve();
  Z::SaKasnjenjem(28, 0.1f);
  Z::SaKasnjenjem(R() < 50 ? 61 : 62, 0.1f);
}

// Without stopping "maziMedveda", the sleep loop and its sounds could still begin after the
// interruption.
void KontrolaAnimacijaTut::StopirajKoritinuKodPrekidaSpavanja() {
  Z::StopirajKorutinu();
  Z::ZaustaviZaAnimacije();
  StopCoroutine("maziMedveda");
}

ENGINE_CLASS(KontrolaAnimacijaTut, engine::Component)
    .Field(ENGINE_FIELD(KontrolaAnimacijaTut, niz_animacija))
    .Field(ENGINE_FIELD(KontrolaAnimacijaTut, avatarAnimator))
    .Field(ENGINE_FIELD(KontrolaAnimacijaTut, imePromenljiveAnimatora))
    .Field(ENGINE_FIELD(KontrolaAnimacijaTut, brojIdleStandardan))
    .Field(ENGINE_FIELD(KontrolaAnimacijaTut, brojIdlePiski))
    .Field(ENGINE_FIELD(KontrolaAnimacijaTut, brojIdleGladan))
    .Field(ENGINE_FIELD(KontrolaAnimacijaTut, brojIdleUmoran))
    .Field(ENGINE_FIELD(KontrolaAnimacijaTut, trenutnaAnimacija))
    .Field(ENGINE_FIELD(KontrolaAnimacijaTut, brojIdlePrljaviZubi))
    .Field(ENGINE_FIELD(KontrolaAnimacijaTut, kojiIdle))
    .Field(ENGINE_FIELD(KontrolaAnimacijaTut, kashnjenje))
    .Field(ENGINE_FIELD(KontrolaAnimacijaTut, trideSve))
    .Field(ENGINE_FIELD(KontrolaAnimacijaTut, dodaciZaAnimacije))
    .Method(ENGINE_METHOD(KontrolaAnimacijaTut, PustiIdle))
    .Method(ENGINE_METHOD(KontrolaAnimacijaTut, PustiAnimacijuBre))
    .Method(ENGINE_METHOD(KontrolaAnimacijaTut, PustiMazenjeEx1))
    .Method(ENGINE_METHOD(KontrolaAnimacijaTut, ZaustaviCekanja))
    .Method(ENGINE_METHOD(KontrolaAnimacijaTut, helloAnim))
    .Method(ENGINE_METHOD(KontrolaAnimacijaTut, NaspavaoSe));
