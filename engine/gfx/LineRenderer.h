#pragma once
// A polyline through its positions, its width and colour running from the
// start values at the first point to the end values at the last.
// Positions are world points when useWorldSpace is set, else points of the
// object's space.
#include <vector>

#include "engine/base/Math.h"
#include "engine/gfx/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
 public:
  static constexpr int kMaxPositions = 100000;

  float startWidth = 1;
  float endWidth = 1;
  Color startColor = Color::white();
  Color endColor = Color::white();
  bool useWorldSpace = true;

  int positionCount() const { return static_cast<int>(positions_.size()); }
  // Keeps the first points; new ones start at the origin. Negative counts
  // are refused with an error line; counts above kMaxPositions are capped.
  void setPositionCount(int n);
  // An index outside 0..positionCount-1 is refused with an error line
  // (reads answer the origin).
  void SetPosition(int index, Vector3 p);
  Vector3 GetPosition(int index) const;
  // Replaces every point (the count becomes the list's size).
  void SetPositions(std::vector<Vector3> points);
  const std::vector<Vector3>& positions() const { return positions_; }

  // Width at a fraction 0..1 along the points; colour likewise.
  float WidthAt(float t) const { return startWidth + (endWidth - startWidth) * Clamp01(t); }
  Color ColorAt(float t) const { return Color::Lerp(startColor, endColor, t); }
  // The points in world space.
  std::vector<Vector3> WorldPositions() const;

  Bounds bounds() const override;

 private:
  std::vector<Vector3> positions_;
};

}  // namespace engine
