/*
 * Scans the categories in scene order and gives each matching element its category's type; since
 * the game stones are added without a test, the result is never empty.
 */
#include "core/StonesColoringLevelControler.h"

#include "engine/core/ClassRegistry.h"

std::vector<LevelElement> StonesColoringLevelControler::ReturnElementsOnLevel(int level) const {
  std::vector<LevelElement> out;
  for (const auto& k : catArray)
    for (const auto& e : k.elements)
      if (e.unlockAtLvl == level) out.push_back({level, static_cast<int>(k.tipOtklj), e.localizationIndex, e.localizationSize});
  out.push_back({level, static_cast<int>(TypeOfDressElement::GameStones), kImeKamencica, 1});
  return out;
}

ENGINE_CLASS(StonesColoringLevelControler, engine::Component)
    .Field(ENGINE_FIELD(StonesColoringLevelControler, catArray));
