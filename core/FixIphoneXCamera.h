#pragma once
// Fitting scenes made for 9:16 to taller screens. The camera of a scene is
// letterboxed to a 9:16 band centred vertically when the screen is
// narrower than about 0.55; the size measured at the first fit of the run
// is used by every later scene. Interface canvases that scale with the
// screen then match its width.
#include "engine/core/Component.h"

class FixIphoneXCamera : public engine::Component {
 public:
  static inline bool pomerioKameru = false;  // the viewport was letterboxed in this run
  static inline int width = 0, height = 0;   // the screen at the first fit
  bool enableFix = true;

  void Awake() override;
};

// On an interface canvas: a reference taller than twice its width becomes
// 9:16 of its height, matching the width, while the camera is letterboxed.
class FixIphoneXCanvas : public engine::Component {
 public:
  void OnEnable() override;
};

// The draw-lines scene's canvas: only the match changes.
class FixIphoneXCanvasDrawLines : public engine::Component {
 public:
  void OnEnable() override;
};
