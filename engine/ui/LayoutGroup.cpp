/*
 * Gives layout groups their shared arithmetic: where aligned content starts inside the padding,
 * and how a child's rectangle is pinned at a distance from the left or top edge. Also reads and
 * writes the padding as a four-number array.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_CLASS(LayoutGroup, Component)
    .Field(ENGINE_FIELD(LayoutGroup, padding))
    .Field(ENGINE_FIELD(LayoutGroup, childAlignment));

bool FieldCodec<RectOffset>::Read(JsonIn in, RectOffset& out, LoadContext&, std::string& err) {
  const Json& v = AsJson(in);
  // The output is assigned only after every check has passed, so a bad value leaves it untouched.
  if (!v.is_array() || v.size() != 4) { err = "expected [left, right, top, bottom]"; return false; }
  for (auto& x : v)
    if (!x.is_number_integer()) { err = "padding is whole numbers"; return false; }
  out = {v[0].get<int>(), v[1].get<int>(), v[2].get<int>(), v[3].get<int>()};
  return true;
}

void FieldCodec<RectOffset>::Write(const RectOffset& o, JsonOut out) {
  AsJson(out) = Json::array({o.left, o.right, o.top, o.bottom});
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
  Vector2 amin = child.anchorMin(), amax = child.anchorMax(), sd = child.sizeDelta();
  Vector2 ap = child.anchoredPosition();
  Vector2 pv = child.pivot();
  if (axis == 0) {
    // Both anchors go to the left edge, so sizeDelta is the width itself. The position refers to
    // the pivot: pos 20, size 100 and pivot 0.5 give 70. The vertical case measures down from the
    // top, giving -70.
    amin.x = amax.x = 0;
    sd.x = size;
    ap.x = pos + size * pv.x;
  } else {
    amin.y = amax.y = 1;
    sd.y = size;
    ap.y = -pos - size * (1 - pv.y);
  }
  // Anchors go in before the position, because setAnchoredPosition places the child relative to
  // them.
  child.anchorMin_ = amin;
  child.anchorMax_ = amax;
  child.setSizeDelta(sd);
  child.setAnchoredPosition(ap);
}

float LayoutGroup::StartOffset(int axis, float required) const {
  auto* rt = GetComponent<RectTransform>();
  Vector2 s = rt ? rt->size() : Vector2{};
  float available = axis == 0 ? s.x - padding.horizontal() : s.y - padding.vertical();
  int a = static_cast<int>(childAlignment);
  // The remainder by 3 picks the column and the quotient the row, as 0, 0.5 or 1 of the spare
  // room: value 4 is the centre on both axes. Content larger than the room gives a negative shift.
  float fraction = axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
  return (axis == 0 ? padding.left : padding.top) + (available - required) * fraction;
}

}  // namespace engine
