#pragma once
// Holds the first scene's loader and microphone screens for the hub, which
// survives into later scenes and so cannot hold references into this one.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"

class KomunikacijaPrvaScenaHelper : public engine::Component {
 public:
  static inline engine::InstanceSlot<KomunikacijaPrvaScenaHelper> instance;

  engine::Ref<engine::GameObject> mikrofonEkranAndroid;
  engine::Ref<engine::GameObject> mikrofonEkranAndroid2;
  engine::Ref<engine::GameObject> loader;

  void Awake() override { instance = this; }
  // One of the microphone screens is up and the loader still off: the
  // first scene holds its start until the player has answered.
  static bool MikrofonEkranOtvoren();
  void OnDestroy() override;
};
