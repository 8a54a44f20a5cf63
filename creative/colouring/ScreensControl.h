#pragma once
// Switches the colouring scene's screens (0 the library, 1 the paint
// screen) and opens picture textureNum on the paint screen.
//
// STAND-IN, until the colouring screen flow lands: no share screen, no
// next picture, no coin display or purchases.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class PaintControlLogic;
class SoundControl;

class ScreensControl : public engine::Component {
 public:
  // The open picture: the suffix of its files and keys.
  static inline int textureNum = 0;

  std::vector<engine::Ref<engine::GameObject>> screens;
  engine::Ref<PaintControlLogic> paintControl;
  engine::Ref<SoundControl> soundCtrl;

  void SetUPScreensStart();
  void EnableScreen(int i);
  void OpenImageFromLibrary();
};
