#pragma once
// Objects whose texture is not kept in the scene: the comic pages, the
// cat's eyes, hair, costumes, masks, glasses, outfits and skins, the room
// patterns and decorations. Each names its texture kind; when it is
// created its shared material gets that kind's picture, once per material
// for the whole run, so every object on the material shows it.
//
// The kinds are the entries of the table "Tabele/PutanjeTekstura"
// ({"kinds": [{"kind": NAME, "path": RESOURCE}, ...]}); a kind's value is
// its place in the table. A table that cannot be read leaves every kind
// without a path: the materials then get no texture, and nothing crashes.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/gfx/Material.h"

class SetWebPTexture : public engine::Component {
 public:
  enum class PathTextureType : int {};
  static constexpr const char* kTabela = "Tabele/PutanjeTekstura";

  PathTextureType pathtype{};
  // The shared materials already given their texture in this run.
  static inline std::vector<std::shared_ptr<engine::Material>> listaMat;
  std::map<PathTextureType, std::string> dictDefaultPath;
  // The same paths in the "WebP" folders beside "Default"; not read by the load.
  std::map<PathTextureType, std::string> dictWebpPath;

  void Awake() override;

  // The kind after `p` in value order; the first after the last, and the
  // first for a value outside the table.
  static PathTextureType NextPathType(PathTextureType p);
  // The kind of a table name; none when the table has no such kind.
  static std::optional<PathTextureType> Vrsta(const std::string& ime);
  static int BrojVrsta();
  void SetUpMaterial() {}
};

// A test hook kept from the texture format's trial: no steps.
class TestWebP : public engine::Component {};
