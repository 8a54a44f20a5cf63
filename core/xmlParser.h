#pragma once
// Fills a scene's 3D texts from the "Interfejs" document of the stored
// language, with each text's display scale and the font and material of
// the language's font class (the life of LokalizovanaScena).
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/LokalizovanaScena.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneRecord.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/TextMesh.h"

class xmlParser : public LokalizovanaScena {
 public:
  struct Texts {
    std::string description;
    engine::Ref<engine::TextMesh> textTransform;
    int xmlIndex = 0;
    float textScale = 1;
    // False: the entry only gets the font and keeps its text.
    bool lokalizujText = true;
    static constexpr auto kFields = std::make_tuple(
        ENGINE_FIELD(Texts, description), ENGINE_FIELD(Texts, textTransform), ENGINE_FIELD(Texts, xmlIndex),
        ENGINE_FIELD(Texts, textScale), ENGINE_FIELD(Texts, lokalizujText));
  };

  static inline const std::string pathToLocalizationFile = Lokalizacija::kFolderInterfejs;

  xmlParser() : LokalizovanaScena(pathToLocalizationFile, "") {}

  // Font resource names and materials by font class; a null material
  // leaves the text's own.
  std::string specijalniFont = Lokalizacija::kFontSpecijalni;
  std::shared_ptr<engine::Material> specijalniFontMaterijal;
  std::string StandardFont = Lokalizacija::kFontStandard;
  std::shared_ptr<engine::Material> StandardFontMat;
  std::string thaiFont = Lokalizacija::kFontThai;
  std::shared_ptr<engine::Material> ThaiMat;
  std::vector<Texts> texts;

  void PromeniJezik() override;
};
