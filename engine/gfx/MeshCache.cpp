/*
 * Packs a Mesh into one flat run of bytes and unpacks it again, tied to the source file it was
 * made from. Encode and Decode walk the same fields in the same order through Writer and Reader,
 * so a change to one needs the same change in the other. Write stamps the entry with its source's
 * details; Read finds the entry by resource path and gives null for a missing, stale or damaged
 * one. The folder is shared by the whole process, and an empty one turns reading and writing off.
 */
#include "engine/gfx/MeshCache.h"

#include <cstring>

#include "engine/core/Resources.h"

namespace engine {
namespace fs = std::filesystem;
namespace {
// Decode refuses an entry that opens with other bytes, so a change of layout needs a new value
// here, or entries already on disk would be misread.
constexpr char kMagic[8] = {'P', 'N', 'M', 'E', 'S', 'H', '0', '2'};
constexpr uint32_t kNormals = 1, kUv = 2, kColors = 4;
constexpr uint32_t kMaxVertices = 1u << 22, kMaxSubMeshes = 256, kMaxShapes = 1024, kMaxName = 4096;
// Lists and the source stamp are copied as raw memory, so these sizes are part of the entry form;
// padding or a new member would change it.
static_assert(sizeof(Vector3) == 12 && sizeof(Vector2) == 8 && sizeof(Color) == 16);
static_assert(sizeof(MeshCache::Source) == 24);

BuildCache::Folder& TheFolder() {
#ifdef PURRNOVA_MESH_CACHE
  static BuildCache::Folder f(PURRNOVA_MESH_CACHE);
#else
  static BuildCache::Folder f({});
#endif
  return f;
}
const bool kFolderNow = (TheFolder(), true);  // its reset registered before any reset runs

struct Writer {
  std::vector<uint8_t> out;
  void Bytes(const void* p, size_t n) {
    auto* b = static_cast<const uint8_t*>(p);
    out.insert(out.end(), b, b + n);
  }
  void U32(uint32_t v) { Bytes(&v, sizeof v); }
  void Name(const std::string& s) {
    U32(static_cast<uint32_t>(s.size()));
    Bytes(s.data(), s.size());
  }
  // Writes no length of its own: the reader must already know it, from the vertex count or from a
  // count written just before.
  template <class T>
  void List(const std::vector<T>& v) {
    Bytes(v.data(), v.size() * sizeof(T));
  }
};

// Every read is checked against what is left, so a cut or damaged entry
// fails instead of reading past its end or asking for a huge list.
struct Reader {
  std::span<const uint8_t> in;
  size_t at = 0;
  bool Bytes(void* p, size_t n) {
    // Compared with what is left rather than as at + n, which could wrap for a huge n; this holds
    // because `at` never passes the end.
    if (n > in.size() - at) return false;
    if (n) std::memcpy(p, in.data() + at, n);
    at += n;
    return true;
  }
  bool U32(uint32_t& v) { return Bytes(&v, sizeof v); }
  bool Count(uint32_t& v, uint32_t most) { return U32(v) && v <= most; }
  bool Name(std::string& s) {
    uint32_t n;
    if (!Count(n, kMaxName) || n > in.size() - at) return false;
    s.assign(reinterpret_cast<const char*>(in.data() + at), n);
    at += n;
    return true;
  }
  template <class T>
  bool List(std::vector<T>& v, size_t n) {
    // Dividing avoids an overflow in n * sizeof(T), and the test comes before the resize. With 20
    // bytes left, a list of 12-byte vectors may hold one element.
    if (n > (in.size() - at) / sizeof(T)) return false;
    v.resize(n);
    return Bytes(v.data(), n * sizeof(T));
  }
};

}  // namespace

const fs::path& MeshCache::Folder() { return TheFolder().path(); }
void MeshCache::SetFolder(fs::path folder) { TheFolder().Set(std::move(folder)); }
fs::path MeshCache::EntryFile(const std::string& path) { return TheFolder().Entry(path, ".mesh"); }

std::vector<uint8_t> MeshCache::Encode(const Mesh& m, const Source& source) {
  Writer w;
  w.Bytes(kMagic, sizeof kMagic);
  w.Bytes(&source, sizeof source);
  w.Name(m.name);
  w.U32(static_cast<uint32_t>(m.vertexCount()));
  w.U32((m.normals.empty() ? 0 : kNormals) | (m.uv.empty() ? 0 : kUv) | (m.colors.empty() ? 0 : kColors));
  w.List(m.vertices);
  w.List(m.normals);
  w.List(m.uv);
  w.List(m.colors);
  w.U32(static_cast<uint32_t>(m.subMeshCount()));
  for (int s = 0; s < m.subMeshCount(); ++s) {
    w.U32(static_cast<uint32_t>(m.GetTriangles(s).size()));
    w.List(m.GetTriangles(s));
  }
  w.U32(static_cast<uint32_t>(m.blendShapeCount()));
  // Offsets are mostly zero (a smile moves the mouth only): the moved vertices alone.
  for (auto& b : m.blendShapes) {
    const bool normals = !b.deltaNormals.empty();
    std::vector<uint32_t> moved;
    std::vector<Vector3> by, byNormal;
    // A vertex counts as moved when either its position or its normal changes, and the lists stay
    // in step, entry k of each belonging to moved[k]. Offsets 0, (0,1,0), 0 without normals give
    // moved = {1} and by = {(0,1,0)}; byNormal stays empty and adds no bytes.
    for (size_t i = 0; i < b.deltaVertices.size(); ++i)
      if (b.deltaVertices[i] != Vector3{} || (normals && b.deltaNormals[i] != Vector3{})) {
        moved.push_back(static_cast<uint32_t>(i));
        by.push_back(b.deltaVertices[i]);
        if (normals) byNormal.push_back(b.deltaNormals[i]);
      }
    w.Name(b.name);
    w.U32(normals ? 1 : 0);
    w.U32(static_cast<uint32_t>(moved.size()));
    w.List(moved);
    w.List(by);
    w.List(byNormal);
  }
  // A member of a local is not moved on return by itself; without the move the whole buffer would
  // be copied.
  return std::move(w.out);
}

std::shared_ptr<Mesh> MeshCache::Decode(std::span<const uint8_t> entry, const fs::path& source) {
  Reader r{entry};
  char magic[sizeof kMagic];
  Source made;
  if (!r.Bytes(magic, sizeof magic) || std::memcmp(magic, kMagic, sizeof magic) != 0 || !r.Bytes(&made, sizeof made))
    return nullptr;
  // Tested before any mesh data is read, so a stale entry builds no mesh.
  if (!made.Matches(source)) return nullptr;
  auto m = Mesh::Create();
  uint32_t n, parts, subs, shapes;
  // The order matters: n and parts must be read before the lists that they size. Unknown part bits
  // are refused, since the data after them could not be placed.
  if (!r.Name(m->name) || !r.Count(n, kMaxVertices) || !r.U32(parts) || (parts & ~(kNormals | kUv | kColors)) ||
      !r.List(m->vertices, n) ||
      !r.List(m->normals, parts & kNormals ? n : 0) || !r.List(m->uv, parts & kUv ? n : 0) ||
      !r.List(m->colors, parts & kColors ? n : 0) || !r.Count(subs, kMaxSubMeshes) || subs == 0)
    return nullptr;
  m->setSubMeshCount(static_cast<int>(subs));
  for (uint32_t s = 0; s < subs; ++s) {
    uint32_t count;
    std::vector<int> t;
    if (!r.Count(count, kMaxVertices * 6) || !r.List(t, count)) return nullptr;
    m->SetTriangles(std::move(t), static_cast<int>(s));
  }
  if (!r.Count(shapes, kMaxShapes)) return nullptr;
  for (uint32_t i = 0; i < shapes; ++i) {
    BlendShape b;
    uint32_t withNormals, count;
    std::vector<uint32_t> moved;
    std::vector<Vector3> by, byNormal;
    if (!r.Name(b.name) || !r.U32(withNormals) || !r.Count(count, n) || !r.List(moved, count) || !r.List(by, count) ||
        !r.List(byNormal, withNormals ? count : 0))
      return nullptr;
    b.deltaVertices.assign(n, Vector3{});
    if (withNormals) b.deltaNormals.assign(n, Vector3{});
    for (uint32_t k = 0; k < count; ++k) {
      // The index comes from the entry and must be tested before it is used to write into the
      // full-length lists, which hold n elements.
      if (moved[k] >= n) return nullptr;
      b.deltaVertices[moved[k]] = by[k];
      if (withNormals) b.deltaNormals[moved[k]] = byNormal[k];
    }
    m->blendShapes.push_back(std::move(b));
  }
  // Bytes left over mean that the entry and this reader disagree on the layout, so they fail it
  // just as missing bytes do.
  if (r.at != entry.size() || !m->Validate().empty()) return nullptr;
  // Bounds are not stored in the entry, so they are worked out from the vertices here.
  m->RecalculateBounds();
  return m;
}

std::shared_ptr<Mesh> MeshCache::Read(const std::string& path, const fs::path& source) {
  fs::path file = EntryFile(path);
  if (file.empty()) return nullptr;
  auto entry = Resources::ReadFile(file);
  return entry ? Decode(*entry, source) : nullptr;
}

bool MeshCache::Write(const std::string& path, const Mesh& mesh, const fs::path& source, std::string& error) {
  fs::path file = EntryFile(path);
  auto made = Source::Of(source);
  if (file.empty() || !made) {
    error = file.empty() ? "no mesh cache folder" : "cannot read " + source.string();
    return false;
  }
  return BuildCache::Write(file, Encode(mesh, *made), error);
}

}  // namespace engine
