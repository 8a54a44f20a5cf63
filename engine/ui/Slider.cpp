/*
 * Holds a number within two limits, places the fill and handle to match, and turns pointer
 * positions into values. Code and pointer both end in Set, which clamps, updates the visuals and
 * then tells the listeners.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_CLASS(Slider, Component)
    .Field(ENGINE_FIELD(Slider, minValue))
    .Field(ENGINE_FIELD(Slider, maxValue))
    .Field(ENGINE_FIELD(Slider, wholeNumbers))
    .Field(ENGINE_UNDERSCORE_FIELD(Slider, value))
    .Field(ENGINE_FIELD(Slider, interactable))
    .Field(ENGINE_FIELD(Slider, fillRect))
    .Field(ENGINE_FIELD(Slider, handleRect))
    .Field(ENGINE_FIELD(Slider, onValueChanged))
    .Method("SetValue", &Slider::setValue);

float Slider::Clamped(float v) const {
  if (!std::isfinite(v)) v = minValue;
  // The limits may be given in either order.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = Clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  return v;
}

float Slider::normalizedValue() const {
  if (minValue == maxValue) return 0;
  return InverseLerp(minValue, maxValue, value());
}

void Slider::setNormalizedValue(float t) { setValue(LerpUnclamped(minValue, maxValue, Clamp01(t))); }

void Slider::Set(float v, bool notify) {
  float before = value_;
  value_ = Clamped(v);
  // Runs even when the value is unchanged, since the limits may have moved, and before the
  // listeners, so they find the visuals up to date.
  UpdateVisuals();
  if (notify && value_ != before) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
  float t = normalizedValue();
  if (RectTransform* f = fillRect.get()) {
    f->setAnchorMin({0, f->anchorMin().y});
    // Only the horizontal anchors follow: a value of 3 between 0 and 10 stretches the fill from 0
    // to 0.3 of its parent.
    f->setAnchorMax({t, f->anchorMax().y});
  }
  if (RectTransform* h = handleRect.get()) {
    h->setAnchorMin({t, h->anchorMin().y});
    h->setAnchorMax({t, h->anchorMax().y});
  }
}

void Slider::FromPointer(PointerEventData& e) {
  if (!interactable) return;
  // The track is the area the handle (or the fill) moves in.
  RectTransform* track = nullptr;
  // The handle itself moves with the value, so the pointer is measured against its parent.
  if (RectTransform* h = handleRect.get()) track = h->parentRect();
  if (!track)
    if (RectTransform* f = fillRect.get()) track = f->parentRect();
  if (!track) track = GetComponent<RectTransform>();
  Vector2 local;
  if (!track || !track->ScreenPointToLocalPoint(e.position, local)) return;
  Rect r = track->rect();
  if (r.width <= 0) return;
  // On a track from -100 to 100, a press at -50 gives 0.25; presses beyond the ends are clamped to
  // 0 or 1.
  setNormalizedValue((local.x - r.xMin()) / r.width);
}

}  // namespace engine
