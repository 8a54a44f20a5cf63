#pragma once
// The sound switch of the mini-games' pause screens: Kljuc::MuzikaOn 1 on (the
// default), 2 off, with the global listener volume. The new look shows
// `musicOff` while sound is on (the face the next tap gives), the old look
// the "off" label while it is off.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class MiniGamesSoundButton : public engine::Component {
 public:
  engine::Ref<engine::GameObject> SoundOFFLabel;
  static inline engine::Ref<engine::GameObject> soundButtonInstance;
  bool noviSoundOn = false;
  engine::Ref<engine::GameObject> musicOn, musicOff;

  void OnEnable() override;
  void SetUpButtonLook();
  void SoundButtonClicked();

 private:
  bool prvi_ = true;
};
