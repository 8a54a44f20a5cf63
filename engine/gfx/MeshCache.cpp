#include "engine/gfx/MeshCache.h"

#include <chrono>
#include <cstring>
#include <fstream>

#include "engine/base/ProcessState.h"
#include "engine/core/Resources.h"

namespace engine {
namespace fs = std::filesystem;
namespace {
constexpr char kMagic[8] = {'P', 'N', 'M', 'E', 'S', 'H', '0', '2'};
constexpr uint32_t kNormals = 1, kUv = 2, kColors = 4;
constexpr uint32_t kMaxVertices = 1u << 22, kMaxSubMeshes = 256, kMaxShapes = 1024, kMaxName = 4096;
static_assert(sizeof(Vector3) == 12 && sizeof(Vector2) == 8 && sizeof(Color) == 16);
static_assert(sizeof(MeshCache::Source) == 24);

fs::path DefaultFolder() {
#ifdef PURRNOVA_MESH_CACHE
  return PURRNOVA_MESH_CACHE;
#else
  return {};
#endif
}
fs::path& FolderSetting() {
  static fs::path f = DefaultFolder();
  return f;
}
const bool kReg = ProcessState::Register([] { FolderSetting() = DefaultFolder(); });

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
    if (n > (in.size() - at) / sizeof(T)) return false;
    v.resize(n);
    return Bytes(v.data(), n * sizeof(T));
  }
};

}  // namespace

const fs::path& MeshCache::Folder() { return FolderSetting(); }
void MeshCache::SetFolder(fs::path folder) { FolderSetting() = std::move(folder); }

fs::path MeshCache::EntryFile(const std::string& path) {
  if (Folder().empty()) return {};
  fs::path p = Folder() / path;
  p += ".mesh";
  return p;
}

uint64_t MeshCache::Hash(std::span<const uint8_t> bytes) {
  // FNV-1a, 64 bits.
  uint64_t h = 14695981039346656037ull;
  for (uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
  return h;
}

std::optional<MeshCache::Source> MeshCache::Source::Of(const fs::path& file) {
  std::error_code ec;
  auto time = fs::last_write_time(file, ec);
  if (ec) return std::nullopt;
  auto bytes = Resources::ReadFile(file);
  if (!bytes) return std::nullopt;
  return Source{Hash(*bytes), bytes->size(),
                std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count()};
}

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
  return std::move(w.out);
}

std::shared_ptr<Mesh> MeshCache::Decode(std::span<const uint8_t> entry, const fs::path& source) {
  Reader r{entry};
  char magic[sizeof kMagic];
  Source made;
  if (!r.Bytes(magic, sizeof magic) || std::memcmp(magic, kMagic, sizeof magic) != 0 || !r.Bytes(&made, sizeof made))
    return nullptr;
  // The size and time first: a match spares reading the file.
  std::error_code ec;
  auto size = fs::file_size(source, ec);
  auto time = fs::last_write_time(source, ec);
  if (ec) return nullptr;
  int64_t ns = std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count();
  if (size != made.size || ns != made.time) {
    auto now = Source::Of(source);
    if (!now || now->size != made.size || now->hash != made.hash) return nullptr;
  }
  auto m = Mesh::Create();
  uint32_t n, parts, subs, shapes;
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
      if (moved[k] >= n) return nullptr;
      b.deltaVertices[moved[k]] = by[k];
      if (withNormals) b.deltaNormals[moved[k]] = byNormal[k];
    }
    m->blendShapes.push_back(std::move(b));
  }
  if (r.at != entry.size() || !m->Validate().empty()) return nullptr;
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
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  std::vector<uint8_t> bytes = Encode(mesh, *made);
  // Whole or not at all: a launch running meanwhile reads the old entry or the new.
  fs::path tmp = file;
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) {
      error = "cannot write " + tmp.string();
      return false;
    }
  }
  fs::rename(tmp, file, ec);
  if (ec) {
    error = "cannot write " + file.string() + ": " + ec.message();
    return false;
  }
  return true;
}

}  // namespace engine
