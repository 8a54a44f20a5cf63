#pragma once
// The unlock list of the colouring pages and the game stones, set in the
// scene: categories of elements, each with the level that unlocks it.
#include <string>
#include <vector>

#include "core/LevelElement.h"
#include "core/TypeOfDressElement.h"
#include "engine/core/Component.h"
#include "engine/core/SceneRecord.h"

class StonesColoringLevelControler : public engine::Component {
 public:
  static constexpr int kImeKamencica = 128;  // the game stones' name in the items document

  struct Element {
    std::string elementName;
    int unlockAtLvl = 0;
    int localizationIndex = 0;
    float localizationSize = 1;
    static constexpr auto kFields =
        std::make_tuple(ENGINE_FIELD(Element, elementName), ENGINE_FIELD(Element, unlockAtLvl),
                        ENGINE_FIELD(Element, localizationIndex), ENGINE_FIELD(Element, localizationSize));
  };
  struct Kategorija {
    std::string categoryName;
    TypeOfDressElement tipOtklj = TypeOfDressElement::ColoringBooks;
    std::vector<Element> elements;
    static constexpr auto kFields = std::make_tuple(ENGINE_FIELD(Kategorija, categoryName),
                                                    ENGINE_FIELD(Kategorija, tipOtklj), ENGINE_FIELD(Kategorija, elements));
  };

  std::vector<Kategorija> catArray;

  // The elements unlocking at exactly `level`, then always the game stones
  // (every level-up shows them).
  std::vector<LevelElement> ReturnElementsOnLevel(int level) const;
};
