/*
 * Answers three driver commands about on-screen text by turning live interface state into small
 * JSON replies. Register hands the handlers to Commands; TextOf and TypeInto throw CommandError
 * when nothing fits the request. The text lookup goes by object path, while typing and the
 * keyboard query work on whichever InputField has the focus at that moment.
 */
#include "engine/ui/UiCommands.h"

#include "engine/base/Commands.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/gfx/TextMesh.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

Json TextOf(const CommandArgs& args) {
  Commands::NeedArgs(args, 1, "text PATH");
  GameObject* g = GameObject::Find(args[0]);
  if (!g) throw CommandError("no active object " + args[0]);
  // Text is tried before TextMesh, so an object carrying both reports the interface text. Without
  // a font asset the reply falls back to the font name held in the component.
  if (auto* t = g->GetComponent<Text>()) {  // an interface text
    auto f = t->fontAsset();
    return {{"text", t->shownText()}, {"font", f ? f->Name() : t->font}, {"size", t->fontSizeUsedForBestFit()}};
  }
  if (auto* m = g->GetComponent<TextMesh>()) {
    auto f = m->font();
    return {{"text", m->text}, {"font", f ? f->Name() : m->fontName}, {"size", m->pixelSize()}};
  }
  throw CommandError(args[0] + " shows no text");
}

Json TypeInto(const CommandArgs& args) {
  bool submit = !args.empty() && args[0] == "--submit";
  std::string typed;
  for (size_t i = submit ? 1 : 0; i < args.size(); ++i) typed += (typed.empty() ? "" : " ") + args[i];
  InputField* f = InputField::focusedField();
  if (!f) throw CommandError("no text field has the keyboard");
  // The path is read before typing and the text before Submit, so the reply shows the field as
  // typed into, whatever ending the edit changes.
  std::string path = f->gameObject().Path();
  InputField::Type(typed);
  std::string now = f->text();
  if (submit) InputField::Submit();
  return {{"field", path}, {"text", now}};
}

Json Keyboard(const CommandArgs&) {
  InputField* f = InputField::focusedField();
  return {{"visible", InputField::keyboardVisible()},
          {"field", f ? Json(f->gameObject().Path()) : Json()},
          {"text", f ? Json(f->text()) : Json()},
          {"requests", InputField::keyboardRequests()}};
}

}  // namespace

void UiCommands::Register() {
  Commands::Add("text PATH", "the text an object shows, its font and size", TextOf, CommandForm::RestOfLine);
  Commands::Add("type TEXT", "type into the focused text field (--submit ends the edit)", TypeInto);
  Commands::Add("keyboard", "whether a text field asks for the on-screen keyboard", Keyboard);
}

}  // namespace engine
