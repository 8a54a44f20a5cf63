#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/gfx/TextMesh.h"
#include "engine/text/Font.h"

namespace {
using namespace engine;

// Uses the game's own fonts (the default assets folder).
TEST(TextMeshes, SizeFollowsTheFontAndCharacterSizeAndTheAnchorPlacesIt) {
  auto* t = GameObject::Create("Label")->AddComponent<TextMesh>();
  ASSERT_TRUE(t->font()) << "Fonts/Standard";
  t->text = "Mjau mjau";
  t->fontSize = 20;
  Vector2 one = t->LocalSize();
  EXPECT_NEAR(one.x, t->font()->TextWidth("Mjau mjau", 20) / TextMesh::kPixelsPerUnit, 1e-4f);
  t->characterSize = 2;
  EXPECT_NEAR(t->LocalSize().x, one.x * 2, 1e-4f);

  struct Case {
    TextAnchor anchor;
    float x, y;  // the rectangle's lower-left corner in units of its size
  } cases[] = {{TextAnchor::UpperLeft, 0, -1},
               {TextAnchor::MiddleCenter, -0.5f, -0.5f},
               {TextAnchor::LowerRight, -1, 0}};
  Vector2 s = t->LocalSize();
  for (auto& c : cases) {
    t->anchor = c.anchor;
    Rect r = t->LocalRect();
    EXPECT_NEAR(r.x, c.x * s.x, 1e-4f) << int(c.anchor);
    EXPECT_NEAR(r.y, c.y * s.y, 1e-4f) << int(c.anchor);
  }

  // A second line adds a line height scaled by the spacing.
  t->text = "Mjau\nmjau";
  float twoLines = t->LocalSize().y;
  t->lineSpacing = 2;
  EXPECT_GT(t->LocalSize().y, twoLines);
}

}  // namespace
