// Meshes cut by the clip planes, drawn straight into a target.
#include <gtest/gtest.h>

#include <vector>

#include "engine/picture/RenderTarget.h"
#include "engine/render/RenderView.h"

namespace {

using namespace engine;

const Color32 kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

ClipVertex At(float x, float y, float z, Color32 c) {
  ClipVertex v;
  v.clip = {x, y, z, 1};
  v.color = c;
  return v;
}

TEST(RenderViewTriangles, TrianglesCutIntoMoreCornersLeaveRoomForTheOnesAfterThem) {
  // Each red triangle has a corner before the near plane and is cut into
  // a quad (two triangles); the blue ones after them are whole. Before, the
  // kept indices ran past their buffer once a cut triangle had added more
  // than it took.
  auto target = RenderTarget::Create(16, 16);
  target->Clear(kBlack);
  RenderView v = RenderView::ForPixels(*target);
  RasterState s = v.State();
  s.blend = BlendMode::Opaque;
  std::vector<ClipVertex> vs;
  std::vector<uint32_t> idx;
  auto add = [&](ClipVertex a, ClipVertex b, ClipVertex c) {
    for (const ClipVertex& k : {a, b, c}) {
      idx.push_back(uint32_t(vs.size()));
      vs.push_back(k);
    }
  };
  for (int k = 0; k < 2; ++k) {
    const float y = k == 0 ? -1 : 0;  // bottom half, then top half, left side
    add(At(-1, y, -3, kRed), At(0, y, 0, kRed), At(-1, y + 1, 0, kRed));
  }
  for (int k = 0; k < 4; ++k) {
    const float y = -1 + 0.5f * float(k);  // right side, in four strips
    add(At(0.25f, y, 0, kBlue), At(1, y, 0, kBlue), At(1, y + 0.5f, 0, kBlue));
  }
  v.DrawTriangles(s, vs, idx);
  // What is left of each red triangle, and each blue one, shows.
  EXPECT_EQ(target->GetPixel(4, 2), kRed);
  EXPECT_EQ(target->GetPixel(4, 10), kRed);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(target->GetPixel(15, 4 * k + 1), kBlue) << "strip " << k;
  EXPECT_EQ(target->GetPixel(0, 15), kBlack);
}

}  // namespace
