/*
 * Holds a sprite together with the resource path it was asked for, works out its world box and
 * registers its scene fields. The "sprite" field is registered by hand because a path whose
 * picture is missing must survive loading, saving and copying. SetSpriteFromResource keeps that
 * path, while setSprite clears it.
 */
#include "engine/gfx/SpriteRenderer.h"

#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Json.h"
#include "engine/core/Transform.h"
#include "engine/gfx/PropertyField.h"
#include "engine/gfx/TextureResources.h"

namespace engine {

void SpriteRenderer::setSprite(std::shared_ptr<Sprite> s) {
  sprite_ = std::move(s);
  spritePath_.clear();
}

bool SpriteRenderer::SetSpriteFromResource(const std::string& path) {
  sprite_ = TextureResources::LoadSprite(path);
  // Stored whether or not the load succeeded; a false return still leaves the new path and no
  // sprite.
  spritePath_ = path;
  return sprite_ != nullptr;
}

Bounds SpriteRenderer::bounds() const {
  Bounds local;
  // Tiled mode needs no sprite: a size of 4 by 2 gives a box from (-2, -1) to (2, 1).
  if (drawMode == SpriteDrawMode::Tiled) {
    local = Bounds({}, Vector3(size.x, size.y, 0));
  } else if (sprite_) {
    Vector2 s = sprite_->size();
    // The pivot is a fraction of the sprite's size, and the box is shifted to put it at the
    // origin: a 2 by 1 sprite with pivot (0.5, 0) spans (-1, 0) to (1, 1).
    Vector3 lo{-sprite_->pivot.x * s.x, -sprite_->pivot.y * s.y, 0};
    local = Bounds::FromMinMax(lo, lo + Vector3(s.x, s.y, 0));
  } else {
    return Renderer::bounds();
  }
  return local.Transformed(transform().localToWorldMatrix());
}

namespace {
const bool kFields = [] {
  auto& info = ClassBuilder<SpriteRenderer>("SpriteRenderer")
                   .Base<Renderer>()
                   .Field(ENGINE_FIELD(SpriteRenderer, color))
                   .Field(ENGINE_FIELD(SpriteRenderer, flipX))
                   .Field(ENGINE_FIELD(SpriteRenderer, flipY))
                   .Field(ENGINE_FIELD(SpriteRenderer, drawMode))
                   .Field(ENGINE_FIELD(SpriteRenderer, size))
                   .info();
  // The path is kept even when the picture is missing.
  FieldInfo f;
  f.name = "sprite";
  f.type = &FieldTypeName<std::shared_ptr<Sprite>>;
  f.set = [](void* o, JsonIn in, LoadContext& ctx, std::string& err) {
    const Json& v = AsJson(in);
    auto& r = *static_cast<SpriteRenderer*>(o);
    // Strings bypass the codec, which would drop the path of a missing picture. A missing picture
    // only warns, so the rest of the scene still loads.
    if (v.is_string()) {
      if (!r.SetSpriteFromResource(v.get<std::string>()))
        Log::Warning(ctx.file + ": no picture \"" + v.get<std::string>() + "\" for a sprite");
      return true;
    }
    std::shared_ptr<Sprite> s;
    if (!FieldCodec<std::shared_ptr<Sprite>>::Read(v, s, ctx, err)) return false;
    r.setSprite(std::move(s));
    return true;
  };
  f.get = [](const void* o, JsonOut to) {
    Json& out = AsJson(to);
    auto& r = *static_cast<const SpriteRenderer*>(o);
    // Writes the remembered path back when nothing was loaded, so saving does not turn a missing
    // picture into null.
    if (!r.sprite() && !r.spritePath().empty()) out = r.spritePath();
    else FieldCodec<std::shared_ptr<Sprite>>::Write(r.sprite(), out);
  };
  f.copy = [](const void* s, void* d, const RefMap&) {
    auto& src = *static_cast<const SpriteRenderer*>(s);
    auto& dst = *static_cast<SpriteRenderer*>(d);
    std::string path = src.spritePath();
    dst.setSprite(src.sprite());
    // Comes after setSprite, which clears the path. The load is tried again for the copy, and the
    // path stays with it even if that fails.
    if (!path.empty() && !src.sprite()) dst.SetSpriteFromResource(path);
  };
  f.readAhead = ReadAheadOf<std::shared_ptr<Sprite>>();
  info.fields.push_back(std::move(f));
  return true;
}();
}  // namespace

}  // namespace engine
