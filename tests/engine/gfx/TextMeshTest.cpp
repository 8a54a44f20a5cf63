/*
 * Measures TextMesh labels: their size in units, the rectangle their anchor places, how they
 * shrink to a box and how text splits into lines. Expected sizes come from the font's own width,
 * from the same label before a change or from a second label set up alike, so they do not depend
 * on the exact measures of a font. The labels are created directly, without a scene.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/gfx/TextMesh.h"
#include "engine/text/Font.h"

namespace {
using namespace engine;

// Uses the game's own fonts (the default assets folder).
TEST(TextMeshes, SizeFollowsTheFontAndCharacterSizeAndTheAnchorPlacesIt) {
  auto* t = GameObject::Create("Label")->AddComponent<TextMesh>();
  // The sizes below are measured with this font, so a missing one ends the test here and not at a
  // null pointer.
  ASSERT_TRUE(t->font()) << "Fonts/Standard";
  t->text = "Mjau mjau";
  t->fontSize = 20;
  Vector2 one = t->LocalSize();
  // The font measures in pixels; dividing by kPixelsPerUnit gives units. characterSize still has
  // its default here, which leaves the width as it is.
  EXPECT_NEAR(one.x, t->font()->TextWidth("Mjau mjau", 20) / TextMesh::kPixelsPerUnit, 1e-4f);
  t->characterSize = 2;
  EXPECT_NEAR(t->LocalSize().x, one.x * 2, 1e-4f);

  struct Case {
    TextAnchor anchor;
    float x, y;  // the rectangle's lower-left corner in units of its size
  } cases[] = {{TextAnchor::UpperLeft, 0, -1},
               {TextAnchor::MiddleCenter, -0.5f, -0.5f},
               {TextAnchor::LowerRight, -1, 0}};
  // Taken again because characterSize has changed since the first measurement. With y pointing up,
  // UpperLeft puts the lower-left corner one full height below the origin, and MiddleCenter puts
  // it half a width left and half a height down.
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

TEST(TextMeshes, ATextLargerThanItsBoxIsDrawnSmallerInProportion) {
  auto* t = GameObject::Create("Title")->AddComponent<TextMesh>();
  t->text = "Decorate the living room";
  t->fontSize = 20;
  t->anchor = TextAnchor::MiddleCenter;
  // Taken while no box is set, so the limits and results in the table can be given as fractions of
  // it.
  const Vector2 natural = t->LocalSize();
  const float upp = t->unitsPerPixel();
  struct Case {
    const char* name;
    // A limit of 0 means no limit on that axis. With both set, the tighter one decides: half the
    // width and a quarter of the height give 0.25 on both axes. A roomy box leaves the scale at 1
    // and does not enlarge the text.
    float maxWidth, maxHeight, scale;
  } cases[] = {{"no box", 0, 0, 1},
               {"a box it fits", natural.x * 2, natural.y * 2, 1},
               {"half as wide", natural.x / 2, 0, 0.5f},
               {"a quarter as tall", natural.x / 2, natural.y / 4, 0.25f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    t->maxWidth = c.maxWidth;
    t->maxHeight = c.maxHeight;
    EXPECT_NEAR(t->fitScale(), c.scale, 1e-4f);
    EXPECT_NEAR(t->unitsPerPixel(), upp * c.scale, 1e-6f);
    EXPECT_NEAR(t->LocalSize().x, natural.x * c.scale, 1e-3f);
    EXPECT_NEAR(t->LocalSize().y, natural.y * c.scale, 1e-3f);
    // Still centred on its anchor, and its bounds are what is drawn.
    EXPECT_NEAR(t->LocalRect().center().x, 0, 1e-4f);
    EXPECT_NEAR(t->bounds().size().x, natural.x * c.scale, 1e-3f);
  }
}

// The size is kept between frames: every input it is measured from must
// bring a new one, the same as a fresh label with that input.
TEST(TextMeshes, AKeptSizeFollowsEveryChangeOfWhatItIsMeasuredFrom) {
  // The text has two lines, because line spacing needs a second line to act on.
  auto setUp = [](TextMesh& t) {
    t.text = "Mjau\nmjau mjau";
    t.fontSize = 20;
  };
  struct Case {
    const char* name;
    std::function<void(TextMesh&)> change;
  } cases[] = {
      {"text", [](TextMesh& t) { t.text = "Mjau mjau mjau mjau"; }},
      {"a line more", [](TextMesh& t) { t.text += "\n"; }},
      {"font", [](TextMesh& t) { t.fontName = "Fonts/Decorative"; }},
      {"font size", [](TextMesh& t) { t.fontSize = 31; }},
      {"character size", [](TextMesh& t) { t.characterSize = 3; }},
      {"line spacing", [](TextMesh& t) { t.lineSpacing = 2; }},
      {"box width", [](TextMesh& t) { t.maxWidth = 1; }},
      {"box height", [](TextMesh& t) { t.maxHeight = 1; }},
      {"anchor", [](TextMesh& t) { t.anchor = TextAnchor::LowerRight; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* kept = GameObject::Create("Kept")->AddComponent<TextMesh>();
    setUp(*kept);
    // This first measurement gives the label a size to keep. Without it the one after the change
    // would be the first, and an outdated size could not show up.
    const Rect before = kept->LocalRect();
    c.change(*kept);
    auto* fresh = GameObject::Create("Fresh")->AddComponent<TextMesh>();
    setUp(*fresh);
    c.change(*fresh);
    const Rect after = kept->LocalRect(), want = fresh->LocalRect();
    // At least one of the four numbers must differ. If the change had no effect on the rectangle,
    // an outdated one would pass the comparison with the fresh label.
    EXPECT_FALSE(after.x == before.x && after.y == before.y && after.width == before.width &&
                 after.height == before.height);
    // Compared exactly, since both labels reach these numbers from the same inputs by the same
    // calculation.
    EXPECT_EQ(after.x, want.x);
    EXPECT_EQ(after.y, want.y);
    EXPECT_EQ(after.width, want.width);
    EXPECT_EQ(after.height, want.height);
    EXPECT_EQ(kept->unitsPerPixel(), fresh->unitsPerPixel());
    EXPECT_EQ(kept->Lines(), fresh->Lines());
    Destroy(kept->gameObject());
    Destroy(fresh->gameObject());
  }
}

TEST(TextMeshes, LinesEndAtEveryLineBreak) {
  auto* t = GameObject::Create("Lines")->AddComponent<TextMesh>();
  using L = std::vector<std::string>;
  // Each break starts a new line, even an empty one: "a\n" gives "a" and "", and "\n" gives two
  // empty lines. Empty text is the exception and has no lines at all.
  struct Case {
    const char* text;
    L lines;
  } cases[] = {{"", {}},           {"Mjau", {"Mjau"}},         {"a\nb", {"a", "b"}},
               {"a\n", {"a", ""}}, {"\n", {"", ""}},           {"a\n\nb", {"a", "", "b"}}};
  for (const auto& c : cases) {
    t->text = c.text;
    EXPECT_EQ(t->Lines(), c.lines) << c.text;
  }
}

}  // namespace
