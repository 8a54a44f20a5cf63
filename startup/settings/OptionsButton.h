#pragma once
// A room's options strip: the options button opens and closes the strip of
// extra buttons (the photo, the gallery) beside it.
// STAND-IN, until the settings land: the strip shows and hides at once
// instead of sliding out by its clips.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class OptionsButton : public engine::Component {
 public:
  // The strip's buttons.
  engine::Ref<engine::GameObject> traka;
  bool spusteneOptions = false;  // the strip is open

  void OnEnable() override;
  // false closes the strip; true opens a closed one and closes an open one.
  void OtvoriZatvoriOptionsDugme(bool arg);
  bool getOptionsButtonState() const { return spusteneOptions; }
};
