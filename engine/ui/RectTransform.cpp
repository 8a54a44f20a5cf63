/*
 * Works out a rectangle's size and position from its parent's rectangle and its own anchors, and
 * maps screen points into it. Sizes are computed on demand up the parent chain, while positions
 * are kept in two places: anchoredPosition_ here and the local position in the Transform. Sync
 * reconciles the two, using written_ to tell its own last write from a move made elsewhere. Code
 * that needs current positions must sync first, as the getters and GetWorldCorners do.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

ENGINE_CLASS(RectTransform, Component)
    .Field(ENGINE_UNDERSCORE_FIELD(RectTransform, anchorMin))
    .Field(ENGINE_UNDERSCORE_FIELD(RectTransform, anchorMax))
    .Field(ENGINE_UNDERSCORE_FIELD(RectTransform, anchoredPosition))
    .Field(ENGINE_UNDERSCORE_FIELD(RectTransform, sizeDelta))
    .Field(ENGINE_UNDERSCORE_FIELD(RectTransform, pivot));

RectTransform* RectTransform::parentRect() const {
  Transform* p = transform().parent();
  return p ? p->gameObject().GetComponent<RectTransform>() : nullptr;
}

// The walk goes on to the top and keeps the last canvas found, so nested canvases give way to the
// outermost one.
Canvas* RectTransform::rootCanvas() const {
  Canvas* found = nullptr;
  for (Transform* t = &transform(); t; t = t->parent())
    if (auto* c = t->gameObject().GetComponent<Canvas>()) found = c;
  return found;
}

// The share of the parent between the anchors plus sizeDelta: a parent 400 wide, anchors 0.25 and
// 0.75 and a sizeDelta of -20 give 180.
Vector2 RectTransform::size() const {
  if (RectTransform* p = parentRect()) {
    Vector2 ps = p->size();
    return {ps.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x, ps.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
  }
  // A top rectangle: a screen canvas sizes it to the screen.
  if (auto* c = gameObject().GetComponent<Canvas>()) const_cast<Canvas*>(c)->RefreshRoot();
  return sizeDelta_;
}

Rect RectTransform::rect() const {
  Vector2 s = size();
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float s) {
  int i = static_cast<int>(axis);
  Vector2 ps = parentRect() ? parentRect()->size() : Vector2{};
  // The inverse of size(): for a width of 180 over an anchor span of 200, sizeDelta becomes -20.
  // Without a parent rectangle the span is 0.
  float span = i == 0 ? ps.x * (anchorMax_.x - anchorMin_.x) : ps.y * (anchorMax_.y - anchorMin_.y);
  (i == 0 ? sizeDelta_.x : sizeDelta_.y) = s - span;
}

// The point anchoredPosition is measured from, in the parent's local space: the pivot's fraction
// of the way between the anchors. For a parent 400 wide with pivot 0.5, anchors 0 and 1 and an own
// pivot of 0.5, x is -200 + 0.5 * 400 = 0.
Vector2 RectTransform::anchorReference() const {
  RectTransform* p = parentRect();
  if (!p) return {};
  Rect pr = p->rect();
  Vector2 a{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
            anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
  return {pr.x + a.x * pr.width, pr.y + a.y * pr.height};
}

void RectTransform::WriteLocal(Vector2 xy) {
  Vector3 l = transform().localPosition();
  // Depth is kept, and the transform is left alone when nothing would change.
  if (l.x != xy.x || l.y != xy.y) transform().setLocalPosition({xy.x, xy.y, l.z});
  written_ = xy;
}

void RectTransform::Sync() {
  if (!parentRect()) {
    // A top rectangle has no anchors to follow: its position is its own
    // (or the canvas's placement).
    if (auto* c = gameObject().GetComponent<Canvas>()) c->RefreshRoot();
    Vector3 l = transform().localPosition();
    anchoredPosition_ = {l.x, l.y};
    written_ = anchoredPosition_;
    synced_ = true;
    return;
  }
  Vector2 ref = anchorReference();
  Vector3 l = transform().localPosition();
  Vector2 local{l.x, l.y};
  // Before the first sync written_ holds nothing to compare with, so no move can be detected yet.
  bool movedOutside = synced_ && (local.x != written_.x || local.y != written_.y);
  if (!synced_ && anchoredPosition_.x == kUnset) {
    // Not given: a scene position places it, otherwise it sits on its anchors.
    anchoredPosition_ = local.x != 0 || local.y != 0 ? local - ref : Vector2{};
    WriteLocal(ref + anchoredPosition_);
  } else if (movedOutside) {
    // A move made through the transform wins, and the anchored position is recomputed to match it.
    anchoredPosition_ = local - ref;
    written_ = local;
  } else {
    // Written again even when the anchored position is unchanged, since the parent's size or the
    // anchors may have shifted the reference point.
    WriteLocal(ref + anchoredPosition_);
  }
  synced_ = true;
}

Vector2 RectTransform::anchoredPosition() {
  Sync();
  return anchoredPosition_;
}

void RectTransform::setAnchoredPosition(Vector2 p) {
  // Takes in any pending outside move first. Otherwise the second Sync would see that move and
  // replace the new value with it.
  Sync();
  anchoredPosition_ = p;
  Sync();
}

Vector3 RectTransform::anchoredPosition3D() {
  Vector2 p = anchoredPosition();
  return {p.x, p.y, transform().localPosition().z};
}

void RectTransform::setAnchoredPosition3D(Vector3 p) {
  setAnchoredPosition({p.x, p.y});
  Vector3 l = transform().localPosition();
  transform().setLocalPosition({l.x, l.y, p.z});
}

Vector2 RectTransform::offsetMin() {
  Vector2 ap = anchoredPosition();
  return {ap.x - sizeDelta_.x * pivot_.x, ap.y - sizeDelta_.y * pivot_.y};
}

Vector2 RectTransform::offsetMax() {
  Vector2 ap = anchoredPosition();
  return {ap.x + sizeDelta_.x * (1 - pivot_.x), ap.y + sizeDelta_.y * (1 - pivot_.y)};
}

void RectTransform::setOffsetMin(Vector2 v) {
  // Moves the bottom-left corner and leaves the top-right one in place: with width 100 and pivot
  // 0.5, moving the left edge by 10 makes the width 90 and shifts the position by 5, so the right
  // edge stays at 5 + 45 = 50.
  Vector2 d = v - offsetMin();
  sizeDelta_ -= d;
  setAnchoredPosition(anchoredPosition_ + Vector2{d.x * (1 - pivot_.x), d.y * (1 - pivot_.y)});
}

void RectTransform::setOffsetMax(Vector2 v) {
  Vector2 d = v - offsetMax();
  sizeDelta_ += d;
  setAnchoredPosition(anchoredPosition_ + Vector2{d.x * pivot_.x, d.y * pivot_.y});
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  Rect r = rect();
  // Bottom left, top left, top right, bottom right. ScreenPointToLocalPoint depends on this order
  // when it picks its edges.
  return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0},
          Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() {
  // TransformPoint goes through the ancestors' transforms too, so their positions must be up to
  // date as well as this one's.
  for (RectTransform* r = this; r; r = r->parentRect()) r->Sync();
  auto c = GetLocalCorners();
  for (auto& p : c) p = transform().TransformPoint(p);
  return c;
}

bool RectTransform::GetScreenCorners(std::array<Vector2, 4>& out) {
  Canvas* canvas = rootCanvas();
  if (!canvas) return false;
  auto w = GetWorldCorners();
  // One corner that cannot be projected fails the whole call, and out may then be partly filled.
  for (int i = 0; i < 4; ++i)
    if (!canvas->WorldToScreen(w[i], out[i])) return false;
  return true;
}

bool RectTransform::ScreenPointToLocalPoint(Vector2 screen, Vector2& local) {
  std::array<Vector2, 4> c;
  if (!GetScreenCorners(c)) return false;
  // The rectangle on the screen is a parallelogram spanned from the
  // bottom-left corner by its bottom and left edges.
  Vector2 o = c[0], ex = c[3] - c[0], ey = c[1] - c[0];
  float det = ex.x * ey.y - ex.y * ey.x;
  // A rectangle with no area on the screen, flat or seen edge-on, has no inverse mapping and so
  // contains no point.
  if (std::fabs(det) < 1e-9f) return false;
  Vector2 d = screen - o;
  // Solves d = u * ex + v * ey. With ex = (200, 0), ey = (0, 100) and d = (50, 25), det is 20000
  // and both u and v are 0.25, a quarter of the way along each edge.
  float u = (d.x * ey.y - d.y * ey.x) / det;
  float v = (ex.x * d.y - ex.y * d.x) / det;
  Rect r = rect();
  local = {r.x + u * r.width, r.y + v * r.height};
  return true;
}

// Tested in local space, so rotated and scaled rectangles work too. Points exactly on an edge
// count as inside.
bool RectTransform::ContainsScreenPoint(Vector2 screen) {
  Vector2 l;
  if (!ScreenPointToLocalPoint(screen, l)) return false;
  Rect r = rect();
  return l.x >= r.xMin() && l.x <= r.xMax() && l.y >= r.yMin() && l.y <= r.yMax();
}

}  // namespace engine
