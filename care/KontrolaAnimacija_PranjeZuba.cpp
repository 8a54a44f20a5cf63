/*
 * Turns events of the scene into animator codes with an optional delayed sound, and runs a
 * repeating idle beat between them. Reactions go through Reaguj, which stops the beat before
 * handing the code to Postavi; the beat itself uses Postavi directly and so survives its own
 * animations. No reaction starts the beat again, so after one the caller has to call PustiIdle. On
 * each beat kontrolaPranjaZuba is asked whether brushing is finished, which decides what is shown.
 */
#include "care/KontrolaAnimacija_PranjeZuba.h"

#include "care/KontrolaPranjaZuba.h"
#include "core/KontrolaZvuka.h"
#include "engine/anim/Animator.h"
#include "engine/core/ClassRegistry.h"

namespace {
// The loop must be started and stopped under the same name. Delayed sounds are started without
// one, so stopping the loop does not cancel a sound that is still waiting.
constexpr const char* kPetlja = "IdleLoop";
}

void KontrolaAnimacija_PranjeZuba::Awake() { Sakrij(ObjekatZaSlusanje); }

void KontrolaAnimacija_PranjeZuba::Sakrij(engine::GameObject* o) {
  if (o) o->SetActive(false);
}

void KontrolaAnimacija_PranjeZuba::Reaguj(int kod, int zvuk, float kasnjenje) {
  StopCoroutine(kPetlja);
  Postavi(kod, zvuk, kasnjenje);
}

void KontrolaAnimacija_PranjeZuba::Postavi(int kod, int zvuk, float kasnjenje) {
  if (animatorPranjeZuba) animatorPranjeZuba->SetInteger("IntSwitch", kod);
  if (zvuk >= 0) StartCoroutine(Zvuk(zvuk, kasnjenje));
}

engine::Routine KontrolaAnimacija_PranjeZuba::Zvuk(int i, float kasnjenje) {
  co_await engine::WaitForSeconds{kasnjenje};
  if (kojiZvuk) kojiZvuk->PustiZvuk(i);
}

// Stopping first keeps a repeated call from leaving two loops running. The beat counter is not
// reset, so the three-beat cycle goes on from where it was.
void KontrolaAnimacija_PranjeZuba::PustiIdle() {
  if (animatorPranjeZuba) animatorPranjeZuba->SetInteger("IntSwitch", 0);
  if (parentRukeZaTut) parentRukeZaTut->SetActive(true);
  StopCoroutine(kPetlja);
  StartCoroutine(kPetlja, IdleLoop());
}

// The wait comes first, so nothing plays for 3.1 s. With the counter at 0, the beats at 3.1 s and
// 12.4 s take the third-beat branches (counter 0 and 3); those at 6.2 s and 9.3 s show the clean
// teeth if brushing is finished and otherwise change nothing.
engine::Routine KontrolaAnimacija_PranjeZuba::IdleLoop() {
  for (;;) {
    co_await engine::WaitForSeconds{3.1f};
    // Without a brushing controller the teeth count as not finished.
    bool gotovo = kontrolaPranjaZuba && kontrolaPranjaZuba->DaLiJeZavrsioPranjeZuba();
    bool treci = brojacZaOdabirRandomExtendedAnimacije % 3 == 0;
    // Played in place: the reactions' own entry points would stop this loop.
    if (gotovo && treci) Postavi(4, 5, 0.001f);
    else if (gotovo && kontrolaPranjaZuba) kontrolaPranjaZuba->PrikaziDaSuCistiZubiIPustiZvuk();
    else if (!gotovo && treci) Postavi(6, 2, 0.6f);
    ++brojacZaOdabirRandomExtendedAnimacije;
  }
}

void KontrolaAnimacija_PranjeZuba::OpraoZube() {
  Reaguj(9);
  Sakrij(ObjekatZaSlusanje);
}

void KontrolaAnimacija_PranjeZuba::BrknuoULevoOko() {
  Reaguj(1, 4, 0.001f);
  Sakrij(ObjekatZaSlusanje);
}

