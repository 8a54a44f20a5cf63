#pragma once
// A thought bubble's caption: interface text `brojUXml` in the player's
// language, broken into lines of at most 10 characters each time the
// bubble is shown (the caption's font comes from the scene's text loader).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class WrapText;

class SrediTekstZaBubble : public engine::Component {
 public:
  int brojUXml = 0;
  engine::Ref<WrapText> wrap;

  static constexpr int kDuzinaReda = 10;

  void OnEnable() override { Sredi(); }
  // Fills the caption now.
  void Sredi();
};
