#pragma once
// How a renderer paints its surface: a shader name (informational, the
// renderer picks its look from it: "Unlit/Transparent", "Particles/Additive",
// "Sprites/Default"...), a render queue and named properties: textures
// (with their own scale and offset), floats, colours and vectors.
// "_MainTex" and "_Color" are the main texture and colour.
//
// Materials are shared by pointer: a material loaded from the resources is
// one instance for every user, and a change to it shows on every renderer
// that uses it. Renderer::material() gives one renderer its own copy.
//
// Material files, assets/<path>.json ("Materials/Room"), every key optional:
//   {"shader": "Unlit/Transparent",
//    "renderQueue": 3000,
//    "color": [1, 1, 1, 1],
//    "mainTexture": "MenjanjeSoba/ZidoviDnevna/Default/3",
//    "mainTextureScale": [7, 6], "mainTextureOffset": [0, 0],
//    "textures": {"_AlphaTest": "Path/Of/Mask"  or  {"path": "...", "scale": [x, y], "offset": [x, y]}},
//    "floats": {"RepeatX": 7, "RepeatY": 6},
//    "colors": {"_TintColor": [0.5, 0.4, 0.3, 0]},
//    "vectors": {"_Wind": [1, 0, 0, 0]}}
// A texture path with no picture keeps its path (and a null texture), so
// the renderer can show a placeholder. Unknown keys are errors.
//
// Scene files set a material field by path ("material": "Materials/Room"),
// by an inline object of the same form (a material of its own), or null.
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/NameMap.h"
#include "engine/core/ChangeStamp.h"
#include "engine/core/FieldCodec.h"

namespace engine {

class Texture2D;

struct TextureProperty {
  std::shared_ptr<Texture2D> texture;
  std::string path;  // the resource asked for, kept when it was missing
  Vector2 scale{1, 1};
  Vector2 offset{0, 0};
};

class Material {
 public:
  static constexpr int kDefaultRenderQueue = 2000;
  static constexpr const char* kMainTex = "_MainTex";
  static constexpr const char* kColor = "_Color";

  explicit Material(std::string shader = "Standard");
  static std::shared_ptr<Material> Create(std::string shader = "Standard");
  // A separate copy with every property, named "<name> (Instance)".
  std::shared_ptr<Material> Clone() const;

  // The shared material of a resource path (cached), or nullptr with an
  // error line when the file is missing or malformed.
  static std::shared_ptr<Material> Load(const std::string& path);
  // A new material from the file form; nullptr with `error` on a fault.
  static std::shared_ptr<Material> FromJson(JsonIn doc, std::string& error);
  void ToJson(JsonOut out) const;
  // The resource path it was loaded from (empty for made and copied ones).
  const std::string& resourcePath() const { return resourcePath_; }

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  const std::string& shader() const { return shader_; }
  void setShader(std::string s) {
    shader_ = std::move(s);
    Touch();
  }
  int renderQueue() const { return renderQueue_; }
  void setRenderQueue(int q) {
    renderQueue_ = q;
    Touch();
  }

  std::shared_ptr<Texture2D> mainTexture() const { return GetTexture(kMainTex); }
  void setMainTexture(std::shared_ptr<Texture2D> t) { SetTexture(kMainTex, std::move(t)); }
  Vector2 mainTextureScale() const { return GetTextureScale(kMainTex); }
  void setMainTextureScale(Vector2 s) { SetTextureScale(kMainTex, s); }
  Vector2 mainTextureOffset() const { return GetTextureOffset(kMainTex); }
  void setMainTextureOffset(Vector2 o) { SetTextureOffset(kMainTex, o); }
  Color color() const { return GetColor(kColor); }
  void setColor(Color c) { SetColor(kColor, c); }

  // Textures. Setting one keeps the slot's scale and offset; the path
  // becomes the texture's resource path (or empty).
  void SetTexture(const std::string& name, std::shared_ptr<Texture2D> texture);
  std::shared_ptr<Texture2D> GetTexture(const std::string& name) const;
  // Loads the resource into the slot; false when there is none, and then
  // the slot holds no texture but remembers `path`.
  bool SetTextureFromResource(const std::string& name, const std::string& path);
  bool SetMainTextureFromResource(const std::string& path) { return SetTextureFromResource(kMainTex, path); }
  // The slot whole (texture, path, scale, offset); nullptr when unset.
  const TextureProperty* GetTextureProperty(const std::string& name) const;
  void SetTextureScale(const std::string& name, Vector2 scale);
  Vector2 GetTextureScale(const std::string& name) const;  // (1, 1) when unset
  void SetTextureOffset(const std::string& name, Vector2 offset);
  Vector2 GetTextureOffset(const std::string& name) const;

  // Unset properties read as 0, clear (0, 0, 0, 0) and the zero vector.
  void SetFloat(const std::string& name, float v) {
    floats_[name] = v;
    Touch();
  }
  float GetFloat(const std::string& name) const;
  void SetColor(const std::string& name, Color c) {
    colors_[name] = c;
    Touch();
  }
  Color GetColor(const std::string& name) const;
  void SetVector(const std::string& name, Vector4 v) {
    vectors_[name] = v;
    Touch();
  }
  Vector4 GetVector(const std::string& name) const;
  bool HasProperty(const std::string& name) const;

  const NameMap<TextureProperty>& textures() const { return textures_; }
  const NameMap<float>& floats() const { return floats_; }
  const NameMap<Color>& colors() const { return colors_; }
  const NameMap<Vector4>& vectors() const { return vectors_; }

  // The ChangeStamp of the latest change through a setter; what the
  // textures hold is kept by their own versions.
  uint64_t changeStamp() const { return stamp_; }

 private:
  void Touch() { stamp_ = ChangeStamp::Next(); }

  std::string name_;
  std::string shader_;
  std::string resourcePath_;
  int renderQueue_ = kDefaultRenderQueue;
  NameMap<TextureProperty> textures_;
  NameMap<float> floats_;
  NameMap<Color> colors_;
  NameMap<Vector4> vectors_;
  uint64_t stamp_ = ChangeStamp::Next();
};

template <>
struct FieldCodec<std::shared_ptr<Material>> {
  static bool Read(JsonIn v, std::shared_ptr<Material>& out, LoadContext& ctx, std::string& err);
  // The picture headers of a material written in the scene; a material
  // file is read once and shared, so its pictures load with it.
  static void ReadAhead(JsonIn v);
  static void Write(const std::shared_ptr<Material>& m, JsonOut out);
  static void Copy(const std::shared_ptr<Material>& s, std::shared_ptr<Material>& d, const RefMap&) { d = s; }
};

}  // namespace engine
