/*
 * Builds meshes from JSON or from the build's binary form, shares them by resource path, and does
 * the edits and derived data (blending, normals, bounds) of a single mesh. Load looks in the cache
 * first, then tries the binary form, then parses the JSON file, and hands the result to Keep,
 * which enters it in the cache. FromJson takes a generated shape or explicit lists, and both go
 * through Validate before the bounds are computed. The methods that change vertices, triangles,
 * normals or blend shapes finish with MarkChanged, so that cached drawings are made again.
 */
#include "engine/gfx/Mesh.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/SideBySide.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "engine/gfx/AssetCache.h"
#include "engine/gfx/MeshCache.h"
#include "engine/gfx/MeshShapes.h"

namespace engine {
namespace {
// Made on first use, so it does not depend on the order in which static objects are set up.
AssetCache<Mesh>& Cache() {
  static AssetCache<Mesh> c;
  return c;
}

// 4194304 entries. The size is tested before the output is resized, so an oversized list is
// refused without allocating for it. ReadIndices allows six times as many.
constexpr size_t kMaxVertices = 1u << 22;

// Each item is filled through a float pointer, so T must begin with N floats packed one after the
// other. A missing key leaves the list empty and still succeeds, which is what makes the lists
// optional; whether a count fits the vertices is left to Validate. minN is the fewest numbers an
// item may give.
template <int N, class T>
bool ReadList(const Json& doc, const char* key, std::vector<T>& out, int minN, std::string& err) {
  out.clear();
  if (!doc.contains(key)) return true;
  const Json& v = doc[key];
  if (!v.is_array() || v.size() > kMaxVertices) {
    err = std::string("\"") + key + "\" must be a list";
    return false;
  }
  out.resize(v.size());
  for (size_t i = 0; i < v.size(); ++i) {
    // Colours may come with three numbers, so alpha starts out as 1 here.
    if constexpr (std::is_same_v<T, Color>) out[i] = Color::white();
    if (!codec::ReadFloats(v[i], reinterpret_cast<float*>(&out[i]), N, minN, err)) {
      err = std::string("\"") + key + "\" item " + std::to_string(i) + ": " + err;
      return false;
    }
  }
  return true;
}

// Checks only that the entries are whole numbers. Range and whole triangles are checked by
// Validate, once the vertices are known too.
bool ReadIndices(const Json& v, std::vector<int>& out, std::string& err) {
  if (!v.is_array() || v.size() > kMaxVertices * 6) {
    err = "expected a list of vertex indices";
    return false;
  }
  out.clear();
  out.reserve(v.size());
  for (auto& x : v) {
    if (!x.is_number_integer()) {
      err = "vertex indices are whole numbers";
      return false;
    }
    out.push_back(x.get<int>());
  }
  return true;
}

// The reverse of ReadList, with the same need for N packed floats. The template arguments come in
// the other order here: type first, then count.
template <class T, int N>
Json WriteList(const std::vector<T>& v) {
  Json a = Json::array();
  for (auto& x : v) {
    Json e = Json::array();
    for (int i = 0; i < N; ++i) e.push_back(reinterpret_cast<const float*>(&x)[i]);
    a.push_back(std::move(e));
  }
  return a;
}

// A count of the wrong kind is treated like a missing one: 12.5 or "12" gives the fallback, not an
// error.
int ReadCount(const Json& doc, const char* key, int fallback) {
  return doc.contains(key) && doc[key].is_number_integer() ? doc[key].get<int>() : fallback;
}

// The key check covers all shapes together, so a key that belongs to another shape, such as
// "radii" on a box, is accepted and ignored. The caller has already made sure that "shape" is
// present.
std::shared_ptr<Mesh> Shape(const Json& doc, std::string& err) {
  if (!doc["shape"].is_string()) {
    err = "\"shape\" must be a text";
    return nullptr;
  }
  std::string shape = doc["shape"].get<std::string>();
  for (auto& [k, v] : doc.items())
    if (k != "shape" && k != "size" && k != "radius" && k != "radii" && k != "segments" && k != "rings" &&
        k != "name") {
      err = "unknown key \"" + k + "\" for a generated shape";
      return nullptr;
    }
  Vector3 size{1, 1, 1};
  if (doc.contains("size") && !codec::ReadFloats(doc["size"], &size.x, 3, 2, err)) return nullptr;
  if (shape == "quad") return MeshShapes::Quad(size.x, size.y);
  if (shape == "box") return MeshShapes::Box(size);
  int segments = ReadCount(doc, "segments", 24), rings = ReadCount(doc, "rings", 16);
  if (shape == "sphere") {
    float r = doc.contains("radius") && doc["radius"].is_number() ? doc["radius"].get<float>() : 0.5f;
    return MeshShapes::Sphere(r, segments, rings);
  }
  if (shape == "ellipsoid") {
    Vector3 radii{0.5f, 0.5f, 0.5f};
    if (doc.contains("radii") && !codec::ReadFloats(doc["radii"], &radii.x, 3, 3, err)) return nullptr;
    return MeshShapes::Ellipsoid(radii, segments, rings);
  }
  err = "unknown shape \"" + shape + "\" (quad, box, sphere, ellipsoid)";
  return nullptr;
}
}  // namespace

// The path is cleared so that the copy, which may now be edited, does not pass for the shared
// resource.
std::shared_ptr<Mesh> Mesh::Clone() const {
  auto m = std::make_shared<Mesh>(*this);
  m->resourcePath_.clear();
  return m;
}

// Clamped to 1..256, so 0 gives 1 and 300 gives 256. Shrinking drops the last submeshes with their
// triangles; growing adds empty ones.
void Mesh::setSubMeshCount(int n) {
  subMeshes_.resize(std::max(1, std::min(n, 256)));
  MarkChanged();
}

std::vector<int> Mesh::triangles() const {
  std::vector<int> all;
  for (auto& s : subMeshes_) all.insert(all.end(), s.begin(), s.end());
  return all;
}

void Mesh::setTriangles(std::vector<int> t) {
  subMeshes_.assign(1, std::move(t));
  MarkChanged();
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
  // Returned by reference, so the empty list has to outlive the call.
  static const std::vector<int> none;
  if (subMesh < 0 || subMesh >= subMeshCount()) return none;
  return subMeshes_[subMesh];
}

void Mesh::SetTriangles(std::vector<int> t, int subMesh) {
  if (subMesh < 0 || subMesh >= 256) {
    Log::Error("Mesh::SetTriangles: submesh " + std::to_string(subMesh) + " out of range");
    return;
  }
  // Setting submesh 3 of a mesh that has one makes the count 4 and leaves submeshes 1 and 2 empty.
  if (subMesh >= subMeshCount()) subMeshes_.resize(subMesh + 1);
  subMeshes_[subMesh] = std::move(t);
  MarkChanged();
}

std::string Mesh::GetBlendShapeName(int index) const {
  if (index < 0 || index >= blendShapeCount()) {
    Log::Error("Mesh " + name + ": no blend shape " + std::to_string(index));
    return {};
  }
  return blendShapes[index].name;
}

// With duplicate names the first one wins.
int Mesh::GetBlendShapeIndex(const std::string& shape) const {
  for (int i = 0; i < blendShapeCount(); ++i)
    if (blendShapes[i].name == shape) return i;
  return -1;
}

// The offsets are matched against the vertices as they are now, so the vertices have to be set
// first. Normal offsets may be left out, but if given there must be one per vertex.
bool Mesh::AddBlendShape(std::string shape, std::vector<Vector3> deltaVertices, std::vector<Vector3> deltaNormals) {
  if (deltaVertices.size() != vertices.size() || (!deltaNormals.empty() && deltaNormals.size() != vertices.size())) {
    Log::Error("Mesh " + name + ": blend shape \"" + shape + "\" does not match the " +
               std::to_string(vertices.size()) + " vertices");
    return false;
  }
  blendShapes.push_back({std::move(shape), std::move(deltaVertices), std::move(deltaNormals)});
  MarkChanged();
  return true;
}

// The shapes add up, each scaled by weight / 100: at weight 25 an offset of (0, 2, 0) moves its
// vertex by 0.5 in y. Weights are not clamped, so 150 moves it by one and a half times the offset.
std::vector<Vector3> Mesh::BlendedVertices(const std::vector<float>& weights) const {
  std::vector<Vector3> out = vertices;
  for (size_t s = 0; s < blendShapes.size() && s < weights.size(); ++s) {
    float k = weights[s] / kFullWeight;
    const auto& d = blendShapes[s].deltaVertices;
    // The lists are public and may have been resized since the shape was added; a shape that no
    // longer fits is skipped, as indexing it would run past its end.
    if (k == 0 || d.size() != out.size()) continue;
    for (size_t i = 0; i < out.size(); ++i) out[i] += d[i] * k;
  }
  return out;
}

std::vector<Vector3> Mesh::BlendedNormals(const std::vector<float>& weights) const {
  std::vector<Vector3> out = normals;
  bool moved = false;
  for (size_t s = 0; s < blendShapes.size() && s < weights.size(); ++s) {
    float k = weights[s] / kFullWeight;
    const auto& d = blendShapes[s].deltaNormals;
    if (k == 0 || d.size() != out.size()) continue;
    for (size_t i = 0; i < out.size(); ++i) out[i] += d[i] * k;
    moved = true;
  }
  // Summed offsets change the length, so the normals are brought back to unit length. When no
  // shape applied, the stored normals are returned exactly as they are.
  if (moved)
    for (auto& n : out) n = n.normalized();
  return out;
}

void Mesh::RecalculateBounds() {
  if (vertices.empty()) {
    bounds_ = {};
    return;
  }
  // Starting from the first vertex, not from zero, keeps the box from stretching to the origin
  // when the mesh lies away from it.
  Vector3 lo = vertices[0], hi = vertices[0];
  for (auto& v : vertices) {
    lo = Vector3::Min(lo, v);
    hi = Vector3::Max(hi, v);
  }
  bounds_ = Bounds::FromMinMax(lo, hi);
}

// Adds up the face normals of the triangles around each vertex and normalizes the sum. Vertices
// are joined by index only, so two at the same position with different indices keep separate
// normals and show a hard edge.
void Mesh::RecalculateNormals() {
  std::vector<Vector3> acc(vertices.size());
  const int n = vertexCount();
  for (auto& sub : subMeshes_)
    for (size_t t = 0; t + 2 < sub.size(); t += 3) {
      int a = sub[t], b = sub[t + 1], c = sub[t + 2];
      // The indices may not have been through Validate, so a triangle pointing outside the
      // vertices is passed over.
      if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
      // Left unnormalized on purpose of weighting: the length is twice the triangle's area, so
      // larger faces count for more. Right-angled legs of 2 and 2 give length 4, legs of 1 and 1
      // give 1.
      Vector3 f = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
      acc[a] += f;
      acc[b] += f;
      acc[c] += f;
    }
  for (auto& v : acc) v = v.normalized();
  normals = std::move(acc);
  MarkChanged();
}

void Mesh::Clear() {
  vertices.clear();
  normals.clear();
  uv.clear();
  colors.clear();
  blendShapes.clear();
  // One empty submesh stays, the same minimum that setSubMeshCount keeps. The name and resource
  // path are left alone.
  subMeshes_.assign(1, {});
  bounds_ = {};
  MarkChanged();
}

// Returns the first fault found. Normals, uv and colours may be empty or one per vertex; a blend
// shape's vertex offsets may not be empty unless the mesh is.
std::string Mesh::Validate() const {
  const size_t n = vertices.size();
  auto perVertex = [n](size_t count) { return count == 0 || count == n; };
  if (!perVertex(normals.size())) return "normals do not match the vertices";
  if (!perVertex(uv.size())) return "uv does not match the vertices";
  if (!perVertex(colors.size())) return "colors do not match the vertices";
  for (size_t s = 0; s < subMeshes_.size(); ++s) {
    if (subMeshes_[s].size() % 3 != 0) return "submesh " + std::to_string(s) + ": not whole triangles";
    for (int i : subMeshes_[s])
      if (i < 0 || static_cast<size_t>(i) >= n)
        return "submesh " + std::to_string(s) + ": vertex index " + std::to_string(i) + " out of range";
  }
  for (auto& b : blendShapes) {
    if (b.deltaVertices.size() != n) return "blend shape \"" + b.name + "\" does not match the vertices";
    if (!perVertex(b.deltaNormals.size())) return "blend shape \"" + b.name + "\" normals do not match";
  }
  return {};
}

std::shared_ptr<Mesh> Mesh::FromJson(JsonIn in, std::string& error) {
  const Json& doc = AsJson(in);
  if (!doc.is_object()) {
    error = "a mesh is an object";
    return nullptr;
  }
  std::shared_ptr<Mesh> m;
  if (doc.contains("shape")) {
    m = Shape(doc, error);
    if (!m) return nullptr;
  } else {
    // Unknown keys are refused so that a misspelled optional list is reported instead of silently
    // left out.
    for (auto& [k, v] : doc.items())
      if (k != "name" && k != "vertices" && k != "normals" && k != "uv" && k != "colors" && k != "triangles" &&
          k != "subMeshes" && k != "blendShapes") {
        error = "unknown key \"" + k + "\"";
        return nullptr;
      }
    m = Create();
    if (!ReadList<3>(doc, "vertices", m->vertices, 3, error) || !ReadList<3>(doc, "normals", m->normals, 3, error) ||
        !ReadList<2>(doc, "uv", m->uv, 2, error) || !ReadList<4>(doc, "colors", m->colors, 3, error))
      return nullptr;
    if (doc.contains("triangles") && doc.contains("subMeshes")) {
      error = "give \"triangles\" or \"subMeshes\", not both";
      return nullptr;
    }
    if (doc.contains("triangles")) {
      std::vector<int> t;
      if (!ReadIndices(doc["triangles"], t, error)) return nullptr;
      m->setTriangles(std::move(t));
    }
    if (doc.contains("subMeshes")) {
      const Json& subs = doc["subMeshes"];
      if (!subs.is_array() || subs.empty() || subs.size() > 256) {
        error = "\"subMeshes\" must be a list of 1 to 256 index lists";
        return nullptr;
      }
      m->setSubMeshCount(static_cast<int>(subs.size()));
      for (size_t s = 0; s < subs.size(); ++s) {
        std::vector<int> t;
        if (!ReadIndices(subs[s], t, error)) {
          error = "submesh " + std::to_string(s) + ": " + error;
          return nullptr;
        }
        m->SetTriangles(std::move(t), static_cast<int>(s));
      }
    }
    if (doc.contains("blendShapes")) {
      const Json& shapes = doc["blendShapes"];
      if (!shapes.is_array()) {
        error = "\"blendShapes\" must be a list";
        return nullptr;
      }
      for (auto& b : shapes) {
        if (!b.is_object() || !b.contains("name") || !b["name"].is_string()) {
          error = "a blend shape needs a \"name\" text";
          return nullptr;
        }
        BlendShape shape;
        shape.name = b["name"].get<std::string>();
        if (!ReadList<3>(b, "deltaVertices", shape.deltaVertices, 3, error) ||
            !ReadList<3>(b, "deltaNormals", shape.deltaNormals, 3, error)) {
          error = "blend shape \"" + shape.name + "\": " + error;
          return nullptr;
        }
        // Added without the size test of AddBlendShape; Validate below does it for all shapes at
        // once.
        m->blendShapes.push_back(std::move(shape));
      }
    }
  }
  // Read after both branches, so a generated shape can be named as well.
  if (doc.contains("name") && doc["name"].is_string()) m->name = doc["name"].get<std::string>();
  // Also leaves the error empty on success.
  error = m->Validate();
  if (!error.empty()) return nullptr;
  m->RecalculateBounds();
  return m;
}

// Writes the explicit list form, even for a mesh that came from a generated shape. Bounds are not
// written; FromJson computes them again from the vertices.
void Mesh::ToJson(JsonOut out) const {
  Json j = {{"name", name}, {"vertices", WriteList<Vector3, 3>(vertices)}};
  if (!normals.empty()) j["normals"] = WriteList<Vector3, 3>(normals);
  if (!uv.empty()) j["uv"] = WriteList<Vector2, 2>(uv);
  if (!colors.empty()) j["colors"] = WriteList<Color, 4>(colors);
  // FromJson refuses both keys together, so just one of them is written.
  if (subMeshes_.size() == 1) {
    j["triangles"] = subMeshes_[0];
  } else {
    j["subMeshes"] = Json::array();
    for (auto& s : subMeshes_) j["subMeshes"].push_back(s);
  }
  if (!blendShapes.empty()) {
    Json shapes = Json::array();
    for (auto& b : blendShapes) {
      Json e = {{"name", b.name}, {"deltaVertices", WriteList<Vector3, 3>(b.deltaVertices)}};
      if (!b.deltaNormals.empty()) e["deltaNormals"] = WriteList<Vector3, 3>(b.deltaNormals);
      shapes.push_back(std::move(e));
    }
    j["blendShapes"] = std::move(shapes);
  }
  AsJson(out) = std::move(j);
}

// From the build's binary form alone: null when it is missing or out of date.
std::shared_ptr<Mesh> Mesh::FromCache(const std::string& path) {
  // The source file has to be found even when the binary form is used, since MeshCache::Read is
  // given it along with the path.
  auto file = Resources::Resolve(path, {".json"});
  return file.empty() ? nullptr : MeshCache::Read(path, file);
}

void Mesh::Keep(const std::string& path, const std::shared_ptr<Mesh>& m) {
  if (m->name.empty()) m->name = assetcache::LastName(path);
  m->resourcePath_ = path;
  Cache().Put(path, m);
}

// A failed load is not entered in the cache, so a later call tries again.
std::shared_ptr<Mesh> Mesh::Load(const std::string& path) {
  if (auto m = Cache().Find(path)) return m;
  std::shared_ptr<Mesh> m = FromCache(path);
  if (!m) {
    auto doc = assetcache::ReadJson(path, "mesh");
    if (!doc) return nullptr;
    std::string err;
    m = FromJson(*doc, err);
    if (!m) {
      Log::Error("mesh \"" + path + "\": " + err);
      return nullptr;
    }
  }
  Keep(path, m);
  return m;
}

void Mesh::LoadAhead(const std::vector<std::string>& paths, int threads) {
  std::vector<std::string> wanted;
  // Repeated paths are dropped, so no mesh is read twice and the cache gets one instance for each.
  for (const std::string& p : paths)
    if (!Cache().Find(p) && std::find(wanted.begin(), wanted.end(), p) == wanted.end()) wanted.push_back(p);
  if (wanted.size() < 2 || threads < 2) return;  // Load reads each when asked
  std::vector<std::shared_ptr<Mesh>> read(wanted.size());
  // Each task writes only its own slot of the list, so no lock is needed. The cache is touched
  // only before and after, on the calling thread.
  SideBySide(wanted.size(), threads, [&](size_t i) { read[i] = FromCache(wanted[i]); });
  for (size_t i = 0; i < wanted.size(); ++i)
    if (read[i]) Keep(wanted[i], read[i]);
}

bool Mesh::Exists(const std::string& path) {
  return Cache().Find(path) || !Resources::Resolve(path, {".json"}).empty();
}

bool FieldCodec<std::shared_ptr<Mesh>>::Read(JsonIn in, std::shared_ptr<Mesh>& out, LoadContext&,
                                         std::string& err) {
  const Json& v = AsJson(in);
  return assetcache::ReadPathOrInline(v, out, err, "mesh");
}

void FieldCodec<std::shared_ptr<Mesh>>::Write(const std::shared_ptr<Mesh>& m, JsonOut to) {
  Json& out = AsJson(to);
  assetcache::WritePathOrInline(m, out);
}

}  // namespace engine
