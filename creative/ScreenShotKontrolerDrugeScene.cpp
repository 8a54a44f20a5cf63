/*
 * Hides the share screen's object on request; with no object bound, the call has no effect.
 */
#include "creative/ScreenShotKontrolerDrugeScene.h"

#include "engine/core/ClassRegistry.h"

void ScreenShotKontrolerDrugeScene::UgasiShareEkran(const std::string&) {
  if (ShareScreenZaSlike) ShareScreenZaSlike->SetActive(false);
}

ENGINE_CLASS(ScreenShotKontrolerDrugeScene, engine::Component)
    .Field(ENGINE_FIELD(ScreenShotKontrolerDrugeScene, ShareScreenZaSlike))
    .Method(ENGINE_METHOD(ScreenShotKontrolerDrugeScene, UgasiShareEkran));
