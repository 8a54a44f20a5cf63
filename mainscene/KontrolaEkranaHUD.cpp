/*
 * Shows one room's interface by hiding every set before it opens the requested one.
 */
#include "mainscene/KontrolaEkranaHUD.h"

#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"

void KontrolaEkranaHUD::UkljuciSobu(int soba) {
  UgasiSveSobe();
  // An empty entry is an error here just like a bad index, and either one leaves the screen with
  // no room interface at all.
  if (soba < 0 || soba >= static_cast<int>(sobe2D.size()) || !sobe2D[soba]) {
    engine::Log::Error("KontrolaEkranaHUD: no interface for room " + std::to_string(soba));
    return;
  }
  sobe2D[soba]->SetActive(true);
}

void KontrolaEkranaHUD::UgasiSveSobe() {
  for (auto& s : sobe2D)
    if (s) s->SetActive(false);
}

ENGINE_CLASS(KontrolaEkranaHUD, engine::Component)
    .Field(ENGINE_FIELD(KontrolaEkranaHUD, sobe2D))
    .Method(ENGINE_METHOD(KontrolaEkranaHUD, UkljuciSobu))
    .Method(ENGINE_METHOD(KontrolaEkranaHUD, PromeniSobu))
    .Method(ENGINE_METHOD(KontrolaEkranaHUD, UgasiSveSobe))
    .Method(ENGINE_METHOD(KontrolaEkranaHUD, UgasiSve));
