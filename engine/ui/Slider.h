#pragma once
// A value between a minimum and a maximum (whole numbers if asked), set by
// code or by the pointer pressing or dragging along the slider from left
// to right. The fill rectangle's right anchor and the handle's anchors
// follow the value.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

class Slider : public Component, public IPointerDownHandler, public IInitializePotentialDragHandler, public IDragHandler {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  bool interactable = true;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  UiEvent<float> onValueChanged;

  float value() const { return Clamped(value_); }
  // Clamps (and rounds) the value; tells the listeners when it changed.
  void setValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float normalizedValue() const;
  void setNormalizedValue(float t);

  void OnPointerDown(PointerEventData& e) override { FromPointer(e); }
  void OnInitializePotentialDrag(PointerEventData&) override {}
  void OnDrag(PointerEventData& e) override { FromPointer(e); }
  void OnEnable() override { Set(value_, false); }

  float value_ = 0;  // registered field

 private:
  float Clamped(float v) const;
  void Set(float v, bool notify);
  void UpdateVisuals();
  void FromPointer(PointerEventData& e);
};

}  // namespace engine
