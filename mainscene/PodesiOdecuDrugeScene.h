#pragma once
// On the cat's model in the scenes other than the dress-up room: at start
// shows the costume she wears, or else her outfit, with its texture.
//
// The wardrobe has more costumes and outfits than these tables and the
// scene's arrays know; an index outside them shows what object there is
// and leaves its texture as the scene set it, with a log line.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class PodesiOdecuDrugeScene : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> outfitObjekti;
  std::vector<engine::Ref<engine::GameObject>> costumesObjekti;
  std::string pathToResourcesOutFits = "Avatar/Outfiti/Default/";
  std::string pathToResourcesCostumes = "Avatar/Kostimi/Default/";
  std::vector<int> materialIDOutfits = {20, 2, 16, 1, 15, 14, 12, 3, 9, 19, 8, 10, 5, 7, 11, 13, 6, 4, 0, 18, 17, 21, 22};
  // -1: the costume keeps the texture of its material.
  std::vector<int> materialIDCostumes = {-1, 6, -1, -1, 2, 4, -1, -1, 0, -1, 1, 5, -1, -1, 3, -1};

  void Start() override;
};

// What the worn-item components of other scenes share.
namespace OdecaDrugeScene {
// Entry `index` of `objekti`, or nullptr (logged with `sta`) when the scene
// has none there.
engine::GameObject* Objekat(const std::vector<engine::Ref<engine::GameObject>>& objekti, int index, const char* sta);
// The object's own material gets the texture of `path` (none when missing).
void PostaviTeksturu(engine::GameObject* objekat, const std::string& path);
}  // namespace OdecaDrugeScene
