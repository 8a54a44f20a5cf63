#pragma once
// The mesh a renderer shows: one given in code or inline in a scene file,
// or a resource path read on first use. A room that is never switched on
// never reads its furniture, so a scene costs at load only what it shows.
//
// A path is checked when the scene loads (a missing mesh still fails the
// load); a mesh file that cannot be read shows nothing, with one error
// line when it is first asked for. Copies made before the first use load
// the same shared mesh. Safe to ask from the drawing threads.
#include <atomic>
#include <memory>
#include <string>

#include "engine/core/FieldCodec.h"
#include "engine/gfx/Mesh.h"

namespace engine {

class MeshAsset {
 public:
  MeshAsset() = default;
  MeshAsset(std::shared_ptr<Mesh> mesh);
  // The resource at `path`, read when first asked for.
  static MeshAsset AtPath(std::string path);
  MeshAsset(const MeshAsset& o);
  MeshAsset& operator=(const MeshAsset& o);

  // The mesh (loading it now if it waits); null for none or a fault.
  const std::shared_ptr<Mesh>& get() const;
  // The resource path not read yet; empty once read or for a given mesh.
  std::string pendingPath() const;

 private:
  void Resolve() const;

  std::string path_;
  mutable std::shared_ptr<Mesh> mesh_;
  mutable std::atomic<bool> ready_{true};
};

template <>
struct FieldCodec<MeshAsset> {
  static std::string TypeName() { return "shared_ptr<Mesh>"; }
  static bool Read(JsonIn v, MeshAsset& out, LoadContext& ctx, std::string& err);
  static void Write(const MeshAsset& m, JsonOut out);
  static void Copy(const MeshAsset& s, MeshAsset& d, const RefMap&) { d = s; }
};

}  // namespace engine
