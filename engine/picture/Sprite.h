#pragma once
// A region of a texture shown as a 2D picture: the rect in texture pixels
// (y up from the bottom row), the pivot as a fraction of the rect, and how
// many texture pixels make one world unit.
#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "engine/picture/Texture2D.h"

namespace engine {

struct Sprite {
  std::shared_ptr<Texture2D> texture;
  Rect rect;
  Vector2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100.0f;
  std::string name;

  // The whole texture, pivot in the centre; named after the texture.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, float pixelsPerUnit = 100.0f) {
    auto s = std::make_shared<Sprite>();
    if (texture) {
      s->rect = {0, 0, float(texture->width()), float(texture->height())};
      s->name = texture->name();
    }
    s->texture = std::move(texture);
    s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
    return s;
  }
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                        float pixelsPerUnit = 100.0f) {
    auto s = Create(std::move(texture), pixelsPerUnit);
    s->rect = rect;
    s->pivot = pivot;
    return s;
  }

  // Size in world units.
  Vector2 size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
  // The rect as normalised texture coordinates (x, y, width, height).
  Rect uvRect() const {
    if (!texture || texture->width() == 0 || texture->height() == 0) return {0, 0, 1, 1};
    float w = float(texture->width()), h = float(texture->height());
    return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
  }
};

}  // namespace engine
