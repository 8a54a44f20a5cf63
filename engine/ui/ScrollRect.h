#pragma once
// A scroll view: the pointer drags its content rectangle inside the
// viewport (or its own rectangle); let go, it glides on with inertia and
// slows by the deceleration rate, and an elastic view springs back past
// its ends. The position is also read and set as fractions: 0 shows the
// left or bottom end, 1 the right or top end.
#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;  // the share of the speed kept per second
  float scrollSensitivity = 1;
  UiEvent<Vector2> onValueChanged;  // with the normalised position

  // Content speed in canvas units per second.
  Vector2 velocity;

  Vector2 normalizedPosition();
  void setNormalizedPosition(Vector2 p);
  float horizontalNormalizedPosition();
  void setHorizontalNormalizedPosition(float v) { SetNormalized(0, v); }
  float verticalNormalizedPosition();
  void setVerticalNormalizedPosition(float v) { SetNormalized(1, v); }

  void StopMovement() { velocity = {}; }
  bool isDragging() const { return dragging_; }

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  struct Box {
    Vector2 min, max;
    Vector2 size() const { return max - min; }
    bool operator==(const Box&) const = default;
  };
  RectTransform* viewRect() const;
  void UpdateBounds();
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetContentPosition(Vector2 p);
  void SetNormalized(int axis, float v);
  float Normalized(int axis);

  Box view_, content_;
  Box prevView_, prevContent_;
  Vector2 prevPosition_;
  Vector2 pointerStart_, contentStart_;
  bool dragging_ = false;
};

}  // namespace engine
