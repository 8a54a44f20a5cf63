/*
 * Acts on the release itself and so passes by the base's button-name check; where the finger is
 * lifted does not matter.
 */
#include "mainscene/MikrofonEkranMainScenaAndroid2.h"

#include "engine/core/ClassRegistry.h"

void MikrofonEkranMainScenaAndroid2::Otpusten(engine::GameObject* pritisnut, engine::GameObject*) {
  if (pritisnut) Akcija(pritisnut->name());
}

void MikrofonEkranMainScenaAndroid2::Akcija(const std::string&) { gameObject().SetActive(false); }

ENGINE_CLASS(MikrofonEkranMainScenaAndroid2, MikrofonEkran);
