/*
 * Moves a content rectangle behind a view by dragging, gliding, springing back or setting a
 * fraction. Limits are checked in the view's local space: UpdateBounds refreshes both boxes,
 * CalculateOffset gives the correction a move needs, and SetContentPosition applies the move. A
 * drag starts from the positions stored in OnBeginDrag; LateUpdate measures its speed, carries on
 * the motion after release and reports changes.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_CLASS(ScrollRect, Component)
    .Field(ENGINE_FIELD(ScrollRect, content))
    .Field(ENGINE_FIELD(ScrollRect, viewport))
    .Field(ENGINE_FIELD(ScrollRect, horizontal))
    .Field(ENGINE_FIELD(ScrollRect, vertical))
    .Field(ENGINE_FIELD(ScrollRect, movementType))
    .Field(ENGINE_FIELD(ScrollRect, elasticity))
    .Field(ENGINE_FIELD(ScrollRect, inertia))
    .Field(ENGINE_FIELD(ScrollRect, decelerationRate))
    .Field(ENGINE_FIELD(ScrollRect, scrollSensitivity))
    .Field(ENGINE_FIELD(ScrollRect, onValueChanged))
    .Method(ENGINE_METHOD(ScrollRect, StopMovement));

namespace {

float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far the content may show past its end for a pull of over: it grows ever more slowly and
// stays below viewSize. A pull of 100 in a view of 200 gives (1 - 1 / 1.275) * 200, about 43.
float RubberDelta(float over, float viewSize) {
  if (viewSize <= 0) return 0;
  return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

// One step of a critically damped spring; speed is read and written back, so the caller must keep
// it between frames. e approximates exp(-x), which holds the step stable at long frame times.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (speed + omega * change) * dt;
  speed = (speed - omega * temp) * e;
  float out = target + (change + temp) * e;
  // Crossing the target ends the motion there instead of swinging back.
  if ((target - current > 0) == (out > target)) {
    out = target;
    speed = 0;
  }
  return out;
}

}  // namespace

RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* v = viewport.get()) return v;
  return GetComponent<RectTransform>();
}

void ScrollRect::UpdateBounds() {
  RectTransform* view = viewRect();
  RectTransform* c = content.get();
  if (!view) return;
  Rect vr = view->rect();
  view_ = {{vr.xMin(), vr.yMin()}, {vr.xMax(), vr.yMax()}};
  if (!c) {
    content_ = view_;
    return;
  }
  // Starts inside out, so the first corner replaces both ends.
  Box b{{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
        {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};
  for (Vector3 w : c->GetWorldCorners()) {
    // Going through world space takes in the content's own scale and rotation; the result is the
    // upright box around the four corners.
    Vector3 l = view->transform().InverseTransformPoint(w);
    b.min = {std::min(b.min.x, l.x), std::min(b.min.y, l.y)};
    b.max = {std::max(b.max.x, l.x), std::max(b.max.y, l.y)};
  }
  // Content smaller than the view counts as view-sized, placed by its pivot.
  Vector2 pv = c->pivot();
  for (int a = 0; a < 2; ++a) {
    float excess = At(view_.size(), a) - At(b.size(), a);
    if (excess > 0) {
      // Content from 120 to 200 in a view from 0 to 200 with pivot 1 has an excess of 120: the
      // centre moves from 160 to 100 and the box becomes 0 to 200, its top kept in place.
      float centre = (At(b.min, a) + At(b.max, a)) / 2 - excess * (At(pv, a) - 0.5f);
      float half = At(view_.size(), a) / 2;
      At(b.min, a) = centre - half;
      At(b.max, a) = centre + half;
    }
  }
  content_ = b;
}

// Returns what must be added to a move of delta so that no gap opens between the content's ends
// and the view's. With the view at 0 to 200 and content at 0 to 500, a move of 30 to the right
// gives -30. UpdateBounds makes the content box at least view-sized, so only one end per axis can
// need correcting.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 off;
  if (movementType == MovementType::Unrestricted) return off;
  Vector2 mn = content_.min, mx = content_.max;
  if (horizontal) {
    mn.x += delta.x;
    mx.x += delta.x;
    if (mn.x > view_.min.x) off.x = view_.min.x - mn.x;
    else if (mx.x < view_.max.x) off.x = view_.max.x - mx.x;
  }
  if (vertical) {
    mn.y += delta.y;
    mx.y += delta.y;
    if (mx.y < view_.max.y) off.y = view_.max.y - mx.y;
    else if (mn.y > view_.min.y) off.y = view_.min.y - mn.y;
  }
  return off;
}

void ScrollRect::SetContentPosition(Vector2 p) {
  RectTransform* c = content.get();
  if (!c) return;
  Vector2 cur = c->anchoredPosition();
  if (!horizontal) p.x = cur.x;
  if (!vertical) p.y = cur.y;
  if (p == cur) return;
  c->setAnchoredPosition(p);
  // Callers go on to read the boxes, so they must match the new position.
  UpdateBounds();
}

float ScrollRect::Normalized(int axis) {
  UpdateBounds();
  float cs = At(content_.size(), axis), vs = At(view_.size(), axis);
  // With nothing hidden there is no range to divide by, so the answer is just one end or the
  // other.
  if (cs <= vs + 0.001f) return At(view_.min, axis) > At(content_.min, axis) ? 1.0f : 0.0f;
  // A view at 0 to 200 over content at -150 to 350 gives 150 / 300 = 0.5.
  return (At(view_.min, axis) - At(content_.min, axis)) / (cs - vs);
}

float ScrollRect::horizontalNormalizedPosition() { return Normalized(0); }
float ScrollRect::verticalNormalizedPosition() { return Normalized(1); }
Vector2 ScrollRect::normalizedPosition() { return {Normalized(0), Normalized(1)}; }

void ScrollRect::setNormalizedPosition(Vector2 p) {
  SetNormalized(0, p.x);
  SetNormalized(1, p.y);
}

void ScrollRect::SetNormalized(int axis, float v) {
  RectTransform* c = content.get();
  if (!c || !std::isfinite(v)) return;
  UpdateBounds();
  float hidden = At(content_.size(), axis) - At(view_.size(), axis);
  float wantedMin = At(view_.min, axis) - v * hidden;
  float shift = wantedMin - At(content_.min, axis);
  // Writes the position directly, so an axis closed to dragging can still be set. The axis also
  // loses its speed, or a running glide would carry the content away from the place asked for.
  if (std::fabs(shift) > 0.01f) {
    Vector2 ap = c->anchoredPosition();
    At(ap, axis) += shift;
    c->setAnchoredPosition(ap);
    At(velocity, axis) = 0;
    UpdateBounds();
  }
}

void ScrollRect::OnEnable() {
  // Takes the present state as the baseline, so that enabling alone does not count as a change in
  // LateUpdate.
  UpdateBounds();
  prevView_ = view_;
  prevContent_ = content_;
  prevPosition_ = content ? content->anchoredPosition() : Vector2{};
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity = {};
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  RectTransform* view = viewRect();
  if (!content || !view) return;
  UpdateBounds();
  if (!view->ScreenPointToLocalPoint(e.position, pointerStart_)) return;
  contentStart_ = content->anchoredPosition();
  // Set only once both start points are known, since OnDrag relies on them.
  dragging_ = true;
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnDrag(PointerEventData& e) {
  RectTransform* view = viewRect();
  Vector2 cursor;
  if (!dragging_ || !content || !view || !view->ScreenPointToLocalPoint(e.position, cursor)) return;
  UpdateBounds();
  // Measured from the start of the drag rather than step by step, so the content stays with the
  // pointer and rounding does not add up.
  Vector2 pos = contentStart_ + (cursor - pointerStart_);
  Vector2 off = CalculateOffset(pos - content->anchoredPosition());
  pos += off;
  // pos now lies at the limit; an elastic view gives back part of the overshoot. For a pull 100
  // too far right in a view of 200, off.x is -100 and the content ends about 43 past the limit.
  if (movementType == MovementType::Elastic) {
    if (off.x != 0) pos.x -= RubberDelta(off.x, view_.size().x);
    if (off.y != 0) pos.y -= RubberDelta(off.y, view_.size().y);
  }
  SetContentPosition(pos);
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.get();
  if (!c) return;
  UpdateBounds();
  // Unscaled time keeps the view moving while game time is slowed or stopped.
  float dt = Time::unscaledDeltaTime();
  Vector2 off = CalculateOffset({});
  if (dt > 0 && !dragging_ && (off != Vector2{} || velocity != Vector2{})) {
    Vector2 ap = c->anchoredPosition();
    Vector2 pos = ap;
    for (int a = 0; a < 2; ++a) {
      if (movementType == MovementType::Elastic && At(off, a) != 0) {
        float speed = At(velocity, a);
        At(pos, a) = SmoothDamp(At(ap, a), At(ap, a) + At(off, a), speed, elasticity, dt);
        if (std::fabs(speed) < 1) speed = 0;
        At(velocity, a) = speed;
      } else if (inertia) {
        // The power makes the slowing independent of the frame rate: at 0.135 a speed of 1000
        // falls to about 367 after half a second, however many frames that took. Speeds below 1
        // are cut to zero so that the glide ends.
        At(velocity, a) *= std::pow(Clamp01(decelerationRate), dt);
        if (std::fabs(At(velocity, a)) < 1) At(velocity, a) = 0;
        At(pos, a) += At(velocity, a) * dt;
      } else {
        At(velocity, a) = 0;
      }
    }
    if (movementType == MovementType::Clamped) pos += CalculateOffset(pos - ap);
    SetContentPosition(pos);
  }
  Vector2 now = c->anchoredPosition();
  // Blends in the newest speed, a fifth of it at 0.02 s per frame, so one uneven frame does not
  // decide the glide after release. It needs prevPosition_ from the last frame, so it must come
  // before the update below.
  if (dragging_ && inertia && dt > 0) {
    Vector2 v = (now - prevPosition_) / dt;
    velocity = velocity + (v - velocity) * Clamp01(dt * 10);
  }
  // A resized view or content counts as a change too. The baseline is stored before the call, so a
  // move made by a listener is noticed in the next frame.
  if (view_ != prevView_ || content_ != prevContent_ || now != prevPosition_) {
    prevView_ = view_;
    prevContent_ = content_;
    prevPosition_ = now;
    onValueChanged.Invoke(normalizedPosition());
  }
}

}  // namespace engine
