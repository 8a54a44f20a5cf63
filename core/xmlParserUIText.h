#pragma once
// Fills a screen's interface texts from the "Interfejs" document of the
// stored language ("Engleski" when none is stored), with the font of the
// language's font class (no scale, no material), with the life of
// LokalizovanaScena. An entry with "flatTheText" shows every "/n" of its
// text as a blank. Arabic texts come shaped for display, line by line, so
// their interface texts stay left to right (Text::rightToLeft off) and on
// one line each (best fit or overflow, no wrapping).
#include <string>
#include <tuple>
#include <vector>

#include "core/LokalizovanaScena.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneRecord.h"
#include "engine/ui/Text.h"

class xmlParserUIText : public LokalizovanaScena {
 public:
  struct Texts {
    std::string description;
    engine::Ref<engine::Text> textTransform;
    int xmlIndex = 0;
    bool lokalizujText = true;
    bool flatTheText = false;
    static constexpr auto kFields = std::make_tuple(
        ENGINE_FIELD(Texts, description), ENGINE_FIELD(Texts, textTransform), ENGINE_FIELD(Texts, xmlIndex),
        ENGINE_FIELD(Texts, lokalizujText), ENGINE_FIELD(Texts, flatTheText));
  };

  static inline const std::string pathToLocalizationFile = Lokalizacija::kFolderInterfejs;

  xmlParserUIText() : LokalizovanaScena(pathToLocalizationFile, Lokalizacija::kEngleski) {}

  std::string specijalniFont = Lokalizacija::kFontSpecijalni;
  std::string StandardFont = Lokalizacija::kFontStandard;
  std::string thaiFont = Lokalizacija::kFontThai;
  std::vector<Texts> texts;

  void PromeniJezik() override;

 protected:
  xmlParserUIText(std::string folder, std::string kadNema) : LokalizovanaScena(std::move(folder), std::move(kadNema)) {}
};
