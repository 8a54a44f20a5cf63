/*
 * Edits the text of one focused field at a time. A shared Keyboard record names that field and
 * says whether the keyboard is wanted. Type and Submit act on it and return false when there is
 * none. Text changes go through setText, which refreshes the display before telling listeners.
 */
#include "engine/ui/InputField.h"

#include "engine/base/ProcessState.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Text.h"

namespace engine {

ENGINE_CLASS(InputField, Component)
    .Field(ENGINE_UNDERSCORE_FIELD(InputField, text))
    .Field(ENGINE_FIELD(InputField, characterLimit))
    .Field(ENGINE_FIELD(InputField, interactable))
    .Field(ENGINE_FIELD(InputField, textComponent))
    .Field(ENGINE_FIELD(InputField, placeholder))
    .Field(ENGINE_FIELD(InputField, onValueChanged))
    .Field(ENGINE_FIELD(InputField, onEndEdit))
    .Method(ENGINE_METHOD(InputField, ActivateInputField))
    .Method(ENGINE_METHOD(InputField, DeactivateInputField));

namespace {

struct Keyboard {
  Ref<InputField> focused;
  bool visible = false;
  int requests = 0;
};

Keyboard& K() {
  static Keyboard k;
  return k;
}

const bool kReset = ProcessState::Register([] { K() = Keyboard{}; });

}  // namespace

void InputField::setText(const std::string& t) {
  std::string v = t;
  if (characterLimit > 0) {
    // The limit counts code points, not bytes, so a cut never splits a multi-byte character.
    std::u32string cps = Utf8::Decode(t);
    if (static_cast<int>(cps.size()) > characterLimit) v = Utf8::Encode(cps.substr(0, characterLimit));
  }
  if (v == text_) return;
  text_ = v;
  Show();
  onValueChanged.Invoke(text_);
}

void InputField::Show() {
  if (Text* t = textComponent.get()) t->text = text_;
  if (Graphic* p = placeholder.get()) p->setEnabled(text_.empty());
}

void InputField::ActivateInputField() {
  if (!interactable || !isActiveAndEnabled()) return;
  InputField* other = K().focused.get();
  // The previous field ends its edit first, so its onEndEdit runs before this field holds the
  // focus.
  if (other && other != this) other->DeactivateInputField();
  focused_ = true;
  K().focused = Ref<InputField>(this);
  K().visible = true;
  ++K().requests;
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the listeners run, so a listener that deactivates the field again returns early
  // and onEndEdit is not sent twice.
  focused_ = false;
  if (K().focused.get() == this) {
    K().focused = nullptr;
    K().visible = false;
  }
  onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

// Switching the field off ends its edit, so a disabled field does not keep the keyboard.
void InputField::OnDisable() { DeactivateInputField(); }

InputField* InputField::focusedField() {
  InputField* f = K().focused.get();
  return f && f->focused_ ? f : nullptr;
}

bool InputField::keyboardVisible() { return K().visible && focusedField(); }
int InputField::keyboardRequests() { return K().requests; }

bool InputField::Type(const std::string& typed) {
  InputField* f = focusedField();
  if (!f) return false;
  std::u32string cps = Utf8::Decode(f->text_);
  // Keys apply in order to a copy of the text: with limit 3 and "abc", typing 'd', '\b', 'e' drops
  // the d, deletes the c and gives "abe". Other control characters are ignored.
  for (char32_t c : Utf8::Decode(typed)) {
    if (c == U'\b') {
      if (!cps.empty()) cps.pop_back();
    } else if (c >= 0x20) {
      if (f->characterLimit > 0 && static_cast<int>(cps.size()) >= f->characterLimit) continue;
      cps.push_back(c);
    }
  }
  // Set once after the whole string, so listeners hear at most one change per call.
  f->setText(Utf8::Encode(cps));
  return true;
}

bool InputField::Submit() {
  InputField* f = focusedField();
  if (!f) return false;
  f->DeactivateInputField();
  return true;
}

}  // namespace engine
