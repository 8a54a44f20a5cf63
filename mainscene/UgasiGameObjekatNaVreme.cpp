/*
 * Sets the shared bubble flag on enabling and starts a timer that clears it and hides the object.
 * OnDisable clears it too, for a bubble hidden early.
 */
#include "mainscene/UgasiGameObjekatNaVreme.h"

#include "core/Konstante.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"

void UgasiGameObjekatNaVreme::OnEnable() {
  Konstante::aktivanBubble = true;
  // Without this, a timer from an earlier showing could hide the bubble too soon.
  StopCoroutine("Ugasi");
  StartCoroutine("Ugasi", Ugasi());
}

void UgasiGameObjekatNaVreme::OnDisable() { Konstante::aktivanBubble = false; }

engine::Routine UgasiGameObjekatNaVreme::Ugasi() {
  co_await engine::WaitForSeconds{vreme};
  Konstante::aktivanBubble = false;
  gameObject().SetActive(false);
}

ENGINE_CLASS(UgasiGameObjekatNaVreme, engine::Component).Field(ENGINE_FIELD(UgasiGameObjekatNaVreme, vreme));
