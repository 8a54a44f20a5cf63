/*
 * Connects the missions screen's taps to the mission rows held by KontrolaZadataka. Rows are built
 * on showing and destroyed on hiding. A collect tap sets blokirajKlik, and the delayed routine
 * clears it after asking for the payment.
 */
#include "progression/MisijaEkran.h"

#include <cstdlib>

#include "engine/anim/Animator.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "mainscene/KontrolaProtokaKrozEkrane.h"
#include "mainscene/ZvukGlavneScene.h"
#include "progression/KontrolaZadataka.h"

void MisijaEkran::OnEnable() {
  DijalogSkelet::OnEnable();
  if (KontrolaZadataka::kontrolaMisija) KontrolaZadataka::kontrolaMisija->PodesiSveMisije();
  blokirajKlik = false;
}

// Hiding during the delay stops the routine before it pays, so the block has to be cleared here as
// well.
void MisijaEkran::OnDisable() {
  DijalogSkelet::OnDisable();
  StopAllCoroutines();
  blokirajKlik = false;
  if (KontrolaZadataka::kontrolaMisija) KontrolaZadataka::kontrolaMisija->UnistiSveElemente();
}

void MisijaEkran::Zatvori() {
  KontrolaProtokaKrozEkrane* n = kontrolaProtoka ? kontrolaProtoka.get() : KontrolaProtokaKrozEkrane::instance.get();
  if (n) n->UpaliPrethodnuSobu();
}

void MisijaEkran::Nazad() {
  if (!blokirajKlik) Zatvori();
}

void MisijaEkran::KlikNa2DObjekat(const std::string& ime) {
  if (blokirajKlik) return;
  if (ime == "CloseDugme" || ime == "CloseDuggme") {
    ZvukGlavneScene::Interfejs(0);
    Zatvori();
  } else if (ime.rfind("CollectDugme", 0) == 0 && ime.size() > 12) {
    // Set before the routine starts, so a second tap during the wait cannot request the same
    // reward again.
    blokirajKlik = true;
    int red = std::atoi(ime.c_str() + 12);
    if (auto* o = engine::GameObject::Find(ime))
      if (auto* a = o->GetComponent<engine::Animator>()) a->SetBool("dugmeCollectPritisnuto", true);
    StartCoroutine("PokupiNagradu", PokupiNagradu(red));
    ZvukGlavneScene::Interfejs(0);
  }
}

// The controller is looked up again after the wait, since it may have gone meanwhile. The block is
// lifted whether the payment was made, refused or skipped.
engine::Routine MisijaEkran::PokupiNagradu(int red) {
  co_await engine::WaitForSeconds{kCekanjeNaplate};
  if (KontrolaZadataka::kontrolaMisija) KontrolaZadataka::kontrolaMisija->PokupiNagraduZaMisiju(red);
  blokirajKlik = false;
}

ENGINE_CLASS(MisijaEkran, DijalogSkelet).Field(ENGINE_FIELD(MisijaEkran, blokirajKlik));
