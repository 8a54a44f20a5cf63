#pragma once
// Base of the components that place their children's rectangles. The
// canvases run SetLayout before input and drawing; code that needs the
// positions at once calls it (or Canvas::ForceUpdateCanvases).
#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/gfx/TextMesh.h"  // TextAnchor, shared with 3D texts

namespace engine {

class RectTransform;

struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
  bool operator==(const RectOffset&) const = default;
};

// Written as [left, right, top, bottom].
template <>
struct FieldCodec<RectOffset> {
  static bool Read(JsonIn v, RectOffset& out, LoadContext&, std::string& err);
  static void Write(const RectOffset& o, JsonOut out);
  static void Copy(const RectOffset& s, RectOffset& d, const RefMap&) { d = s; }
};

class LayoutGroup : public Component {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  virtual void SetLayout() = 0;

 protected:
  // Places `child` along one axis of this rectangle: `pos` from the left
  // (axis 0) or from the top (axis 1), `size` wide or tall.
  static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
  // Offset of content `required` long along `axis` inside the padding,
  // by the child alignment.
  float StartOffset(int axis, float required) const;
};

}  // namespace engine
