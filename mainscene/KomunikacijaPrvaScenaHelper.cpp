/*
 * Answers whether the first scene must keep waiting on a microphone screen, and registers the
 * scene references that answer rests on.
 */
#include "mainscene/KomunikacijaPrvaScenaHelper.h"

#include "engine/core/ClassRegistry.h"

bool KomunikacijaPrvaScenaHelper::MikrofonEkranOtvoren() {
  auto* h = instance.get();
  // A loader that is already on wins over an open screen: nothing is left to hold back.
  if (!h || (h->loader && h->loader->activeSelf())) return false;
  for (engine::GameObject* ekran : {h->mikrofonEkranAndroid.get(), h->mikrofonEkranAndroid2.get()})
    if (ekran && ekran->activeInHierarchy()) return true;
  return false;
}

void KomunikacijaPrvaScenaHelper::OnDestroy() { instance.Clear(this); }

ENGINE_CLASS(KomunikacijaPrvaScenaHelper, engine::Component)
    .Field(ENGINE_FIELD(KomunikacijaPrvaScenaHelper, mikrofonEkranAndroid))
    .Field(ENGINE_FIELD(KomunikacijaPrvaScenaHelper, mikrofonEkranAndroid2))
    .Field(ENGINE_FIELD(KomunikacijaPrvaScenaHelper, loader));
