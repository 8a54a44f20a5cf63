/*
 * A tap's position becomes a character index, which gives the word for the log, and then the event
 * is raised, even for a space, where the word is empty.
 */
#include "startup/consent/ClickableText.h"

#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/text/Utf8.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace {
bool Slovo(char32_t c) { return c != U' ' && c != U'\n' && c != U'\t' && c != U'.' && c != U','; }
}  // namespace

void ClickableText::Start() {
  if (!_text) _text = gameObject().GetComponent<engine::Text>();
}

// Grows both ways from i up to a separator: in "Hi, you" index 5 gives "you", and index 2, the
// comma, gives an empty string.
std::u32string ClickableText::WordAround(const std::u32string& shown, int i) {
  if (i < 0 || i >= static_cast<int>(shown.size()) || !Slovo(shown[static_cast<size_t>(i)])) return {};
  size_t b = static_cast<size_t>(i), e = b;
  while (b > 0 && Slovo(shown[b - 1])) --b;
  while (e < shown.size() && Slovo(shown[e])) ++e;
  return shown.substr(b, e - b);
}

void ClickableText::OnPointerClick(engine::PointerEventData& e) {
  if (_text) CharacterClicked(_text->FindCharacterAt(e.position));
}

void ClickableText::CharacterClicked(int i) {
  if (i < 0 || !_text) return;
  // The index counts shown characters, so the markup is parsed away before the word is looked up.
  engine::RichText rich = engine::RichText::Parse(_text->text, _text->supportRichText);
  engine::Log::Debug(engine::Utf8::Encode(WordAround(rich.shown, i)) + " ovde zovi klik");
  customEventOnTextClick.Invoke();
}

ENGINE_CLASS(ClickableText, engine::Component)
    .Field(ENGINE_FIELD(ClickableText, _text))
    .Field(ENGINE_FIELD(ClickableText, customEventOnTextClick));
