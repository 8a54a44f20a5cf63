/*
 * Shows one room's 3D content at a time by hiding all of it first, then mapping the room index to
 * an entry of sobe3D.
 */
#include "mainscene/KontrolaEkrana3D.h"

#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"

using engine::Log;

void KontrolaEkrana3D::UkljuciSobu(int soba) {
  UgasiSveSobe();
  // Views 4-7 reuse the content of rooms 0-3: soba 5 hides sve3D and shows sobe3D[1].
  bool decor = soba >= 4 && soba <= 7;
  if (sve3D) sve3D->SetActive(!decor);
  int kojaSadrzina = decor ? soba - 4 : soba;
  // On a bad index the rooms are already hidden and sve3D already set.
  if (kojaSadrzina < 0 || kojaSadrzina >= static_cast<int>(sobe3D.size())) {
    Log::Error("KontrolaEkrana3D: no room " + std::to_string(soba));
    return;
  }
  if (sobe3D[kojaSadrzina]) sobe3D[kojaSadrzina]->SetActive(true);
}

void KontrolaEkrana3D::UgasiSveSobe() {
  for (auto& s : sobe3D)
    if (s) s->SetActive(false);
}

void KontrolaEkrana3D::UgasiSve() {
  UgasiSveSobe();
  if (sve3D) sve3D->SetActive(false);
}

ENGINE_CLASS(KontrolaEkrana3D, engine::Component)
    .Field(ENGINE_FIELD(KontrolaEkrana3D, sobe3D))
    .Field(ENGINE_FIELD(KontrolaEkrana3D, sve3D))
    .Method(ENGINE_METHOD(KontrolaEkrana3D, UkljuciSobu))
    .Method(ENGINE_METHOD(KontrolaEkrana3D, PromeniSobu))
    .Method(ENGINE_METHOD(KontrolaEkrana3D, UgasiSveSobe))
    .Method(ENGINE_METHOD(KontrolaEkrana3D, UgasiSve));
