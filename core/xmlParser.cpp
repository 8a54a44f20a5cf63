/*
 * Applies the language in two passes over texts, with one reader serving the second. The first
 * sets font and material on each entry that has a text object; the second sets wording and scale,
 * and only where lokalizujText is on.
 */
#include "core/xmlParser.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Transform.h"

void xmlParser::PromeniJezik() {
  std::string jezik = Jezik();
  Lokalizacija::Citac citac(folder(), jezik);
  aset = citac.putanja();

  auto klasa = Lokalizacija::ProveriJezikZaFont(jezik);
  const std::string& font = Lokalizacija::PoKlasi(klasa, specijalniFont, StandardFont, thaiFont);
  const auto& mat = Lokalizacija::PoKlasi(klasa, specijalniFontMaterijal, StandardFontMat, ThaiMat);
  for (auto& t : texts) {
    if (!t.textTransform) continue;
    t.textTransform->fontName = font;
    if (mat) t.textTransform->setSharedMaterial(mat);
  }

  for (auto& t : texts) {
    if (!t.textTransform || !t.lokalizujText) continue;
    auto nadjen = citac.Nadji(t.xmlIndex);
    t.textTransform->text = nadjen.Prikaz();
    // The scale found replaces the one set in the scene, so textScale shows what was applied last.
    t.textScale = nadjen.velicina;
    // One value serves all three axes, overwriting any uneven scale the object had.
    t.textTransform->transform().setLocalScale({nadjen.velicina, nadjen.velicina, nadjen.velicina});
  }
}

ENGINE_CLASS(xmlParser, LokalizovanaScena)
    .Field(ENGINE_FIELD(xmlParser, specijalniFont))
    .Field(ENGINE_FIELD(xmlParser, specijalniFontMaterijal))
    .Field(ENGINE_FIELD(xmlParser, StandardFont))
    .Field(ENGINE_FIELD(xmlParser, StandardFontMat))
    .Field(ENGINE_FIELD(xmlParser, thaiFont))
    .Field(ENGINE_FIELD(xmlParser, ThaiMat))
    .Field(ENGINE_FIELD(xmlParser, texts));
