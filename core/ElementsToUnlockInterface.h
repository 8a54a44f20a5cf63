#pragma once
// One icon slot of the level-up screen: tapped, it opens the place where
// its item lives; coins and diamonds show their amount with the button of
// the double-reward video instead.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class ElementsToUnlockInterface : public engine::Component {
 public:
  static constexpr int kKoini = 11;
  static constexpr int kDijamanti = 12;

  engine::Ref<engine::Image> icons;
  engine::Ref<engine::Text> textt;
  engine::Ref<engine::Text> texttDiamondsAndCoins;
  int trenutnoAktivan = 0;  // what the slot opens
  engine::Ref<engine::GameObject> dugmeWatchVideoToDoubleCoins;

  void KliknutoNaTebe();
  void SetElement(int iconIndex, const std::string& elementName);
};
