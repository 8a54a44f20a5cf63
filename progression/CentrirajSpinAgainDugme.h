#pragma once
// Keeps the spin-again caption and its video icon centred together on the
// button whatever the caption's length (counted at most 500 wide).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class CentrirajSpinAgainDugme : public engine::Component {
 public:
  static constexpr float kNajsira = 500;
  static constexpr float kIkonica = 48;
  static constexpr float kRazmak = 25;

  engine::Ref<engine::Text> spinAgainText;
  engine::Ref<engine::Image> videoIcon;
  std::string s;
  engine::Vector2 pocetnaPoz;
  bool prviput = true;

  void Update() override;
  // The caption's width: its glyphs' advances at the size it is laid out at.
  static float SirinaTeksta(const engine::Text& t);
};
