/*
 * Hides the hand when the component is enabled, then runs one coroutine that shows it after a
 * delay and blinks it until the component is disabled or the rounds run out.
 */
#include "progression/AktivirajRukuNaStopDugme.h"

#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "engine/core/ClassRegistry.h"

void AktivirajRukuNaStopDugme::OnEnable() {
  if (ruka) ruka->SetActive(false);
  StopCoroutine("PokaziRuku");
  StartCoroutine("PokaziRuku", PokaziRuku());
}

void AktivirajRukuNaStopDugme::OnDisable() { StopCoroutine("PokaziRuku"); }

engine::Routine AktivirajRukuNaStopDugme::PokaziRuku() {
  // Only the key's presence counts, not its text. It is set before the wait, so a first showing
  // cut short still counts.
  if (!Kljuc::PrikazivaoRukuNaTocakSrece.Has()) {
    Kljuc::PrikazivaoRukuNaTocakSrece.Set("aaa");
    co_await engine::WaitForSeconds{0.5f};
  } else {
    co_await engine::WaitForSeconds{2.0f};
  }
  if (ruka) ruka->SetActive(true);
  // Each round is 5 s shown and 2 s hidden; after 100 rounds, about 700 s, the hand stays shown.
  for (int i = 0; i < 100; ++i) {
    co_await engine::WaitForSeconds{5.0f};
    if (ruka) ruka->SetActive(false);
    co_await engine::WaitForSeconds{2.0f};
    if (ruka) ruka->SetActive(true);
  }
}

ENGINE_CLASS(AktivirajRukuNaStopDugme, engine::Component).Field(ENGINE_FIELD(AktivirajRukuNaStopDugme, ruka));
