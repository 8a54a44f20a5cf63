#pragma once
// The rectangle of an interface object, laid out inside its parent's
// rectangle (or, at the top, the canvas's): anchors are fractions of the
// parent rectangle, the pivot a fraction of this one, and the anchored
// position the pivot's offset from the anchor point. The object's Transform
// local position is kept in step both ways: code that moves the Transform
// moves the anchored position, and a parent that changes size moves its
// anchored children.
//
// A scene file without "anchoredPosition" gives it by the object's
// position, and without either it sits on its anchors.
#include <array>

#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };

  Vector2 anchorMin() const { return anchorMin_; }
  void setAnchorMin(Vector2 v) { Sync(); anchorMin_ = v; Sync(); }
  Vector2 anchorMax() const { return anchorMax_; }
  void setAnchorMax(Vector2 v) { Sync(); anchorMax_ = v; Sync(); }
  Vector2 pivot() const { return pivot_; }
  void setPivot(Vector2 v) { Sync(); pivot_ = v; Sync(); }
  Vector2 sizeDelta() const { return sizeDelta_; }
  void setSizeDelta(Vector2 v) { sizeDelta_ = v; }

  Vector2 anchoredPosition();
  void setAnchoredPosition(Vector2 p);
  Vector3 anchoredPosition3D();
  void setAnchoredPosition3D(Vector3 p);

  // Lower-left and upper-right corners relative to the anchors.
  Vector2 offsetMin();
  void setOffsetMin(Vector2 v);
  Vector2 offsetMax();
  void setOffsetMax(Vector2 v);

  // The rectangle in its own local space (the pivot at the origin).
  Rect rect() const;
  Vector2 size() const;
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // Corners in order bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> GetLocalCorners() const;
  std::array<Vector3, 4> GetWorldCorners();
  // Screen pixels (origin bottom-left) through the canvas's mapping; false
  // when the object is under no canvas that is shown on the screen.
  bool GetScreenCorners(std::array<Vector2, 4>& out);
  bool ContainsScreenPoint(Vector2 screenPoint);
  // A screen point in this rectangle's local space (the rect() space).
  bool ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& local);

  RectTransform* parentRect() const;
  // The root canvas this object is shown by (null when none).
  Canvas* rootCanvas() const;

  // Brings the Transform and the anchored position into step; reads call
  // it themselves, the canvases call it for everything before input and
  // drawing.
  void Sync();

  void Awake() override { Sync(); }

  // Registered fields (public for the class registry).
  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 anchoredPosition_{kUnset, kUnset};
  Vector2 sizeDelta_{100, 100};
  Vector2 pivot_{0.5f, 0.5f};

 private:
  static constexpr float kUnset = 3.0e38f;
  Vector2 anchorReference() const;
  void WriteLocal(Vector2 xy);
  bool synced_ = false;
  Vector2 written_{};
};

}  // namespace engine
