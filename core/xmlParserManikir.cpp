/*
 * Start runs PromeniJezik, which first sets font and material on every filled slot and then writes
 * wording and scale by position. A subclass picks the indices, the folder and how strictly empty
 * slots are treated through the protected constructor.
 */
#include "core/xmlParserManikir.h"

#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void xmlParserManikir::Start() { PromeniJezik(); }

void xmlParserManikir::PromeniJezik() {
  std::string jezik = Lokalizacija::TrenutniJezik(Lokalizacija::kEngleski);
  Lokalizacija::Citac citac(folder_, jezik);
  aset = citac.putanja();

  auto klasa = Lokalizacija::ProveriJezikZaFont(jezik);
  const std::string& font = Lokalizacija::PoKlasi(klasa, specijalniFont, ObicanFont, taiFont);
  const auto& mat = Lokalizacija::PoKlasi(klasa, specijalniFontMaterijal, ObicanFontMaterijal, taiMaterijal);
  // Goes by the slots, not the indices, so a text beyond the end of brojkeZaTekstove still gets
  // its font but keeps its wording.
  for (auto& t : Tekstovi) {
    if (!t) continue;
    t->fontName = font;
    if (mat) t->setSharedMaterial(mat);
  }

  for (size_t i = 0; i < brojkeZaTekstove.size(); ++i) {
    // The lists may differ in length: with 9 indices and 7 slots, positions 7 and 8 give null.
    engine::TextMesh* t = i < Tekstovi.size() ? Tekstovi[i].get() : nullptr;
    if (!t) {
      // An index without a slot is logged in either mode, an empty slot only when svakiMora_ is
      // set; the remaining texts are still filled.
      if (svakiMora_ || i >= Tekstovi.size())
        engine::Log::Error(gameObject().name() + ": no text object " + std::to_string(i) + " for text " +
                           std::to_string(brojkeZaTekstove[i]));
      continue;
    }
    auto nadjen = citac.Nadji(brojkeZaTekstove[i]);
    t->text = nadjen.Prikaz();
    t->transform().setLocalScale({nadjen.velicina, nadjen.velicina, nadjen.velicina});
  }
}

ENGINE_CLASS(xmlParserManikir, engine::Component)
    .Field(ENGINE_FIELD(xmlParserManikir, specijalniFont))
    .Field(ENGINE_FIELD(xmlParserManikir, specijalniFontMaterijal))
    .Field(ENGINE_FIELD(xmlParserManikir, ObicanFont))
    .Field(ENGINE_FIELD(xmlParserManikir, ObicanFontMaterijal))
    .Field(ENGINE_FIELD(xmlParserManikir, taiFont))
    .Field(ENGINE_FIELD(xmlParserManikir, taiMaterijal))
    .Field(ENGINE_FIELD(xmlParserManikir, Tekstovi))
    .Field(ENGINE_FIELD(xmlParserManikir, brojkeZaTekstove))
    .Method(ENGINE_METHOD(xmlParserManikir, PromeniJezik));
