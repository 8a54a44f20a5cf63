/*
 * Fills one reward slot and later acts on a tap. SetElement stores the index in trenutnoAktivan
 * and chooses which label to show; KliknutoNaTebe turns that stored index into a screen of the
 * current KontrolaProtokaKrozEkrane.
 */
#include "core/ElementsToUnlockInterface.h"

#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "mainscene/KontrolaProtokaKrozEkrane.h"

void ElementsToUnlockInterface::KliknutoNaTebe() {
  auto* nav = KontrolaProtokaKrozEkrane::instance.get();
  if (!nav) return;
  // The ranges are inclusive and do not overlap: 7 opens the kitchen decorations and 20 the
  // dress-up room. An index outside 0 to 27 does nothing.
  const int n = trenutnoAktivan;
  if (n >= 0 && n <= 4) nav->UpaliDecorSobuDnevnu();
  else if (n >= 5 && n <= 9) nav->UpaliDecorSobuKuhinju();
  else if (n >= 10 && n <= 14) nav->UpaliDecorSobuKupatilo();
  else if (n >= 15 && n <= 19) nav->UpaliDecorSobuSpavacu();
  else if (n >= 20 && n <= 25) nav->UpaliDressUpSobu();
  else if (n == 26) nav->UpaliBojanke();
  else if (n == 27) {
    engine::Log::Debug("Kliknuto na GameStones u LevelUp Ekranu");
    nav->UpaliSobuStikeri();
  }
}

void ElementsToUnlockInterface::SetElement(int iconIndex, const std::string& elementName) {
  trenutnoAktivan = iconIndex;
  const bool novac = iconIndex == kKoini || iconIndex == kDijamanti;
  // Both labels are written on every call, so a reused slot keeps no old text. Index 12 with "50"
  // blanks the first and shows "+ 50" in the second.
  if (textt) textt->text = novac ? "" : elementName;
  if (texttDiamondsAndCoins) texttDiamondsAndCoins->text = novac ? "+ " + elementName : "";
  if (dugmeWatchVideoToDoubleCoins) dugmeWatchVideoToDoubleCoins->SetActive(novac);
}

ENGINE_CLASS(ElementsToUnlockInterface, engine::Component)
    .Field(ENGINE_FIELD(ElementsToUnlockInterface, icons))
    .Field(ENGINE_FIELD(ElementsToUnlockInterface, textt))
    .Field(ENGINE_FIELD(ElementsToUnlockInterface, texttDiamondsAndCoins))
    .Field(ENGINE_FIELD(ElementsToUnlockInterface, trenutnoAktivan))
    .Field(ENGINE_FIELD(ElementsToUnlockInterface, dugmeWatchVideoToDoubleCoins))
    .Method(ENGINE_METHOD(ElementsToUnlockInterface, KliknutoNaTebe));
