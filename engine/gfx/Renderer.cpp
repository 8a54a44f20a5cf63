/*
 * Keeps the material slots and sorting layer of a renderer and registers them as scene fields.
 * Each slot has a flag in instanced_ that says whether its material is this renderer's own; the
 * two vectors must stay the same length. Shared setters clear the flags, and OwnCopy sets one when
 * it makes a copy. Changes go through Touch, so caches keyed on changeStamp() notice them.
 */
#include "engine/gfx/Renderer.h"

#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/gfx/PropertyField.h"
#include "engine/gfx/SortingLayers.h"

namespace engine {

std::shared_ptr<Material> Renderer::sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }

// Replaces slot 0 only; further slots keep their materials and flags.
void Renderer::setSharedMaterial(std::shared_ptr<Material> m) {
  if (materials_.empty()) {
    materials_.resize(1);
    instanced_.resize(1);
  }
  materials_[0] = std::move(m);
  instanced_[0] = false;
  Touch();
}

void Renderer::setSharedMaterials(std::vector<std::shared_ptr<Material>> m) {
  materials_ = std::move(m);
  instanced_.assign(materials_.size(), false);
  Touch();
}

// Clones at most once per slot: the flag makes later calls return the same copy, without a new
// stamp. An empty slot gets a fresh default material instead of a clone.
std::shared_ptr<Material> Renderer::OwnCopy(size_t index) {
  if (index >= materials_.size()) {
    materials_.resize(index + 1);
    instanced_.resize(index + 1);
  }
  if (!instanced_[index]) {
    materials_[index] = materials_[index] ? materials_[index]->Clone() : Material::Create();
    instanced_[index] = true;
    Touch();
  }
  return materials_[index];
}

std::shared_ptr<Material> Renderer::material() { return OwnCopy(0); }

std::vector<std::shared_ptr<Material>> Renderer::materials() {
  // Covers existing slots only, so a renderer without materials gets an empty list here, while
  // material() would create slot 0.
  for (size_t i = 0; i < materials_.size(); ++i) OwnCopy(i);
  return materials_;
}

void Renderer::setMaterial(std::shared_ptr<Material> m) {
  setSharedMaterial(std::move(m));
  // Must follow setSharedMaterial, which makes sure slot 0 exists and clears its flag. A null
  // stays unflagged, so the next material() call creates a default.
  instanced_[0] = materials_[0] != nullptr;
}

bool Renderer::hasInstanceMaterial(int index) const {
  return index >= 0 && static_cast<size_t>(index) < instanced_.size() && instanced_[index];
}

const std::string& Renderer::sortingLayerName() const { return SortingLayers::NameOf(sortingLayer_); }

void Renderer::setSortingLayerName(const std::string& name) {
  int id = SortingLayers::IdOf(name);
  if (id < 0) {
    Log::Debug("sorting layer \"" + name + "\" does not exist; using Default");
    id = 0;
  }
  if (id != sortingLayer_) Touch();
  sortingLayer_ = id;
}

void Renderer::setSortingLayerID(int id) {
  // Ids index the layer table: with four names, 3 is the last valid id and 4 falls back to 0.
  if (id < 0 || static_cast<size_t>(id) >= SortingLayers::Names().size()) {
    Log::Debug("sorting layer " + std::to_string(id) + " does not exist; using Default");
    id = 0;
  }
  if (id != sortingLayer_) Touch();
  sortingLayer_ = id;
}

Bounds Renderer::bounds() const { return Bounds(transform().position(), Vector3{}); }

namespace {
using MaterialPtr = std::shared_ptr<Material>;
// Fields use the shared setters, so a loaded or copied renderer starts with no slot marked as its
// own.
const bool kFields = [] {
  auto& info = ClassBuilder<Renderer>("Renderer").Base<Component>().Field(ENGINE_FIELD(Renderer, sortingOrder)).info();
  PropertyField<Renderer, MaterialPtr>(
      info, "material", [](const Renderer& r) { return r.sharedMaterial(); },
      [](Renderer& r, MaterialPtr m) { r.setSharedMaterial(std::move(m)); });
  PropertyField<Renderer, std::vector<MaterialPtr>>(
      info, "materials", [](const Renderer& r) { return r.sharedMaterials(); },
      [](Renderer& r, std::vector<MaterialPtr> m) { r.setSharedMaterials(std::move(m)); });
  PropertyField<Renderer, std::string>(
      info, "sortingLayerName", [](const Renderer& r) { return r.sortingLayerName(); },
      [](Renderer& r, std::string n) { r.setSortingLayerName(n); });
  PropertyField<Renderer, int>(
      info, "sortingLayerID", [](const Renderer& r) { return r.sortingLayerID(); },
      [](Renderer& r, int id) { r.setSortingLayerID(id); });
  return true;
}();
}  // namespace

}  // namespace engine
