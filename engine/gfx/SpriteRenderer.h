#pragma once
// A sprite drawn in the x-y plane of its object, tinted by `color`.
#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "engine/gfx/Renderer.h"
#include "engine/picture/Sprite.h"

namespace engine {

enum class SpriteDrawMode { Simple = 0, Tiled = 1 };

class SpriteRenderer : public Renderer {
 public:
  Color color = Color::white();
  bool flipX = false;
  bool flipY = false;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  Vector2 size{1, 1};  // tiled: the area in world units the sprite repeats over

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void setSprite(std::shared_ptr<Sprite> s);
  // Loads the sprite of a picture path; when there is none the renderer
  // has no sprite but remembers the path, for a placeholder.
  bool SetSpriteFromResource(const std::string& path);
  // The path last asked for by SetSpriteFromResource or a scene file
  // (empty after setSprite).
  const std::string& spritePath() const { return spritePath_; }

  // Simple: the sprite's rect around its pivot; tiled: `size` around the
  // centre. Carried into the world by the transform.
  Bounds bounds() const override;

 private:
  std::shared_ptr<Sprite> sprite_;
  std::string spritePath_;
};

}  // namespace engine
