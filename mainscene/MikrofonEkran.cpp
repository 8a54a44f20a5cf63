/*
 * Runs the shared delayed close as a coroutine, so the screen stays up during the wait.
 */
#include "mainscene/MikrofonEkran.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"

engine::Routine MikrofonEkran::UgasiPosle(float sekunde) {
  co_await engine::WaitForSeconds{sekunde};
  gameObject().SetActive(false);
}

ENGINE_CLASS(MikrofonEkran, DijalogSkelet);