void KontrolaAnimacija_PranjeZuba::PipanjeUsta() {
  Reaguj(3, 94, 0.001f);
  Sakrij(ObjekatZaSlusanje);
}

// Stops the idle beat, which could otherwise change the animation code while the mouth is being
// steered. The offset is passed on unclamped.
void KontrolaAnimacija_PranjeZuba::PodesiPomeranjeUstaVodoravno(float pomeraj) {
  StopCoroutine(kPetlja);
  if (animatorPranjeZuba) animatorPranjeZuba->SetFloat("PomeranjeUstaVodoravno", pomeraj);
}

void KontrolaAnimacija_PranjeZuba::PodesiPomeranjeUstaUspravno(float pomeraj) {
  StopCoroutine(kPetlja);
  if (animatorPranjeZuba) animatorPranjeZuba->SetFloat("PomeranjeUstaUspravno", pomeraj);
}

// PustiIdle undoes this: it shows parentRukeZaTut again and restarts the loop.
void KontrolaAnimacija_PranjeZuba::PokrenutAnimSlusanje() {
  StopCoroutine(kPetlja);
  Sakrij(parentRukeZaTut);
}

ENGINE_CLASS(KontrolaAnimacija_PranjeZuba, engine::Component)
    .Field(ENGINE_FIELD(KontrolaAnimacija_PranjeZuba, ObjekatZaSlusanje))
    .Field(ENGINE_FIELD(KontrolaAnimacija_PranjeZuba, parentRukeZaTut))
    .Field(ENGINE_FIELD(KontrolaAnimacija_PranjeZuba, ShareEkran))
    .Field(ENGINE_FIELD(KontrolaAnimacija_PranjeZuba, kontrolaPranjaZuba))
    .Field(ENGINE_FIELD(KontrolaAnimacija_PranjeZuba, animatorPranjeZuba))
    .Field(ENGINE_FIELD(KontrolaAnimacija_PranjeZuba, kojiZvuk))
    .Method(ENGINE_METHOD(KontrolaAnimacija_PranjeZuba, PustiIdle))
    .Method(ENGINE_METHOD(KontrolaAnimacija_PranjeZuba, PustiIdleSvakiSledeciPut))
    .Method(ENGINE_METHOD(KontrolaAnimacija_PranjeZuba, PustiAnimPricanje))
    .Method(ENGINE_METHOD(KontrolaAnimacija_PranjeZuba, PustiAnimSlusanje))
    .Method(ENGINE_METHOD(KontrolaAnimacija_PranjeZuba, PoceoPranjeZuba))
    .Method(ENGINE_METHOD(KontrolaAnimacija_PranjeZuba, OpraoZube))
    .Method(ENGINE_METHOD(KontrolaAnimacija_PranjeZuba, BrknuoUDesnoOko))
    .Method(ENGINE_METHOD(KontrolaAnimacija_PranjeZuba, BrknuoULevoOko))
    .Method(ENGINE_METHOD(KontrolaAnimacija_PranjeZuba, UdaracUGlavu))
    .Method(ENGINE_METHOD(KontrolaAnimacija_PranjeZuba, PipanjeUsta))
    .Method(ENGINE_METHOD(KontrolaAnimacija_PranjeZuba, PokazeDaSuMuPrljaviZubi))
    .Method(ENGINE_METHOD(KontrolaAnimacija_PranjeZuba, Namigne))
    .Method(ENGINE_METHOD(KontrolaAnimacija_PranjeZuba, PodesiPomeranjeUstaVodoravno))
    .Method(ENGINE_METHOD(KontrolaAnimacija_PranjeZuba, PodesiPomeranjeUstaUspravno))
    .Method(ENGINE_METHOD(KontrolaAnimacija_PranjeZuba, PokrenutAnimSlusanje))
    .Method(ENGINE_METHOD(KontrolaAnimacija_PranjeZuba, UkljuciSlusanje));
