/*
 * Draws the graphics under a root canvas, in the order the component search returns them, as
 * quads, triangle fans and lines of text. For each graphic, Draw climbs from its object to the
 * root to learn whether it is shown and how far masks narrow the clip, then DrawGraphic draws its
 * enabled shadows and outlines and the graphic on top. Shapes are worked out in the rectangle's
 * local plane and reach world space only in Painter, or through the matrix given to TextPainter.
 * Every graphic starts from a fresh copy of the view's state, so a clip or texture never carries
 * over to the next.
 */
#include "engine/render/CanvasPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/picture/Sprite.h"
#include "engine/render/RenderView.h"
#include "engine/render/TextPainter.h"
#include "engine/text/Font.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

Color32 ToC32(Color c) { return Color32::From(c); }

// Points of a convex polygon in the rect's local plane, with their uv.
struct LocalPoint {
  Vector2 p;
  Vector2 uv;
};

// Keeps the part of `poly` where cross(dir, p - c) * side >= 0.
std::vector<LocalPoint> ClipHalf(const std::vector<LocalPoint>& poly, Vector2 c, Vector2 dir, float side) {
  std::vector<LocalPoint> out;
  size_t n = poly.size();
  auto d = [&](const LocalPoint& q) { return (dir.x * (q.p.y - c.y) - dir.y * (q.p.x - c.x)) * side; };
  for (size_t i = 0; i < n; ++i) {
    const LocalPoint& a = poly[i];
    const LocalPoint& b = poly[(i + 1) % n];
    float da = d(a), db = d(b);
    if (da >= 0) out.push_back(a);
    // The edge crosses the line, so da - db is not zero: da = 3 and db = -1 cut at t = 0.75. A
    // corner exactly on the line before one outside is added twice, which only gives the fan a
    // triangle without area.
    if ((da >= 0) != (db >= 0)) {
      float t = da / (da - db);
      out.push_back({a.p + (b.p - a.p) * t, a.uv + (b.uv - a.uv) * t});
    }
  }
  return out;
}

class Painter {
 public:
  Painter(const RenderView& v, const Matrix4x4& m, RasterState s) : v_(v), m_(m), s_(s) {}

  // Axis-aligned local rectangle with its uv rect.
  void Rectangle(Rect r, Rect uv, Color32 colour) const {
    // Written as a negated comparison so that NaN sizes are dropped along with zero and negative
    // ones.
    if (!(r.width > 0) || !(r.height > 0)) return;
    std::array<Vector3, 4> c = {W({r.x, r.y}), W({r.x, r.yMax()}), W({r.xMax(), r.yMax()}), W({r.xMax(), r.y})};
    v_.DrawQuad(s_, c, uv, colour);
  }

  void Polygon(const std::vector<LocalPoint>& poly, Color32 colour) const {
    if (poly.size() < 3) return;
    std::vector<ClipVertex> vs;
    std::vector<uint32_t> idx;
    for (const LocalPoint& q : poly) {
      ClipVertex c = v_.Clip(W(q.p));
      c.u = q.uv.x;
      c.v = q.uv.y;
      c.color = colour;
      vs.push_back(c);
    }
    // A fan around point 0, right only for convex shapes: four points give 0 1 2 and 0 2 3.
    for (uint32_t k = 1; k + 1 < vs.size(); ++k) idx.insert(idx.end(), {0, k, k + 1});
    v_.DrawTriangles(s_, vs, idx);
  }

  Vector3 W(Vector2 p) const { return m_.MultiplyPoint3x4({p.x, p.y, 0}); }
  const RasterState& state() const { return s_; }

 private:
  const RenderView& v_;
  Matrix4x4 m_;
  RasterState s_;
};

// The radial wedge from angle a0 (degrees) sweeping `sweep` (negative is
// clockwise) around `c`, cut out of the rect, in pieces of at most 90°.
void RadialFill(const Painter& p, Rect r, Rect uv, Vector2 c, float a0, float sweep, Color32 colour) {
  auto toUv = [&](Vector2 q) {
    return Vector2{uv.x + (q.x - r.x) / r.width * uv.width, uv.y + (q.y - r.y) / r.height * uv.height};
  };
  std::vector<LocalPoint> rect;
  for (Vector2 q : {Vector2{r.x, r.y}, Vector2{r.xMax(), r.y}, Vector2{r.xMax(), r.yMax()}, Vector2{r.x, r.yMax()}})
    rect.push_back({q, toUv(q)});
  float lo = std::min(a0, a0 + sweep), hi = std::max(a0, a0 + sweep);
  // Two half-plane cuts make a wedge only below 180°, hence the steps of 90. From 90 with sweep
  // -225 the pieces are -135 to -45, -45 to 45 and 45 to 90. The small tolerance stops rounding
  // from adding a sliver at the end.
  for (float a = lo; a < hi - 1e-4f; a += 90) {
    float b = std::min(a + 90, hi);
    Vector2 da{std::cos(a * kPi / 180), std::sin(a * kPi / 180)};
    Vector2 db{std::cos(b * kPi / 180), std::sin(b * kPi / 180)};
    auto piece = ClipHalf(ClipHalf(rect, c, da, 1), c, db, -1);
    p.Polygon(piece, colour);
  }
}

