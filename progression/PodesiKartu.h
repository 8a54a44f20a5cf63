#pragma once
// One reward card of the daily-reward screen (the template
// "Karte/CardsWrap"): the coin, diamond, item or sticker-pack icon and the
// amount.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class TextMesh;
}

class PodesiKartu : public engine::Component {
 public:
  engine::Ref<engine::GameObject> novcicIco;
  engine::Ref<engine::GameObject> dijamantIco;
  std::vector<engine::Ref<engine::GameObject>> ikoniceHrane;
  std::vector<engine::Ref<engine::GameObject>> ikoniceItemi;
  engine::Ref<engine::TextMesh> dobitak;
  engine::Ref<engine::GameObject> igrackaIco;

  void PodesiNovcicIliDijamant(bool novcic);
  void PodesiDobitak(int iznos);
  void PodesiIkonicuItem(int indeks);
  void PodesiIkonicuHrane(int indeks);
  void PodesiIgracku();
};
