/*
 * Holds a mesh, or a path whose mesh is loaded at the first get(). ready_ tells which; changes to
 * path_, mesh_ and ready_ after construction are made under one lock shared by all assets, while
 * get() skips the lock once ready_ is set.
 */
#include "engine/gfx/MeshAsset.h"

#include <mutex>

#include "engine/base/LoaderPages.h"
#include "engine/core/Json.h"
#include "engine/gfx/AssetCache.h"

namespace engine {
namespace {
// Not recursive: a load made under it must not copy or resolve another MeshAsset on the same
// thread.
std::mutex& ResolveLock() {
  static std::mutex m;
  return m;
}
}  // namespace

MeshAsset::MeshAsset(std::shared_ptr<Mesh> mesh) : mesh_(std::move(mesh)) {}

MeshAsset MeshAsset::AtPath(std::string path) {
  MeshAsset a;
  a.path_ = std::move(path);
  a.ready_ = false;
  return a;
}

MeshAsset::MeshAsset(const MeshAsset& o) { *this = o; }

MeshAsset& MeshAsset::operator=(const MeshAsset& o) {
  if (this == &o) return *this;
  // The source may be resolving on another thread; the lock keeps the three fields consistent.
  std::lock_guard<std::mutex> hold(ResolveLock());
  path_ = o.path_;
  mesh_ = o.mesh_;
  ready_.store(o.ready_.load());
  return *this;
}

const std::shared_ptr<Mesh>& MeshAsset::get() const {
  if (!ready_.load(std::memory_order_acquire)) Resolve();
  return mesh_;
}

std::string MeshAsset::pendingPath() const {
  std::lock_guard<std::mutex> hold(ResolveLock());
  return ready_.load() ? std::string() : path_;
}

void MeshAsset::Resolve() const {
  std::lock_guard<std::mutex> hold(ResolveLock());
  // Another thread may have finished the load while this one waited.
  if (ready_.load()) return;
  mesh_ = Mesh::Load(path_);  // logs its fault
  LoaderPages::NoteLoad();
  // Set last, so whoever sees it also sees mesh_. A failed load sets it too and is not retried.
  ready_.store(true, std::memory_order_release);
}

bool FieldCodec<MeshAsset>::Read(JsonIn in, MeshAsset& out, LoadContext&, std::string& err) {
  const Json& v = AsJson(in);
  if (v.is_string()) {
    std::string path = v.get<std::string>();
    if (!Mesh::Exists(path)) {
      err = "no mesh \"" + path + "\"";
      return false;
    }
    out = MeshAsset::AtPath(std::move(path));
    return true;
  }
  std::shared_ptr<Mesh> m;
  if (!assetcache::ReadPathOrInline(v, m, err, "mesh")) return false;
  out = MeshAsset(std::move(m));
  return true;
}

void FieldCodec<MeshAsset>::Write(const MeshAsset& m, JsonOut to) {
  Json& out = AsJson(to);
  std::string pending = m.pendingPath();
  if (!pending.empty()) out = pending;
  else assetcache::WritePathOrInline(m.get(), out);
}

}  // namespace engine
