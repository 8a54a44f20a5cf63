/*
 * Stores a box as centre and half-size and works out its corners when asked; growing goes through
 * FromMinMax, which rebuilds the box from a lowest and a highest corner.
 */
#pragma once
// An axis-aligned box: centre and half-size.
#include "engine/base/Math.h"

namespace engine {

struct Bounds {
  Vector3 center;
  Vector3 extents;

  Bounds() = default;
  Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}
  static Bounds FromMinMax(Vector3 min, Vector3 max) { return Bounds((min + max) * 0.5f, max - min); }

  Vector3 size() const { return extents * 2.0f; }
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  bool Contains(Vector3 p) const {
    Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
  }
  void Encapsulate(Vector3 p) { *this = FromMinMax(Vector3::Min(min(), p), Vector3::Max(max(), p)); }
  void Encapsulate(const Bounds& b) {
    *this = FromMinMax(Vector3::Min(min(), b.min()), Vector3::Max(max(), b.max()));
  }
  // The world box around this local box carried by `m`.
  Bounds Transformed(const Matrix4x4& m) const {
    Vector3 lo = min(), hi = max();
    // Starts as a zero-size box on one corner and grows over the other seven. The bits of i pick
    // hi or lo for each axis: i = 5 takes hi.x, lo.y, hi.z. A rotation can make any corner the
    // outermost, so two would not do.
    Bounds r(m.MultiplyPoint3x4(lo), Vector3{});
    for (int i = 1; i < 8; ++i)
      r.Encapsulate(m.MultiplyPoint3x4({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z}));
    return r;
  }
  bool operator==(const Bounds&) const = default;
};

}  // namespace engine
