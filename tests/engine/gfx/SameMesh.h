/*
 * Compares two meshes part by part with gtest expectations, so one call reports each part that
 * differs and ends early only where the submesh or blend shape counts disagree.
 */
#pragma once
// Whether two meshes show the same: every vertex part, submesh, blend
// shape and the bounds.
#include <gtest/gtest.h>

#include "engine/gfx/Mesh.h"

namespace gfxtest {

inline void ExpectSameMesh(const engine::Mesh& a, const engine::Mesh& b) {
  EXPECT_EQ(a.name, b.name);
  EXPECT_EQ(a.vertices, b.vertices);
  EXPECT_EQ(a.normals, b.normals);
  EXPECT_EQ(a.uv, b.uv);
  EXPECT_EQ(a.colors, b.colors);
  // Both loops index b by a's count, so unequal counts must stop here. ASSERT returns from this
  // function only; the calling test goes on.
  ASSERT_EQ(a.subMeshCount(), b.subMeshCount());
  for (int s = 0; s < a.subMeshCount(); ++s) EXPECT_EQ(a.GetTriangles(s), b.GetTriangles(s)) << s;
  ASSERT_EQ(a.blendShapeCount(), b.blendShapeCount());
  for (int i = 0; i < a.blendShapeCount(); ++i) {
    EXPECT_EQ(a.blendShapes[i].name, b.blendShapes[i].name);
    EXPECT_EQ(a.blendShapes[i].deltaVertices, b.blendShapes[i].deltaVertices) << i;
    EXPECT_EQ(a.blendShapes[i].deltaNormals, b.blendShapes[i].deltaNormals) << i;
  }
  EXPECT_EQ(a.bounds().min(), b.bounds().min());
  EXPECT_EQ(a.bounds().max(), b.bounds().max());
}

}  // namespace gfxtest
