#pragma once
// What every drawn component shares: its materials, its place in the 2D
// draw order (sorting layer and order) and its world bounds.
//
// Materials are shared: sharedMaterial() is the material as the scene or
// the resources gave it, and a change to it shows on every renderer that
// uses it. material() gives this renderer its own copy on first access
// and from then on draws with (and answers) that copy; sharedMaterial()
// then answers the copy too. setSharedMaterial puts a shared one back.
// In scene files "material" is slot 0 and "materials" every slot.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ChangeStamp.h"
#include "engine/core/Component.h"
#include "engine/gfx/Bounds.h"
#include "engine/gfx/Material.h"

namespace engine {

class Renderer : public Component {
 public:
  int sortingOrder = 0;

  std::shared_ptr<Material> sharedMaterial() const;
  void setSharedMaterial(std::shared_ptr<Material> m);
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void setSharedMaterials(std::vector<std::shared_ptr<Material>> m);

  // This renderer's own copy of slot 0 (made on first access; a renderer
  // without a material gets a new default one).
  std::shared_ptr<Material> material();
  // Own copies of every slot.
  std::vector<std::shared_ptr<Material>> materials();
  // Uses `m` as this renderer's own material from now on (no copy is made).
  void setMaterial(std::shared_ptr<Material> m);
  // Whether slot `index` holds this renderer's own copy.
  bool hasInstanceMaterial(int index = 0) const;

  const std::string& sortingLayerName() const;
  // An unknown name leaves the renderer on "Default" (with a debug line).
  void setSortingLayerName(const std::string& name);
  int sortingLayerID() const { return sortingLayer_; }
  void setSortingLayerID(int id);

  // World-space box around what the renderer draws (a point at the
  // object's position when there is nothing to draw).
  virtual Bounds bounds() const;

  // The ChangeStamp of the latest change made through this renderer's
  // setters (materials, sorting layer, and what subclasses add: the mesh,
  // blend-shape weights, the sprite). What the materials themselves and
  // the transform say is kept by them.
  uint64_t changeStamp() const { return stamp_; }

 protected:
  Renderer() = default;
  void Touch() { stamp_ = ChangeStamp::Next(); }

 private:
  std::shared_ptr<Material> OwnCopy(size_t index);

  std::vector<std::shared_ptr<Material>> materials_;
  std::vector<bool> instanced_;
  int sortingLayer_ = 0;
  uint64_t stamp_ = ChangeStamp::Next();
};

}  // namespace engine
