#include "startup/tutorial/KontrolaEkranaHUDTut.h"

#include "engine/core/ClassRegistry.h"

void KontrolaEkranaHUDTut::UkljuciSobu(int soba) {
  // Hidden first, so that the room left takes its switch-off before the
  // room shown takes its switch-on.
  for (int i = 0; i < static_cast<int>(sobe2D.size()); ++i)
    if (sobe2D[i] && i != soba) sobe2D[i]->SetActive(false);
  if (soba >= 0 && soba < static_cast<int>(sobe2D.size()) && sobe2D[soba]) sobe2D[soba]->SetActive(true);
}

void KontrolaEkranaHUDTut::UgasiSveSobe() {
  for (auto& s : sobe2D)
    if (s) s->SetActive(false);
}

ENGINE_CLASS(KontrolaEkranaHUDTut, engine::Component)
    .Field(ENGINE_FIELD(KontrolaEkranaHUDTut, sobe2D))
    .Method(ENGINE_METHOD(KontrolaEkranaHUDTut, UkljuciSobu))
    .Method(ENGINE_METHOD(KontrolaEkranaHUDTut, PromeniSobu))
    .Method(ENGINE_METHOD(KontrolaEkranaHUDTut, UgasiSveSobe))
    .Method(ENGINE_METHOD(KontrolaEkranaHUDTut, UgasiSve));