void DrawImage(const Painter& p, const Image& img, Rect r, Vector2 offset, Color32 colour) {
  r.x += offset.x;
  r.y += offset.y;
  const Sprite* sp = img.sprite.get();
  Rect uv = sp ? sp->uvRect() : Rect{0, 0, 1, 1};
  if (img.preserveAspect && sp && sp->rect.width > 0 && sp->rect.height > 0 && r.width > 0 && r.height > 0) {
    float want = sp->rect.width / sp->rect.height;
    // A square sprite in a 200x100 rect: 2 > 1, so the width becomes 100 and x moves by 50 to stay
    // centred.
    if (r.width / r.height > want) {
      float w = r.height * want;
      r.x += (r.width - w) / 2, r.width = w;
    } else {
      float h = r.width / want;
      r.y += (r.height - h) / 2, r.height = h;
    }
  }
  // Repeating works by uv running past 1, which needs a repeating texture filled entirely by the
  // sprite; any other tiled image falls through and is stretched as one quad.
  if (img.imageType == Image::Type::Tiled && sp && sp->texture && sp->texture->wrapMode() == WrapMode::Repeat &&
      uv.x == 0 && uv.y == 0 && uv.width == 1 && uv.height == 1 && sp->rect.width > 0 && sp->rect.height > 0) {
    float unit = 100.0f / sp->pixelsPerUnit;  // canvas units per sprite pixel
    // At 100 pixels per unit a 64 pixel sprite spans 64 canvas units, so a rect 256 wide repeats
    // it 4 times.
    p.Rectangle(r, {0, 0, r.width / (sp->rect.width * unit), r.height / (sp->rect.height * unit)}, colour);
    return;
  }
  if (img.imageType != Image::Type::Filled) {
    p.Rectangle(r, uv, colour);
    return;
  }
  float f = img.fillAmount();
  if (f <= 0) return;
  int origin = img.fillOrigin;
  switch (img.fillMethod) {
    case Image::FillMethod::Horizontal: {
      // The uv shrinks by the same share as the rect, so the picture is uncovered and not
      // squeezed.
      float w = r.width * f, uw = uv.width * f;
      if (origin == 1) p.Rectangle({r.xMax() - w, r.y, w, r.height}, {uv.x + uv.width - uw, uv.y, uw, uv.height}, colour);
      else p.Rectangle({r.x, r.y, w, r.height}, {uv.x, uv.y, uw, uv.height}, colour);
      return;
    }
    case Image::FillMethod::Vertical: {
      float h = r.height * f, vh = uv.height * f;
      if (origin == 1) p.Rectangle({r.x, r.yMax() - h, r.width, h}, {uv.x, uv.y + uv.height - vh, uv.width, vh}, colour);
      else p.Rectangle({r.x, r.y, r.width, h}, {uv.x, uv.y, uv.width, vh}, colour);
      return;
    }
    default: break;
  }
  if (f >= 1) {
    p.Rectangle(r, uv, colour);
    return;
  }
  float sign = img.fillClockwise ? -1.0f : 1.0f;
  Vector2 centre = r.center();
  float a0 = 0, total = 360;
  // Wraps any origin, negative ones included, into 0..3 for the tables below: -1 becomes 3.
  int o = ((origin % 4) + 4) % 4;
  if (img.fillMethod == Image::FillMethod::Radial360) {
    static const float kStart[4] = {-90, 0, 90, 180};  // bottom, right, top, left
    a0 = kStart[o];
  } else if (img.fillMethod == Image::FillMethod::Radial180) {
    static const float kInward[4] = {90, 0, -90, 180};  // from the bottom, left, top, right edge
    static const Vector2 kEdge[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
    centre = {r.x + r.width * kEdge[o].x, r.y + r.height * kEdge[o].y};
    // The sweep is centred on the inward direction, so it starts 90° before it. From the bottom
    // edge, clockwise, a0 is 180, and half full sweeps to 90, which covers the left half.
    a0 = kInward[o] - sign * 90;
    total = 180;
  } else {
    static const float kInward[4] = {45, -45, -135, 135};  // from the bl, tl, tr, br corner
    static const Vector2 kCorner[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    centre = {r.x + r.width * kCorner[o].x, r.y + r.height * kCorner[o].y};
    a0 = kInward[o] - sign * 45;
    total = 90;
  }
  RadialFill(p, r, uv, centre, a0, sign * total * f, colour);
}

void DrawText(const RenderView& v, const Painter& p, const Text& t, Vector2 offset, Color32 colour) {
  auto font = t.fontAsset();
  if (!font) return;
  TextLayout layout = t.Layout();
  LineMetrics lm = font->Line(layout.fontSize);
  Matrix4x4 plane = t.transform().localToWorldMatrix();
  for (const auto& line : layout.lines) {
    if (line.display.empty()) continue;
    Vector2 origin{line.x + offset.x, line.y + layout.lineHeight - lm.ascent + offset.y};
    TextPainter::DrawLine(v, p.state(), *font, Utf8::Encode(line.display), float(layout.fontSize), plane, origin,
                          colour);
  }
}

// Draws one graphic (with its effects first) at its place.
void DrawGraphic(const RenderView& v, Graphic& g, RasterState s) {
  auto* rt = g.rectTransform();
  if (!rt) return;
  auto* img = ComponentAs<Image>(&g);
  auto* text = ComponentAs<Text>(&g);
  if (!img && !text) return;
  if (img) s.texture = img->sprite && img->sprite->texture ? img->sprite->texture.get() : nullptr;
  Painter p(v, g.transform().localToWorldMatrix(), s);
  Rect r = rt->rect();
  // Offsets are in the graphic's local units, so an effect turns and scales with it. A colour
  // without alpha draws nothing.
  auto draw = [&](Vector2 offset, Color colour) {
    if (colour.a <= 0) return;
    if (img) DrawImage(p, *img, r, offset, ToC32(colour));
    else DrawText(v, p, *text, offset, ToC32(colour));
  };
  for (Shadow* fx : g.gameObject().GetComponents<Shadow>()) {
    if (!fx->enabled()) continue;
    Color c = fx->effectColor;
    if (fx->useGraphicAlpha) c.a *= g.color.a;
    Vector2 d = fx->effectDistance;
    if (ComponentAs<Outline>(fx)) {
      for (Vector2 o : {Vector2{d.x, d.y}, Vector2{d.x, -d.y}, Vector2{-d.x, d.y}, Vector2{-d.x, -d.y}}) draw(o, c);
    } else {
      draw(d, c);
    }
  }
  draw({0, 0}, g.color);
}

}  // namespace

void CanvasPainter::Draw(const RenderView& view, Canvas& root) {
  RasterState base = view.State();
  base.depthTest = view.depthDrawn;
  base.perspective = !view.orthographic;
  // Drawing reads rectangles and moves nothing.
  Canvas::Placed hold(root);
  for (Graphic* g : root.gameObject().GetComponentsInChildren<Graphic>()) {
    if (!g->enabled() || g->destroyed()) continue;
    RasterState s = base;
    bool shown = true;
    // Starts at the graphic's own object, so a disabled canvas there or on any parent up to the
    // root hides it.
    for (Transform* t = &g->transform(); t && shown; t = t->parent()) {
      GameObject& o = t->gameObject();
      if (auto* c = o.GetComponent<Canvas>(); c && !c->enabled()) shown = false;
      // A mask on the graphic's own object only decides whether the graphic is shown; clipping
      // comes from masks on its parents.
      if (t == &g->transform()) {
        if (auto* m = o.GetComponent<Mask>(); m && m->enabled() && !m->showMaskGraphic) shown = false;
      } else if ((o.GetComponent<Mask>() && o.GetComponent<Mask>()->enabled()) ||
                 (o.GetComponent<RectMask2D>() && o.GetComponent<RectMask2D>()->enabled())) {
        if (auto* mrt = o.GetComponent<RectTransform>()) {
          auto corners = mrt->GetWorldCorners();
          Rect box;
          // Both kinds of mask clip to a pixel box around their corners, never to the shape of the
          // image.
          if (view.ScreenBox(corners, box)) s.clip = RenderView::Intersect(*s.clip, RenderView::PixelBox(box));
        }
      }
      // Checked after this object's own masks, so those on the root still count and those above it
      // do not.
      if (o.GetComponent<Canvas>() == &root) break;
    }
    if (!shown || (s.clip && (s.clip->width <= 0 || s.clip->height <= 0))) continue;
    DrawGraphic(view, *g, s);
  }
}

}  // namespace engine
