/*
 * When the component is enabled, rewrites the text of the TextMesh on the same object with one
 * line break, its place worked out from the row length.
 */
#include "progression/FixTextLevelUpItems.h"

#include "core/Lokalizacija.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/TextMesh.h"
#include "engine/values/Text.h"

std::string FixTextLevelUpItems::Prelomi(const std::string& tekst, int duzinaReda) {
  // Characters, not bytes: names in Thai or Russian are several bytes each.
  std::u32string s = engine::Text::ToUtf32(tekst);
  // The sign is tested first: a negative length cast to size_t would be huge.
  if (duzinaReda < 0 || s.size() <= static_cast<size_t>(duzinaReda)) return tekst;
  const size_t red = static_cast<size_t>(duzinaReda);
  // Starts at index red itself, since the space there gives way to the break: with 5, "Hello
  // World" becomes "Hello" and "World".
  for (size_t i = red + 1; i-- > 0;) {
    if (s[i] == U' ') {
      s[i] = U'\n';
      return engine::Text::FromUtf32(s);
    }
  }
  return engine::Text::FromUtf32(s.substr(0, red) + U"-\n" + s.substr(red + 1));
}

int FixTextLevelUpItems::DuzinaReda() const {
  return MaxCharNoInOneRow + (Lokalizacija::TrenutniJezik(Lokalizacija::kEngleski) == "Spanski" ? 1 : 0);
}

void FixTextLevelUpItems::OnEnable() {
  if (auto* t = gameObject().GetComponent<engine::TextMesh>()) t->text = Prelomi(t->text, DuzinaReda());
}

ENGINE_CLASS(FixTextLevelUpItems, engine::Component)
    .Field(ENGINE_FIELD(FixTextLevelUpItems, oncepertext))
    .Field(ENGINE_FIELD(FixTextLevelUpItems, MaxCharNoInOneRow));
