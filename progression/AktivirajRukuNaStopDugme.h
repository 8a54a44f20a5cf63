#pragma once
// The hand that points at the wheel's Stop button: half a second after the
// wheel first opens (2 s on later showings), then on and off.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class AktivirajRukuNaStopDugme : public engine::Component {
 public:
  engine::Ref<engine::GameObject> ruka;

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine PokaziRuku();
};
