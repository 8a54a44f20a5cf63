#pragma once
// Pictures from the resource tree: assets/<path>.png, .jpg or .jpeg.
//
// A texture is loaded once per path and shared: every Load of the path
// answers the same instance, so a write into it (SetPixels, LoadImage) is
// seen by every user. Resources::UnloadUnusedAssets forgets the textures
// and sprites nobody else holds; the next load reads the file again.
//
// A missing or undecodable picture answers nullptr (with one warning per
// path). Holders that must still show something keep the requested path
// beside the pointer (a Material's texture slot does), so the renderer can
// draw a placeholder named after it.
//
// Scene files set texture and sprite fields by resource path:
//   "icon": "Avatar/Eyes/Default/3"    (null for none)
// A path with no picture behind it leaves the field null with a warning;
// the scene still loads.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/picture/Sprite.h"
#include "engine/picture/Texture2D.h"

namespace engine {

class TextureResources {
 public:
  // The shared texture of `path`, named after the last part of the path.
  static std::shared_ptr<Texture2D> Load(const std::string& path);
  // Finds and reads the header of the picture of `path` on the calling
  // thread (a scene loader's reader), so that its Load during the same
  // scene load opens nothing; the next unload pass forgets what no Load
  // took. A picture that fails here is left to Load, which warns.
  static void ReadAhead(const std::string& path);
  // A sprite of the whole texture, pivot in the centre, 100 pixels per
  // unit; shared per path like the texture it shows.
  static std::shared_ptr<Sprite> LoadSprite(const std::string& path);
  // Every picture under a resource folder (its subfolders too), in name
  // order, shared like single loads; one that cannot be read is left out.
  static std::vector<std::shared_ptr<Texture2D>> LoadAll(const std::string& folder);
  static std::vector<std::shared_ptr<Sprite>> LoadAllSprites(const std::string& folder);
  // Every loaded picture neither drawn nor read in the last `rounds`
  // rounds (Texture2D::NextRound) lets go of its pixels, which its file
  // gives again when next needed; answers how many did. Only between
  // frames, while nothing else reads pictures.
  static size_t ReleaseUnused(uint32_t rounds);
  // Whether a picture file exists under `path` (without decoding it).
  static bool Exists(const std::string& path);
  // The resource path a texture or sprite was loaded from, or empty.
  static std::string PathOf(const Texture2D* texture);
  static std::string PathOf(const Sprite* sprite);
  static const std::vector<std::string>& Extensions();
};

template <>
struct FieldCodec<std::shared_ptr<Texture2D>> {
  static bool Read(JsonIn v, std::shared_ptr<Texture2D>& out, LoadContext& ctx, std::string& err);
  static void ReadAhead(JsonIn v);
  static void Write(const std::shared_ptr<Texture2D>& t, JsonOut out);
  static void Copy(const std::shared_ptr<Texture2D>& s, std::shared_ptr<Texture2D>& d, const RefMap&) { d = s; }
};

template <>
struct FieldCodec<std::shared_ptr<Sprite>> {
  static bool Read(JsonIn v, std::shared_ptr<Sprite>& out, LoadContext& ctx, std::string& err);
  static void ReadAhead(JsonIn v) { FieldCodec<std::shared_ptr<Texture2D>>::ReadAhead(v); }
  static void Write(const std::shared_ptr<Sprite>& s, JsonOut out);
  static void Copy(const std::shared_ptr<Sprite>& s, std::shared_ptr<Sprite>& d, const RefMap&) { d = s; }
};

}  // namespace engine
