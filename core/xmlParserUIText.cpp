/*
 * Rewrites a screen's labels for the current language in two passes: the first sets the fonts, the
 * second the texts. Each index is looked up through a Citac opened for the folder and language,
 * and the result is written in its Prikaz form. An entry without a text object is logged and
 * passed over.
 */
#include "core/xmlParserUIText.h"

#include <map>

#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"

void xmlParserUIText::PromeniJezik() {
  std::string jezik = Jezik();
  Lokalizacija::Citac citac(folder(), jezik);
  aset = citac.putanja();

  const std::string& font =
      Lokalizacija::PoKlasi(Lokalizacija::ProveriJezikZaFont(jezik), specijalniFont, StandardFont, thaiFont);
  for (auto& t : texts)
    if (t.textTransform) t.textTransform->font = font;

  // A flattened text stays flattened for later entries of the same index.
  std::map<int, Lokalizacija::Nadjen> ravni;
  for (auto& t : texts) {
    if (!t.textTransform) {
      engine::Log::Error("Text fali: " + t.description + " " + std::to_string(t.xmlIndex));
      continue;
    }
    if (!t.lokalizujText) continue;
    // After an entry 7 has been flattened, a later entry 7 shows blanks too, while an earlier one
    // keeps its breaks.
    auto it = ravni.find(t.xmlIndex);
    Lokalizacija::Nadjen nadjen = it != ravni.end() ? it->second : citac.Nadji(t.xmlIndex);
    if (t.flatTheText) {
      for (size_t p = nadjen.tekst.find("/n"); p != std::string::npos; p = nadjen.tekst.find("/n", p + 1))
        nadjen.tekst.replace(p, 2, " ");
      ravni[t.xmlIndex] = nadjen;
    }
    t.textTransform->text = nadjen.Prikaz();
  }
}

ENGINE_CLASS(xmlParserUIText, LokalizovanaScena)
    .Field(ENGINE_FIELD(xmlParserUIText, specijalniFont))
    .Field(ENGINE_FIELD(xmlParserUIText, StandardFont))
    .Field(ENGINE_FIELD(xmlParserUIText, thaiFont))
    .Field(ENGINE_FIELD(xmlParserUIText, texts));
