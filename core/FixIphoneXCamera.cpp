/*
 * Letterboxes a scene's camera on tall screens and adapts its canvases to match.
 * FixIphoneXCamera::Awake decides and leaves the result in the static pomerioKameru, which Skaler
 * checks for both canvas components. The flag must therefore be set before a canvas is enabled;
 * otherwise that canvas keeps its settings until it is enabled again.
 */
#include "core/FixIphoneXCamera.h"

#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/physics/Camera.h"
#include "engine/ui/CanvasScaler.h"

namespace {
const bool kReset = engine::ProcessState::Register([] {
  FixIphoneXCamera::pomerioKameru = false;
  FixIphoneXCamera::width = FixIphoneXCamera::height = 0;
});

// The canvas scaler that scales with the screen, while the camera is letterboxed.
engine::CanvasScaler* Skaler(engine::GameObject& objekat) {
  auto* skaler = objekat.GetComponent<engine::CanvasScaler>();
  if (!skaler || !FixIphoneXCamera::pomerioKameru ||
      skaler->uiScaleMode != engine::CanvasScaler::ScaleMode::ScaleWithScreenSize)
    return nullptr;
  return skaler;
}
}  // namespace

void FixIphoneXCamera::Awake() {
  // The key is removed even when enableFix is off, and written again below only if this camera is
  // letterboxed.
  Kljuc::pomerioKameru.Delete();
  if (!enableFix) return;
  float aspect;
  if (pomerioKameru) {
    aspect = static_cast<float>(width) / static_cast<float>(height);
  } else {
    width = engine::Screen::width();
    height = engine::Screen::height();
    aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1;
  }
  engine::Log::Debug("windowaspect: " + std::to_string(aspect) + " width : " + std::to_string(width) +
                     " height : " + std::to_string(height));
  // 1080 by 1920 gives 0.5625 and keeps the full viewport. 1080 by 2400 gives 0.45, so s is 0.8
  // and the band starts at 0.1, leaving equal margins above and below.
  if (aspect > 0.55f) return;
  float s = aspect / 0.5625f;
  pomerioKameru = true;
  Kljuc::pomerioKameru.Set("asdasd");
  engine::Log::Debug("letterbox");
  if (auto* kamera = gameObject().GetComponent<engine::Camera>()) kamera->rect = {0, (1 - s) / 2, 1, s};
}

void FixIphoneXCanvas::OnEnable() {
  auto* skaler = Skaler(gameObject());
  if (!skaler) return;
  float visina = skaler->referenceResolution.y;
  // A reference at least twice as tall as wide is left alone. Otherwise 800 by 1280 becomes 720 by
  // 1280; the height stays, so enabling again gives the same result.
  if (visina >= 2 * skaler->referenceResolution.x) return;
  skaler->referenceResolution = {visina * 0.5625f, visina};
  skaler->matchWidthOrHeight = 0;
}

void FixIphoneXCanvasDrawLines::OnEnable() {
  if (auto* skaler = Skaler(gameObject())) skaler->matchWidthOrHeight = 0.617f;
}

ENGINE_CLASS(FixIphoneXCamera, engine::Component)
    .Field(ENGINE_FIELD(FixIphoneXCamera, enableFix))
    .Static("pomerioKameru", &FixIphoneXCamera::pomerioKameru);
ENGINE_CLASS(FixIphoneXCanvas, engine::Component);
ENGINE_CLASS(FixIphoneXCanvasDrawLines, engine::Component);
