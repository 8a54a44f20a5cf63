/*
 * Shows one full-screen panel at a time: UkljuciEkran switches the wanted panel on with a sound
 * and the others off, while isAnyEkranOn tells callers whether a panel covers the scene.
 */
#include "mainscene/KontrolaFullScreenEkrana.h"

#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "mainscene/ZvukGlavneScene.h"

void KontrolaFullScreenEkrana::UkljuciEkran(int ekran) {
  if (ekran < 0 || ekran >= static_cast<int>(ekraniFullScreen.size()) || !ekraniFullScreen[ekran]) {
    engine::Log::Error("KontrolaFullScreenEkrana: no panel " + std::to_string(ekran));
  } else {
    ekraniFullScreen[ekran]->SetActive(true);
    ZvukGlavneScene::Interfejs(20);
  }
  // Runs after a bad index or an empty entry too, so once the error is logged no panel is left
  // showing.
  for (int i = 0; i < static_cast<int>(ekraniFullScreen.size()); ++i)
    if (i != ekran && ekraniFullScreen[i]) ekraniFullScreen[i]->SetActive(false);
}

void KontrolaFullScreenEkrana::UgasiSveEkrane() {
  for (auto& e : ekraniFullScreen)
    if (e) e->SetActive(false);
}

bool KontrolaFullScreenEkrana::isAnyEkranOn() const {
  for (auto& e : ekraniFullScreen)
    if (e && e->activeInHierarchy()) return true;
  return false;
}

ENGINE_CLASS(KontrolaFullScreenEkrana, engine::Component)
    .Field(ENGINE_FIELD(KontrolaFullScreenEkrana, ekraniFullScreen))
    .Method(ENGINE_METHOD(KontrolaFullScreenEkrana, UkljuciEkran))
    .Method(ENGINE_METHOD(KontrolaFullScreenEkrana, UgasiSveEkrane));
