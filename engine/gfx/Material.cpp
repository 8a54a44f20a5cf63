/*
 * Holds a shader's name and its textures, numbers, colours and vectors by name, and converts them
 * from and to JSON. Load looks in the cache first, then reads the document, builds the material
 * with FromJson and caches it, so callers asking for one path share one instance; Clone gives a
 * separate one. The FieldCodec functions at the end let a scene field hold a material as a path,
 * an inline object or null, and ReadAhead asks for an inline material's textures in advance.
 */
#include "engine/gfx/Material.h"

#include "engine/base/Log.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "engine/gfx/AssetCache.h"
#include "engine/gfx/TextureResources.h"
#include "engine/picture/Texture2D.h"

namespace engine {
namespace {
// Made on first use; its constructor also enters it in the unload pass and the process reset.
AssetCache<Material>& Cache() {
  static AssetCache<Material> c;
  return c;
}

// Reads v as a run of n floats, so T must be laid out as at least n floats in a row, as Vector2 is
// for 2 and Color for 4.
template <class T>
Json Floats(const T& v, int n) {
  Json a = Json::array();
  for (int i = 0; i < n; ++i) a.push_back(reinterpret_cast<const float*>(&v)[i]);
  return a;
}
template <class T>
T ValueOr(const NameMap<T>& m, const std::string& name, T fallback) {
  auto it = m.find(name);
  return it == m.end() ? fallback : it->second;
}

bool ReadVec2(const Json& v, Vector2& out, std::string& err) { return codec::ReadFloats(v, &out.x, 2, 2, err); }

// One texture entry: a path, or {"path", "scale", "offset"}.
bool ReadTexture(Material& m, const std::string& name, const Json& v, std::string& err) {
  std::string path;
  // An entry that leaves out scale or offset sets them back to these values, since both are
  // written to the slot below.
  Vector2 scale{1, 1}, offset{0, 0};
  if (v.is_string()) {
    path = v.get<std::string>();
  } else if (v.is_object()) {
    for (auto& [k, x] : v.items()) {
      if (k == "path") {
        if (!x.is_string()) { err = "\"path\" must be a text"; return false; }
        path = x.get<std::string>();
      } else if (k == "scale") {
        if (!ReadVec2(x, scale, err)) return false;
      } else if (k == "offset") {
        if (!ReadVec2(x, offset, err)) return false;
      } else {
        err = "unknown key \"" + k + "\"";
        return false;
      }
    }
  } else if (!v.is_null()) {
    err = "expected a resource path or an object";
    return false;
  }
  // The load result is not tested: a texture that cannot be loaded does not fail the material, and
  // its path stays in the slot for ToJson. Null, an empty path and an object without a path all
  // clear the texture.
  if (!path.empty()) m.SetTextureFromResource(name, path);
  else m.SetTexture(name, nullptr);
  m.SetTextureScale(name, scale);
  m.SetTextureOffset(name, offset);
  return true;
}

// fn must fill err before it returns false, because the entry's name is put in front of it. A text
// under "floats" for "x" gives: float "x": expected a number; FromJson then adds "floats": before
// that.
template <class Fn>
bool ForEachNamed(const Json& v, const char* what, std::string& err, Fn fn) {
  if (!v.is_object()) {
    err = std::string("\"") + what + "\" must be an object of names";
    return false;
  }
  for (auto& [k, x] : v.items()) {
    if (!fn(k, x)) {
      err = std::string(what) + " \"" + k + "\": " + err;
      return false;
    }
  }
  return true;
}
}  // namespace

// Members are initialised in the order they are declared, so name_ has to be declared before
// shader_: it copies the parameter that shader_ then moves from. The two entries below make
// HasProperty true for the main texture and colour of a new material, and its colour white instead
// of clear.
Material::Material(std::string shader) : name_(shader), shader_(std::move(shader)) {
  textures_[kMainTex] = {};
  colors_[kColor] = Color::white();
}

std::shared_ptr<Material> Material::Create(std::string shader) { return std::make_shared<Material>(std::move(shader)); }

// The property tables are copied, but the textures in them stay shared. The copy drops its
// resource path because it no longer stands for the file, so a scene stores it inline. Cloning a
// clone adds a second " (Instance)".
std::shared_ptr<Material> Material::Clone() const {
  auto m = std::make_shared<Material>(*this);
  m->resourcePath_.clear();
  m->name_ = name_ + " (Instance)";
  m->Touch();
  return m;
}

void Material::SetTexture(const std::string& name, std::shared_ptr<Texture2D> texture) {
  auto& slot = textures_[name];
  // Must come before the move on the next line, which leaves texture null. The slot's scale and
  // offset are not touched.
  slot.path = texture ? TextureResources::PathOf(texture.get()) : std::string();
  slot.texture = std::move(texture);
  Touch();
}

std::shared_ptr<Texture2D> Material::GetTexture(const std::string& name) const {
  auto it = textures_.find(name);
  return it == textures_.end() ? nullptr : it->second.texture;
}

bool Material::SetTextureFromResource(const std::string& name, const std::string& path) {
  auto& slot = textures_[name];
  slot.texture = TextureResources::Load(path);
  // Kept even when the load failed, so that saving the material does not lose the reference.
  slot.path = path;
  Touch();
  return slot.texture != nullptr;
}

// The pointer leads into this material's own table, so it must not be kept longer than the
// material.
const TextureProperty* Material::GetTextureProperty(const std::string& name) const {
  auto it = textures_.find(name);
  return it == textures_.end() ? nullptr : &it->second;
}

void Material::SetTextureScale(const std::string& name, Vector2 scale) {
  // Creates the slot when the name is new; HasProperty then answers true although there is no
  // texture.
  textures_[name].scale = scale;
  Touch();
}
Vector2 Material::GetTextureScale(const std::string& name) const {
  auto* p = GetTextureProperty(name);
  return p ? p->scale : Vector2{1, 1};
}
void Material::SetTextureOffset(const std::string& name, Vector2 offset) {
  textures_[name].offset = offset;
  Touch();
}
Vector2 Material::GetTextureOffset(const std::string& name) const {
  auto* p = GetTextureProperty(name);
  return p ? p->offset : Vector2{};
}

// A missing name reads the same as a stored zero, or a stored clear colour; HasProperty tells the
// two apart.
float Material::GetFloat(const std::string& name) const { return ValueOr(floats_, name, 0.0f); }
Color Material::GetColor(const std::string& name) const { return ValueOr(colors_, name, Color::clear()); }
Vector4 Material::GetVector(const std::string& name) const { return ValueOr(vectors_, name, Vector4{}); }
bool Material::HasProperty(const std::string& name) const {
  return textures_.count(name) || floats_.count(name) || colors_.count(name) || vectors_.count(name);
}

// Any bad value or unknown key fails the whole material: the caller gets null and the reason, and
// the partly filled object is dropped. Keys left out keep the values of a new material.
std::shared_ptr<Material> Material::FromJson(JsonIn in, std::string& error) {
  const Json& doc = AsJson(in);
  if (!doc.is_object()) {
    error = "a material is an object";
    return nullptr;
  }
  auto m = Create();
  std::string err;
  auto fail = [&](const std::string& key) {
    error = "\"" + key + "\": " + err;
    return nullptr;
  };
  for (auto& [k, v] : doc.items()) {
    if (k == "shader" || k == "name") {
      if (!v.is_string()) { err = "expected a text"; return fail(k); }
      // A "name" wins over the shader's name in either key order: {"shader": "A"} is named A,
      // while {"shader": "A", "name": "B"} is named B.
      if (k == "name" || !doc.contains("name")) m->setName(v.get<std::string>());
      if (k == "shader") m->setShader(v.get<std::string>());
    } else if (k == "renderQueue") {
      if (!v.is_number_integer()) { err = "expected a whole number"; return fail(k); }
      m->setRenderQueue(v.get<int>());
    } else if (k == "color") {
      Color c;
      if (!codec::ReadFloats(v, &c.r, 4, 3, err)) return fail(k);
      m->setColor(c);
    } else if (k == "mainTexture") {
      if (!ReadTexture(*m, kMainTex, v, err)) return fail(k);
    } else if (k == "mainTextureScale" || k == "mainTextureOffset") {
      Vector2 s;
      if (!ReadVec2(v, s, err)) return fail(k);
      if (k == "mainTextureScale") m->setMainTextureScale(s);
      else m->setMainTextureOffset(s);
    } else if (k == "textures") {
      if (!ForEachNamed(v, "texture", err, [&](const std::string& n, const Json& x) {
            return ReadTexture(*m, n, x, err);
          }))
        return fail(k);
    } else if (k == "floats") {
      if (!ForEachNamed(v, "float", err, [&](const std::string& n, const Json& x) {
            if (!x.is_number()) { err = "expected a number"; return false; }
            m->SetFloat(n, x.get<float>());
            return true;
          }))
        return fail(k);
    } else if (k == "colors") {
      if (!ForEachNamed(v, "colour", err, [&](const std::string& n, const Json& x) {
            Color c;
            if (!codec::ReadFloats(x, &c.r, 4, 3, err)) return false;
            m->SetColor(n, c);
            return true;
          }))
        return fail(k);
    } else if (k == "vectors") {
      if (!ForEachNamed(v, "vector", err, [&](const std::string& n, const Json& x) {
            Vector4 q;
            if (!codec::ReadFloats(x, &q.x, 4, 2, err)) return false;
            m->SetVector(n, q);
            return true;
          }))
        return fail(k);
    } else {
      // Refused so that a misspelt key is reported instead of quietly leaving a default in place.
      err = "unknown key";
      return fail(k);
    }
  }
  // "mainTexture" resets its slot's scale and offset, so the explicit
  // ones win whatever order the keys come in.
  if (doc.contains("mainTextureScale")) {
    Vector2 s;
    // The result needs no test, since the loop has already read this same value without error. It
    // also overrides a scale given for kMainTex under "textures".
    ReadVec2(doc["mainTextureScale"], s, err);
    m->setMainTextureScale(s);
  }
  if (doc.contains("mainTextureOffset")) {
    Vector2 o;
    ReadVec2(doc["mainTextureOffset"], o, err);
    m->setMainTextureOffset(o);
  }
  return m;
}

void Material::ToJson(JsonOut out) const {
  Json j = {{"name", name_}, {"shader", shader_}, {"renderQueue", renderQueue_}};
  Json tex = Json::object(), fl = Json::object(), co = Json::object(), ve = Json::object();
  // Writes the main texture here with the others, under its property name. A texture without a
  // path is written by its name, and an empty slot as "", which ReadTexture reads back as no
  // texture.
  for (auto& [n, t] : textures_)
    tex[n] = {{"path", t.path.empty() && t.texture ? t.texture->name() : t.path},
              {"scale", Floats(t.scale, 2)},
              {"offset", Floats(t.offset, 2)}};
  for (auto& [n, f] : floats_) fl[n] = f;
  for (auto& [n, c] : colors_) co[n] = Floats(c, 4);
  for (auto& [n, v] : vectors_) ve[n] = Floats(v, 4);
  j["textures"] = tex;
  j["floats"] = fl;
  j["colors"] = co;
  j["vectors"] = ve;
  AsJson(out) = std::move(j);
}

std::shared_ptr<Material> Material::Load(const std::string& path) {
  // The caller gets the shared instance, so a change made to it shows for every holder; Clone
  // first to change just one.
  if (auto m = Cache().Find(path)) return m;
  auto doc = assetcache::ReadJson(path, "material");
  if (!doc) return nullptr;
  std::string err;
  // Set before FromJson so that the file's name, not the shader's, is the fallback. The is_object
  // test matters: indexing an array by key would throw, and a null document would become an object
  // and pass as a material.
  if (doc->is_object() && !doc->contains("name")) (*doc)["name"] = assetcache::LastName(path);
  auto m = FromJson(*doc, err);
  if (!m) {
    Log::Error("material \"" + path + "\": " + err);
    return nullptr;
  }
  m->resourcePath_ = path;
  // Reached only on success, so a path that failed is read and reported again at the next Load.
  Cache().Put(path, m);
  return m;
}

bool FieldCodec<std::shared_ptr<Material>>::Read(JsonIn in, std::shared_ptr<Material>& out, LoadContext&,
                                         std::string& err) {
  const Json& v = AsJson(in);
  return assetcache::ReadPathOrInline(v, out, err, "material");
}

// Covers inline materials only; one given by path is left alone. Values of the wrong type are
// passed over in silence, because Read reports them when it parses the same data.
void FieldCodec<std::shared_ptr<Material>>::ReadAhead(JsonIn in) {
  const Json& v = AsJson(in);
  if (!v.is_object()) return;
  // A texture entry as ReadTexture takes it: a path, or an object with one.
  auto ahead = [](const Json& t) {
    const Json* path = &t;
    if (t.is_object()) {
      auto p = t.find("path");
      if (p == t.end()) return;
      path = &*p;
    }
    if (path->is_string()) TextureResources::ReadAhead(path->get_ref<const std::string&>());
  };
  if (auto t = v.find("mainTexture"); t != v.end()) ahead(*t);
  if (auto ts = v.find("textures"); ts != v.end() && ts->is_object())
    for (const Json& t : *ts) ahead(t);
}

void FieldCodec<std::shared_ptr<Material>>::Write(const std::shared_ptr<Material>& m, JsonOut to) {
  Json& out = AsJson(to);
  // A material with a resource path is stored as that path alone, without its values; a clone or
  // an inline one is written in full through ToJson.
  assetcache::WritePathOrInline(m, out);
}

}  // namespace engine
