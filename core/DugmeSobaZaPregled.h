#pragma once
// The doctor's-check button of the room bar: its background takes the
// active colour once the check was done at the current level, the
// inactive one before. It recolours when enabled and when a level-up
// sends it SetujBojuDugmetaZaPregled.
#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class DugmeSobaZaPregled : public engine::Component {
 public:
  engine::Color aktivnoBoja{1, 1, 1, 1};
  engine::Color neaktivnoBoja{1, 1, 1, 1};
  engine::Ref<engine::Image> pozadinaDugmeta;

  void OnEnable() override;
  void SetujBojuDugmetaZaPregled();
};
