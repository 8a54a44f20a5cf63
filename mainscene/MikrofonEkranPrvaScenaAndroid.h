#pragma once
// The first scene's microphone screen, shown when the host asks for it
// (PrikaziPrviDijalog "microphone"). Either button asks for the permission
// through the hub and closes the screen; the game goes on when the host
// reports the answer ("microphone"), which switches the entry loader on.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "mainscene/MikrofonEkran.h"

class MikrofonEkranPrvaScenaAndroid : public MikrofonEkran {
 public:
  // The first scene's entry loader (the hub switches it on).
  engine::Ref<engine::GameObject> loader;

  void Akcija(const std::string& dugme) override;

 private:
  engine::Routine TraziPermisijuKor();
};
