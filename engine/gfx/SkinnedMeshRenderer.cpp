/*
 * Stores blend-shape weights, bakes the current pose into a separate mesh and caches the posed
 * vertices with their box. The weight setters clean their input and stamp the renderer only when a
 * value changes. Pose compares that stamp and the mesh's with the ones it last worked from, so
 * posedVertices(), posedBounds() and bounds() share one calculation.
 */
#include "engine/gfx/SkinnedMeshRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Transform.h"
#include "engine/gfx/PropertyField.h"

namespace engine {

// Without a mesh the count is 0, so every index is refused and logged.
bool SkinnedMeshRenderer::ValidIndex(int index, const char* what) const {
  if (index >= 0 && index < blendShapeCount()) return true;
  Log::Error(std::string(what) + ": blend shape index " + std::to_string(index) + " out of range 0.." +
             std::to_string(blendShapeCount() - 1) + (mesh_.get() ? " of " + mesh_.get()->name : std::string(" (no mesh)")));
  return false;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
  if (!ValidIndex(index, "SetBlendShapeWeight")) return;
  // The list grows only as far as needed: setting index 5 on an empty list makes six entries, the
  // first five 0. Readers treat entries past the end as 0.
  if (static_cast<size_t>(index) >= weights_.size()) weights_.resize(index + 1, 0.0f);
  // NaN and infinities become 0 before they can reach the vertices; a finite 130 becomes 100.
  float w = std::isfinite(weight) ? Clamp(weight, 0.0f, Mesh::kFullWeight) : 0.0f;
  if (weights_[index] != w) Touch();
  weights_[index] = w;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
  if (!ValidIndex(index, "GetBlendShapeWeight")) return 0.0f;
  return static_cast<size_t>(index) < weights_.size() ? weights_[index] : 0.0f;
}

bool SkinnedMeshRenderer::SetBlendShapeWeight(const std::string& name, float weight) {
  const auto& mesh = mesh_.get();
  int i = mesh ? mesh->GetBlendShapeIndex(name) : -1;
  // Unlike the index form, an unknown name or a missing mesh is answered quietly, with no error
  // line.
  if (i < 0) return false;
  SetBlendShapeWeight(i, weight);
  return true;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(const std::string& name) const {
  const auto& mesh = mesh_.get();
  int i = mesh ? mesh->GetBlendShapeIndex(name) : -1;
  return i < 0 ? 0.0f : GetBlendShapeWeight(i);
}

void SkinnedMeshRenderer::setBlendShapeWeights(std::vector<float> w) {
  // Caps the list at 1024 entries, since its length comes from the caller and is not checked
  // against the mesh.
  if (w.size() > 1024) w.resize(1024);
  for (auto& x : w) x = std::isfinite(x) ? Clamp(x, 0.0f, Mesh::kFullWeight) : 0.0f;
  // Compared after cleaning: a NaN left in the list would never equal itself and would stamp a
  // change every time.
  if (w != weights_) Touch();
  weights_ = std::move(w);
}

void SkinnedMeshRenderer::BakeMesh(Mesh& out) const {
  // Cleared before the mesh check, so old contents do not survive when there is no mesh.
  out.Clear();
  const auto& mesh = mesh_.get();
  if (!mesh) return;
  out.name = mesh->name;
  out.vertices = mesh->BlendedVertices(weights_);
  out.normals = mesh->BlendedNormals(weights_);
  out.uv = mesh->uv;
  out.colors = mesh->colors;
  // The submesh count is set before the triangles are filled in by submesh index.
  out.setSubMeshCount(mesh->subMeshCount());
  for (int s = 0; s < mesh->subMeshCount(); ++s) out.SetTriangles(mesh->GetTriangles(s), s);
  out.RecalculateBounds();
}

void SkinnedMeshRenderer::Pose() const {
  const std::shared_ptr<Mesh>& mesh = mesh_.get();
  // One number covers both sources, which relies on stamps rising across objects: with the
  // renderer at 7 and the mesh at 9 it is 9, and a weight change stamped 10 makes it 10. A sorting
  // layer change also stamps the renderer and so causes a new pose.
  uint64_t stamp = std::max(changeStamp(), mesh ? mesh->changeStamp() : 0);
  if (posedFor_ == mesh.get() && posedStamp_ == stamp && mesh) return;
  posedFor_ = mesh.get();
  posedStamp_ = stamp;
  bool posed = false;
  for (float w : weights_) posed = posed || w != 0;
  // A scratch mesh, used to get the box from the posed vertices. With no mesh it stays empty,
  // which also clears the previous pose.
  Mesh m;
  if (mesh) m.vertices = posed && mesh->blendShapeCount() > 0 ? mesh->BlendedVertices(weights_) : mesh->vertices;
  m.RecalculateBounds();
  posed_ = std::move(m.vertices);
  posedBounds_ = m.bounds();
}

const std::vector<Vector3>& SkinnedMeshRenderer::posedVertices() const {
  Pose();
  return posed_;
}

const Bounds& SkinnedMeshRenderer::posedBounds() const {
  Pose();
  return posedBounds_;
}

Bounds SkinnedMeshRenderer::bounds() const {
  if (!mesh_.get()) return Renderer::bounds();
  return posedBounds().Transformed(transform().localToWorldMatrix());
}

namespace {
const bool kFields = [] {
  auto& info = ClassBuilder<SkinnedMeshRenderer>("SkinnedMeshRenderer").Base<Renderer>().info();
  PropertyField<SkinnedMeshRenderer, MeshAsset>(
      info, "mesh", [](const SkinnedMeshRenderer& r) { return r.sharedMeshAsset(); },
      [](SkinnedMeshRenderer& r, MeshAsset m) { r.setSharedMeshAsset(std::move(m)); });
  PropertyField<SkinnedMeshRenderer, std::vector<float>>(
      info, "blendShapeWeights", [](const SkinnedMeshRenderer& r) { return r.blendShapeWeights(); },
      [](SkinnedMeshRenderer& r, std::vector<float> w) { r.setBlendShapeWeights(std::move(w)); });
  return true;
}();
}  // namespace

}  // namespace engine
