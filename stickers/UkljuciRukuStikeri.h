#pragma once
// The sticker-room button's hint hand (the object "StikeriSobaDugme"),
// hidden when the doctor's-room hand takes its place.
// STAND-IN, until the sticker album lands: only the hiding; when the hand
// shows (unopened bags, the album's tutorial not run) comes with the album.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class UkljuciRukuStikeri : public engine::Component {
 public:
  engine::Ref<engine::GameObject> ruka;

  void DeaktivirajRukuStikeri();
};
