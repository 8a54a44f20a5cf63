/*
 * Chooses one font and material from the current language for the loader's texts, then fills them
 * by pairing brojkeZaTekstove[i] with Tekstovi[i]. The two passes are separate, so a text without
 * a number still gets the font.
 */
#include "creative/colouring/xmlParserColoringPages.h"

#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Transform.h"

void xmlParserColoringPages::Start() {
  const std::string jezik = Lokalizacija::TrenutniJezik();
  if (!istocnjacki_) engine::Log::Debug("*************************** Jezik je *************************** " + jezik);
  Lokalizacija::Citac citac(folder_, jezik);
  const auto klasa = Lokalizacija::ProveriJezikZaFont(jezik);
  const bool tai = klasa == Lokalizacija::FontKlasa::Thai;
  // Thai wins over the eastern choice, which needs both istocnjacki_ and the Standard class; a
  // loader built with false uses ObicanFont for a Standard language.
  const bool istok = istocnjacki_ && klasa == Lokalizacija::FontKlasa::Standard;
  const std::string& font = tai ? taiFont : istok ? istocnjackiFont : ObicanFont;
  const auto& mat = tai ? taiMaterijal : istok ? istocnjackiMaterijal : ObicanFontMaterijal;
  for (auto& t : Tekstovi) {
    if (!t) continue;
    t->fontName = font;
    // Without a material the text keeps its own, though its font name has changed.
    if (mat) t->setSharedMaterial(mat);
  }
  // Stops at the shorter list: with 5 numbers and 7 texts, texts 5 and 6 keep their wording and
  // scale.
  for (size_t i = 0; i < brojkeZaTekstove.size() && i < Tekstovi.size(); ++i) {
    engine::TextMesh* t = Tekstovi[i].get();
    if (!t) continue;
    auto nadjen = citac.Nadji(brojkeZaTekstove[i]);
    t->text = nadjen.Prikaz();
    t->transform().setLocalScale({nadjen.velicina, nadjen.velicina, nadjen.velicina});
  }
}

std::string xmlParserColoringPages::VratiMiTekstBojanka(int n) {
  return Lokalizacija::Tekst(Lokalizacija::kFolderMiniIgrice, n, Lokalizacija::kEngleski);
}

ENGINE_CLASS(xmlParserColoringPages, engine::Component)
    .Field(ENGINE_FIELD(xmlParserColoringPages, Tekstovi))
    .Field(ENGINE_FIELD(xmlParserColoringPages, ObicanFont))
    .Field(ENGINE_FIELD(xmlParserColoringPages, ObicanFontMaterijal))
    .Field(ENGINE_FIELD(xmlParserColoringPages, taiFont))
    .Field(ENGINE_FIELD(xmlParserColoringPages, taiMaterijal))
    .Field(ENGINE_FIELD(xmlParserColoringPages, istocnjackiFont))
    .Field(ENGINE_FIELD(xmlParserColoringPages, istocnjackiMaterijal));
ENGINE_CLASS(xmlParserColoringPages2, xmlParserColoringPages);
ENGINE_CLASS(xmlParserColoringPages3, xmlParserColoringPages);
