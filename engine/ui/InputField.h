#pragma once
// A one-line text field. A tap (or ActivateInputField) focuses it and asks
// for the on-screen keyboard; typed text goes into the focused field;
// DeactivateInputField (or submitting) ends the edit. The field shows its
// text through its text component and the placeholder while empty.
//
// Headless there is no keyboard: the request is recorded
// (keyboardVisible, keyboardRequests) and tests or the driver type with
// Type / Submit.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;
class Text;

class InputField : public Component, public IPointerClickHandler {
 public:
  int characterLimit = 0;  // 0 for none
  bool interactable = true;
  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  UiEvent<std::string> onValueChanged;
  UiEvent<std::string> onEndEdit;

  const std::string& text() const { return text_; }
  // Cut to the character limit; tells onValueChanged when it changed.
  void setText(const std::string& t);
  bool isFocused() const { return focused_; }

  void ActivateInputField();
  void DeactivateInputField();

  // Keys of the on-screen keyboard: text typed into the focused field
  // ('\b' deletes the last character); Submit ends the edit.
  static bool Type(const std::string& typed);
  static bool Submit();
  static InputField* focusedField();
  static bool keyboardVisible();
  static int keyboardRequests();

  void OnPointerClick(PointerEventData&) override;
  void OnEnable() override { Show(); }
  void OnDisable() override;

  std::string text_;  // registered field

 private:
  void Show();
  bool focused_ = false;
};

}  // namespace engine
