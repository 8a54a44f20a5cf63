/*
 * Sends the request to the hub, if there is one, and switches the screen off 0.1 s later without
 * waiting for the answer; the loader is not touched here.
 */
#include "mainscene/MikrofonEkranPrvaScenaAndroid.h"

#include "engine/core/ClassRegistry.h"
#include "mainscene/Komunikacija.h"

void MikrofonEkranPrvaScenaAndroid::Akcija(const std::string&) { StartCoroutine(TraziPermisijuKor()); }

engine::Routine MikrofonEkranPrvaScenaAndroid::TraziPermisijuKor() {
  if (Komunikacija::instance) Komunikacija::instance->PozoviPermisijuMicrophone();
  co_await engine::WaitForSeconds{0.1f};
  gameObject().SetActive(false);
}

ENGINE_CLASS(MikrofonEkranPrvaScenaAndroid, MikrofonEkran)
    .Field(ENGINE_FIELD(MikrofonEkranPrvaScenaAndroid, loader));
