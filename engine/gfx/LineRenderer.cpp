/*
 * Holds a line's points, limits their number, and gives their world positions and the box around
 * them. Both ways of changing the count keep it within 0..kMaxPositions, and the registered
 * "positions" field goes through SetPositions, so loaded data obeys the same cap. The box is built
 * from WorldPositions and so follows useWorldSpace as well.
 */
#include "engine/gfx/LineRenderer.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Transform.h"
#include "engine/gfx/PropertyField.h"

namespace engine {

void LineRenderer::setPositionCount(int n) {
  if (n < 0) {
    Log::Error("LineRenderer: position count " + std::to_string(n) + " refused");
    return;
  }
  positions_.resize(std::min(n, kMaxPositions));
}

void LineRenderer::SetPosition(int index, Vector3 p) {
  if (index < 0 || index >= positionCount()) {
    Log::Error("LineRenderer: SetPosition " + std::to_string(index) + " outside 0.." +
               std::to_string(positionCount() - 1));
    return;
  }
  positions_[index] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) {
    Log::Error("LineRenderer: GetPosition " + std::to_string(index) + " outside 0.." +
               std::to_string(positionCount() - 1));
    return {};
  }
  return positions_[index];
}

void LineRenderer::SetPositions(std::vector<Vector3> points) {
  // Points past the cap are cut from the end without an error line.
  if (points.size() > static_cast<size_t>(kMaxPositions)) points.resize(kMaxPositions);
  positions_ = std::move(points);
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
  if (useWorldSpace) return positions_;
  std::vector<Vector3> out;
  out.reserve(positions_.size());
  const Matrix4x4& m = transform().localToWorldMatrix();
  for (auto& p : positions_) out.push_back(m.MultiplyPoint3x4(p));
  return out;
}

Bounds LineRenderer::bounds() const {
  auto pts = WorldPositions();
  if (pts.empty()) return Renderer::bounds();
  // Starts on the first point, so the box takes in nothing but the line; this is why an empty line
  // has to leave earlier.
  Bounds b(pts[0], Vector3{});
  for (auto& p : pts) b.Encapsulate(p);
  // Half of the wider end is added on all three axes, whichever way the line runs: widths 1 and 3
  // move each face out by 1.5.
  float w = std::max(startWidth, endWidth) * 0.5f;
  b.extents += Vector3(w, w, w);
  return b;
}

namespace {
// The initialiser registers the class and its fields while the program's statics are set up; the
// bool only gives it a place to run.
const bool kFields = [] {
  auto& info = ClassBuilder<LineRenderer>("LineRenderer")
                   .Base<Renderer>()
                   .Field(ENGINE_FIELD(LineRenderer, startWidth))
                   .Field(ENGINE_FIELD(LineRenderer, endWidth))
                   .Field(ENGINE_FIELD(LineRenderer, startColor))
                   .Field(ENGINE_FIELD(LineRenderer, endColor))
                   .Field(ENGINE_FIELD(LineRenderer, useWorldSpace))
                   .info();
  PropertyField<LineRenderer, std::vector<Vector3>>(
      info, "positions", [](const LineRenderer& l) { return l.positions(); },
      [](LineRenderer& l, std::vector<Vector3> p) { l.SetPositions(std::move(p)); });
  return true;
}();
}  // namespace

}  // namespace engine
