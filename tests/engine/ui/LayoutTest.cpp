/*
 * Checks where interface rectangles land: anchors, pivots and offsets inside a parent, canvas
 * scaling against the screen or a camera's viewport, and the cells of a grid. The tests build
 * objects with the UiTest helpers, set the global Screen size and compare sizes and corners with
 * worked-out numbers. After a change to the screen, scaler or grid, most call
 * Canvas::ForceUpdateCanvases so that the layout is current before it is read. The held-canvas
 * test leaves that call out, since it checks when placement happens without it.
 */
#include <cmath>

#include "UiFixture.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/physics/Camera.h"

namespace uitest {
namespace {

void ExpectNear(Vector2 got, Vector2 want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 1e-3) << what;
  EXPECT_NEAR(got.y, want.y, 1e-3) << what;
}

Vector2 XY(Vector3 v) { return {v.x, v.y}; }

using RectTransformLayout = UiTest;

TEST_F(RectTransformLayout, AnchorsAndPivotPlaceTheRectangleInItsParent) {
  // A 400 x 300 screen canvas at scale 1: world units are screen pixels.
  GameObject* canvas = MakeCanvas("Canvas");
  // sizeDelta is added to the span between the anchors. For "stretched with insets" that is 400 -
  // 40 by 300 - 60, so 360 x 240; the pivot sits at (200 - 10, 150 - 10), which puts the corners
  // at (10, 20) and (370, 260).
  struct Case {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
    Vector2 size, bottomLeft, topRight;
  } cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {10, 20}, {100, 50}, {160, 145}, {260, 195}},
      {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {50, 40}, {-5, -5}, {50, 40}, {345, 255}, {395, 295}},
      {"bottom-left pivot", {0, 0}, {0, 0}, {0, 0}, {80, 60}, {0, 0}, {80, 60}, {0, 0}, {80, 60}},
      {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -60}, {-10, -10}, {360, 240}, {10, 20}, {370, 260}},
      {"stretched across the top", {0, 1}, {1, 1}, {0.5f, 1}, {-20, 30}, {0, 0}, {380, 30}, {10, 270}, {390, 300}},
  };
  for (const Case& c : cases) {
    RectTransform* r = MakeRect(c.name, canvas, c.anchorMin, c.anchorMax, c.pivot, c.sizeDelta, c.anchored);
    // Corners run from the bottom-left by way of the top-left: 0 is bottom-left, 1 top-left, 2
    // top-right.
    auto w = r->GetWorldCorners();
    ExpectNear(r->size(), c.size, c.name);
    ExpectNear(XY(w[0]), c.bottomLeft, c.name);
    ExpectNear(XY(w[2]), c.topRight, c.name);
    // rect() is measured from the pivot, so a centred 100 x 50 rectangle starts at (-50, -25).
    ExpectNear({r->rect().x, r->rect().y}, {-c.pivot.x * c.size.x, -c.pivot.y * c.size.y}, c.name);
  }

  // Offsets are the corners relative to the anchors, and set the size.
  RectTransform* insets = canvas->transform().Find("stretched with insets")->gameObject().GetComponent<RectTransform>();
  ExpectNear(insets->offsetMin(), {10, 20}, "offsetMin");
  ExpectNear(insets->offsetMax(), {-30, -40}, "offsetMax");
  // The right edge moves to 400 - 100 = 300 while the left stays at 10, which leaves a width of
  // 290.
  insets->setOffsetMax({-100, -40});
  ExpectNear(insets->size(), {290, 240}, "size after offsetMax");
  ExpectNear(XY(insets->GetWorldCorners()[0]), {10, 20}, "bottom-left stays");
}

