#pragma once
// The doctor's-room button's hint hand, shown while a level-up waits for
// the doctor's check; it takes the place of the sticker-room hand.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class UkljuciRukuPregled : public engine::Component {
 public:
  engine::Ref<engine::GameObject> ruka;

  void AktivirajRukuSobeZaPregled();
};
