#pragma once
// A plain interface text that raises its event when any of its characters
// is tapped; the word around the character goes to the debug log.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Text;
}

class ClickableText : public engine::Component, public engine::IPointerClickHandler {
 public:
  engine::Ref<engine::Text> _text;  // NOLINT(bugprone-reserved-identifier): the scenes' name for it
  engine::UiEvent<> customEventOnTextClick;

  void Start() override;
  void OnPointerClick(engine::PointerEventData& e) override;
  // The shown character `i` was tapped (-1: none).
  void CharacterClicked(int i);
  // The run of letters around shown character `i` of `shown`.
  static std::u32string WordAround(const std::u32string& shown, int i);
};
