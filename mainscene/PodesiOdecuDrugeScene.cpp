/*
 * Shows one worn item on the model: everything in both lists is switched off, then either the
 * costume or, when the costume key is 0, the outfit is switched on and given its texture. The
 * object lists and the texture number tables are read with the same index, so their entries must
 * line up. The two helpers in OdecaDrugeScene are also used for hats and hair.
 */
#include "mainscene/PodesiOdecuDrugeScene.h"

#include <optional>

#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Renderer.h"

using engine::Log;

namespace OdecaDrugeScene {

// Returns null, with a warning, for a negative index, one past the end or an empty slot; sta only
// names the kind of item in the log.
engine::GameObject* Objekat(const std::vector<engine::Ref<engine::GameObject>>& objekti, int index, const char* sta) {
  // The order matters: the sign is tested before the cast, as a negative number would turn into a
  // huge size_t, and the slot is read only after both bounds hold.
  if (index < 0 || static_cast<size_t>(index) >= objekti.size() || !objekti[static_cast<size_t>(index)]) {
    Log::Warning(std::string("worn items: no ") + sta + " object " + std::to_string(index) + " in this scene");
    return nullptr;
  }
  return objekti[static_cast<size_t>(index)].get();
}

// Accepts null so that the result of Objekat can be passed straight in; an object without a
// renderer is skipped too.
void PostaviTeksturu(engine::GameObject* objekat, const std::string& path) {
  if (!objekat) return;
  auto* renderer = objekat->GetComponent<engine::Renderer>();
  if (!renderer) return;
  renderer->material()->SetMainTextureFromResource(path);
}

}  // namespace OdecaDrugeScene

namespace {
// Entry `index` of a texture table, or nullopt (logged) outside it.
std::optional<int> Tekstura(const std::vector<int>& tabela, int index, const char* sta) {
  if (index < 0 || static_cast<size_t>(index) >= tabela.size()) {
    Log::Warning(std::string("worn items: ") + sta + " " + std::to_string(index) +
                 " has no texture number; it keeps its own texture");
    return std::nullopt;
  }
  return tabela[static_cast<size_t>(index)];
}
}  // namespace

// Runs once, so a change of clothes stored later does not show until the component starts again.
void PodesiOdecuDrugeScene::Start() {
  // Clears both lists first, because the scene may have any of these objects on and just one item
  // should remain.
  for (auto& o : outfitObjekti)
    if (o) o->SetActive(false);
  for (auto& o : costumesObjekti)
    if (o) o->SetActive(false);

  // 0 means no costume, so slot 0 of the costume list is never shown.
  if (int c = Kljuc::characterActive(2).Get(); c != 0) {
    engine::GameObject* kostim = OdecaDrugeScene::Objekat(costumesObjekti, c, "costume");
    if (kostim) kostim->SetActive(true);
    // -1 marks a costume that keeps its own texture. Any other number is added to the folder, so 7
    // loads the resource named 7 there.
    if (auto broj = Tekstura(materialIDCostumes, c, "costume"); broj && *broj != -1)
      OdecaDrugeScene::PostaviTeksturu(kostim, pathToResourcesCostumes + std::to_string(*broj));
    // A costume replaces the outfit, whose objects stay off.
    return;
  }
  // Here 0 is an ordinary outfit, so there is no value for none.
  int o = Kljuc::characterActive(3).Get();
  engine::GameObject* outfit = OdecaDrugeScene::Objekat(outfitObjekti, o, "outfit");
  if (outfit) outfit->SetActive(true);
  // -1 has no special meaning in this table, so its entries must be real texture numbers.
  if (auto broj = Tekstura(materialIDOutfits, o, "outfit"))
    OdecaDrugeScene::PostaviTeksturu(outfit, pathToResourcesOutFits + std::to_string(*broj));
}

ENGINE_CLASS(PodesiOdecuDrugeScene, engine::Component)
    .Field(ENGINE_FIELD(PodesiOdecuDrugeScene, outfitObjekti))
    .Field(ENGINE_FIELD(PodesiOdecuDrugeScene, costumesObjekti))
    .Field(ENGINE_FIELD(PodesiOdecuDrugeScene, pathToResourcesOutFits))
    .Field(ENGINE_FIELD(PodesiOdecuDrugeScene, pathToResourcesCostumes))
    .Field(ENGINE_FIELD(PodesiOdecuDrugeScene, materialIDOutfits))
    .Field(ENGINE_FIELD(PodesiOdecuDrugeScene, materialIDCostumes));
