#pragma once
// The first scene's microphone screen of builds whose platform asks for the
// microphone itself, without the host: either button asks, and whatever
// the answer, the entry loader goes on half a second later.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "mainscene/MikrofonEkran.h"

class MikrofonEkranPrvaScena : public MikrofonEkran {
 public:
  engine::Ref<engine::GameObject> loader;

  void Akcija(const std::string& dugme) override;

 private:
  engine::Routine UcitajScenu();
};
