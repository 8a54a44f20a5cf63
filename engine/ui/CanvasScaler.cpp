/*
 * Works out a scale factor from a pixel size and writes it into the root canvas on the same
 * object. Canvas::RefreshRoot calls Apply before it sizes the canvas, so an enabled scaler
 * overwrites a scaleFactor set there by hand.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

ENGINE_CLASS(CanvasScaler, Component)
    .Field(ENGINE_FIELD(CanvasScaler, uiScaleMode))
    .Field(ENGINE_FIELD(CanvasScaler, scaleFactor))
    .Field(ENGINE_FIELD(CanvasScaler, referenceResolution))
    .Field(ENGINE_FIELD(CanvasScaler, screenMatchMode))
    .Field(ENGINE_FIELD(CanvasScaler, matchWidthOrHeight))
    .Field(ENGINE_FIELD(CanvasScaler, referencePixelsPerUnit));

float CanvasScaler::FactorFor(Vector2 screen) const {
  if (uiScaleMode != ScaleMode::ScaleWithScreenSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
  Vector2 ref = referenceResolution;
  // An empty screen or reference gives 1, which also keeps zero out of the divisions and
  // logarithms below.
  if (ref.x <= 0 || ref.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
  float wx = screen.x / ref.x, wy = screen.y / ref.y;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand: return std::min(wx, wy);
    case ScreenMatchMode::Shrink: return std::max(wx, wy);
    case ScreenMatchMode::MatchWidthOrHeight: break;
  }
  float m = Clamp01(matchWidthOrHeight);
  // A 1600 x 600 screen against 800 x 600 has logs 1 and 0; at m 0.5 the factor is 2 to the 0.5,
  // about 1.41.
  return std::pow(2.0f, LerpUnclamped(std::log2(wx), std::log2(wy), m));
}

void CanvasScaler::Apply() {
  auto* canvas = GetComponent<Canvas>();
  if (!canvas || !canvas->isRootCanvas() || canvas->renderMode == Canvas::RenderMode::WorldSpace) return;
  // A camera canvas fits its camera's viewport, which may be letterboxed.
  Rect px = canvas->pixelRect();
  canvas->scaleFactor = FactorFor({px.width, px.height});
}

}  // namespace engine