TEST_F(RectTransformLayout, TransformAndAnchoredPositionStayInStep) {
  GameObject* canvas = MakeCanvas("Canvas");
  RectTransform* panel = MakeRect("Panel", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  RectTransform* badge = MakeRect("Badge", &panel->gameObject(), {1, 1}, {1, 1}, {1, 1}, {20, 20}, {-4, -4});

  // Code that moves the Transform moves the anchored position.
  badge->transform().setLocalPosition({150, 100, 3});
  // The local position counts from the panel's centre pivot, and the badge's anchor, the top-right
  // corner, lies at (200, 150) from there: 150 - 200 and 100 - 150 give -50 each.
  ExpectNear(badge->anchoredPosition(), {-50, -50}, "after a Transform move");
  EXPECT_FLOAT_EQ(badge->anchoredPosition3D().z, 3);

  // A parent that grows carries the anchored child with its corner.
  badge->setAnchoredPosition({-4, -4});
  Screen::Set(600, 500);
  Canvas::ForceUpdateCanvases();
  ExpectNear(XY(badge->GetWorldCorners()[2]), {596, 496}, "after the screen grew");
  ExpectNear(badge->anchoredPosition(), {-4, -4}, "anchored position kept");

  // Screen points map into the rectangle's own space.
  Vector2 local;
  // Local points count from the badge's pivot, its top-right corner, now at (596, 496) on the
  // screen. The badge covers x 576 to 596, so 590 is inside and 570 is not.
  ASSERT_TRUE(badge->ScreenPointToLocalPoint({586, 486}, local));
  ExpectNear(local, {-10, -10}, "local point");
  EXPECT_TRUE(badge->ContainsScreenPoint({590, 490}));
  EXPECT_FALSE(badge->ContainsScreenPoint({570, 490}));
}

TEST_F(RectTransformLayout, AHeldCanvasIsPlacedOnceAndFollowsTheScreenAgainWhenLetGo) {
  GameObject* canvas = MakeCanvas("Canvas");
  RectTransform* panel = MakeRect("Panel", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  Screen::Set(600, 500);
  {
    // Constructing the hold places the canvas for the current screen, with no forced update. Until
    // the end of this block, sizes stay at that placement even though the screen changes.
    Canvas::Placed hold(*canvas->GetComponent<Canvas>());
    ExpectNear(panel->size(), {600, 500}, "placed when held");
    Screen::Set(800, 700);
    ExpectNear(panel->size(), {600, 500}, "kept while held");
  }
  ExpectNear(panel->size(), {800, 700}, "let go");
  ExpectNear(XY(panel->GetWorldCorners()[2]), {800, 700}, "corner let go");
}

TEST_F(RectTransformLayout, ScalerFollowsTheScreenAgainstItsReference) {
  GameObject* canvas = MakeCanvas("Canvas");
  auto* scaler = canvas->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {1080, 1920};
  // A match of 0 takes the width ratio and 1 the height ratio. Between them the ratios blend as
  // powers, not as a plain average: 2160 x 1920 gives ratios 2 and 1, and at 0.5 the factor is
  // sqrt(2), not 1.5.
  struct Case {
    int w, h;
    float match, factor;
  } cases[] = {
      {540, 960, 0, 0.5f},
      {1080, 2340, 0, 1.0f},
      {1080, 2340, 1, 2340.0f / 1920},
      {1080, 2340, 0.5f, std::sqrt(2340.0f / 1920)},
      {2160, 1920, 0.5f, std::sqrt(2.0f)},
  };
  for (const Case& c : cases) {
    Screen::Set(c.w, c.h);
    scaler->matchWidthOrHeight = c.match;
    Canvas::ForceUpdateCanvases();
    float f = canvas->GetComponent<Canvas>()->scaleFactor;
    EXPECT_NEAR(f, c.factor, 1e-4) << c.w << "x" << c.h << " match " << c.match;
    // The canvas is the screen in canvas units.
    Vector2 s = canvas->GetComponent<RectTransform>()->size();
    EXPECT_NEAR(s.x * f, c.w, 1e-2);
    EXPECT_NEAR(s.y * f, c.h, 1e-2);
  }

  scaler->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
  scaler->scaleFactor = 2;
  Screen::Set(400, 300);
  Canvas::ForceUpdateCanvases();
  EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->scaleFactor, 2);
  // At scale 2 the offset of 50 becomes 100 pixels and the side of 10 becomes 20, so the box is
  // centred on (300, 150) and its corner is 10 pixels back.
  RectTransform* box = MakeBox("Box", canvas, {10, 10}, {50, 0});
  ExpectNear(XY(box->GetWorldCorners()[0]), {290, 140}, "a box at scale 2");
}

TEST_F(RectTransformLayout, CameraCanvasFillsItsCamerasViewport) {
  // A letterboxed camera: the middle half of a 400 x 300 screen.
  GameObject* eye = GameObject::Create("HudCamera");
  auto* cam = eye->AddComponent<Camera>();
  cam->orthographic = true;
  // In pixels the viewport is 400 x 150, starting at y 75, hence the screen corners (0, 75) and
  // (400, 225) below.
  cam->rect = {0, 0.25f, 1, 0.5f};
  GameObject* canvas = MakeCanvas("Canvas");
  auto* c = canvas->GetComponent<Canvas>();
  c->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
  c->worldCamera = Ref<Camera>(cam);
  auto* scaler = canvas->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {200, 100};
  RectTransform* full = MakeRect("Full", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  Canvas::ForceUpdateCanvases();

  EXPECT_FLOAT_EQ(c->scaleFactor, 2);  // 400 wide against 200
  std::array<Vector2, 4> s;
  ASSERT_TRUE(full->GetScreenCorners(s));
  ExpectNear(s[0], {0, 75}, "bottom-left on the screen");
  ExpectNear(s[2], {400, 225}, "top-right on the screen");
  // The canvas sits on the camera's plane and fills its view.
  auto w = full->GetWorldCorners();
  Vector3 viewTop = cam->ViewportToWorldPoint({1, 1, c->planeDistance});
  EXPECT_NEAR(w[2].x, viewTop.x, 1e-3);
  EXPECT_NEAR(w[2].y, viewTop.y, 1e-3);
  EXPECT_NEAR(w[2].z, viewTop.z, 1e-3);
}

using GridLayout = UiTest;

TEST_F(GridLayout, FixedColumnsPlaceActiveChildrenAndSkipInactiveOnes) {
  GameObject* canvas = MakeCanvas("Canvas");
  RectTransform* holder = MakeRect("Grid", canvas, {0, 1}, {0, 1}, {0, 1}, {300, 200}, {0, 0});
  auto* grid = holder->gameObject().AddComponent<GridLayoutGroup>();
  grid->cellSize = {100, 50};
  grid->spacing = {10, 5};
  grid->padding = {7, 0, 3, 0};
  grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 2;
  std::vector<RectTransform*> kids;
  // The odd size and position make it visible whether the grid has placed a child: it must
  // overwrite both on active children and leave the inactive one alone.
  for (int i = 0; i < 6; ++i) kids.push_back(MakeBox("Cell" + std::to_string(i), &holder->gameObject(), {1, 1}, {999, 999}));
  kids[2]->gameObject().SetActive(false);

  // Expected cell of each child, with -1 for the inactive one. It takes up no cell, so child 3
  // follows child 1 directly and five children fill three rows. From the lower right, child 5
  // comes last and lands in the top row's right column.
  struct Corner {
    GridLayoutGroup::Corner corner;
    int col[6], row[6];
  } corners[] = {
      {GridLayoutGroup::Corner::UpperLeft, {0, 1, -1, 0, 1, 0}, {0, 0, -1, 1, 1, 2}},
      {GridLayoutGroup::Corner::LowerRight, {1, 0, -1, 1, 0, 1}, {2, 2, -1, 1, 1, 0}},
  };
  for (const Corner& c : corners) {
    grid->startCorner = c.corner;
    Canvas::ForceUpdateCanvases();
    for (int i = 0; i < 6; ++i) {
      std::string what = "corner " + std::to_string(int(c.corner)) + " child " + std::to_string(i);
      if (c.col[i] < 0) {
        ExpectNear(kids[i]->anchoredPosition(), {999, 999}, what + " (inactive, untouched)");
        continue;
      }
      ExpectNear(kids[i]->size(), {100, 50}, what);
      // Cells hang from the holder's top-left corner (screen y 300).
      auto w = kids[i]->GetWorldCorners();
      // One step is cell plus spacing, 110 across and 55 down, after padding of 7 on the left and
      // 3 at the top. Column 1, row 1 has its top-left corner at (117, 242), whichever corner
      // filling starts from.
      ExpectNear(XY(w[1]), {7.0f + 110 * c.col[i], 300 - 3.0f - 55 * c.row[i]}, what);
    }
  }
}

}  // namespace
}  // namespace uitest
