#pragma once
// Base of what an interface draws (texts, images): a colour and whether
// pointer events stop at it. A raycast target takes pointer events inside
// its rectangle, clipped by any Mask or RectMask2D above it.
#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
 public:
  Color color{1, 1, 1, 1};
  bool raycastTarget = true;

  RectTransform* rectTransform() const;
  // The root canvas that shows it (null when none).
  Canvas* canvas() const;
  // Whether a screen point falls on it (rectangle and clipping; not
  // whether it is a raycast target or shown).
  virtual bool Raycast(Vector2 screenPoint) const;
};

// Clips the pointer events (and the drawing) of everything below it to its
// rectangle.
class Mask : public Component {
 public:
  bool showMaskGraphic = true;
};

class RectMask2D : public Component {};

}  // namespace engine
