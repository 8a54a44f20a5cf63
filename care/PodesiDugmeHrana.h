#pragma once
// One food's price button in the fridge: the coin, diamond or video icon
// with the price on its plate, or the lock with the level that opens it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/gfx/TextMesh.h"

class PodesiDugmeHrana : public engine::Component {
 public:
  // 0 coin, 1 diamond, 2 video, 3 the lock; inside the lock, the last child
  // of its first child holds the level's text in its first child.
  std::vector<engine::Ref<engine::GameObject>> icons;
  engine::Ref<engine::TextMesh> cena;  // its parent is the price plate

  void PodesiDugme(int tip, int cenaHrane, bool zakljucana, int nivo);

 private:
  engine::TextMesh* TekstNivoa() const;
};
