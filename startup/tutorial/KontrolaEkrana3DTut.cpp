/*
 * Switches the 3D room roots so that at most one is shown, beside a shared root that stays on from
 * room to room.
 */
#include "startup/tutorial/KontrolaEkrana3DTut.h"

#include "engine/core/ClassRegistry.h"

void KontrolaEkrana3DTut::UkljuciSobu(int soba) {
  UgasiSveSobe();
  if (sve3D) sve3D->SetActive(true);
  // An index out of range or an empty entry leaves the rooms hidden with the shared root on.
  if (soba >= 0 && soba < static_cast<int>(sobe3D.size()) && sobe3D[soba]) sobe3D[soba]->SetActive(true);
}

void KontrolaEkrana3DTut::UgasiSveSobe() {
  for (auto& s : sobe3D)
    if (s) s->SetActive(false);
}

void KontrolaEkrana3DTut::UgasiSve() {
  UgasiSveSobe();
  if (sve3D) sve3D->SetActive(false);
}

ENGINE_CLASS(KontrolaEkrana3DTut, engine::Component)
    .Field(ENGINE_FIELD(KontrolaEkrana3DTut, sobe3D))
    .Field(ENGINE_FIELD(KontrolaEkrana3DTut, sve3D))
    .Method(ENGINE_METHOD(KontrolaEkrana3DTut, UkljuciSobu))
    .Method(ENGINE_METHOD(KontrolaEkrana3DTut, PromeniSobu))
    .Method(ENGINE_METHOD(KontrolaEkrana3DTut, UgasiSveSobe))
    .Method(ENGINE_METHOD(KontrolaEkrana3DTut, UgasiSve));
