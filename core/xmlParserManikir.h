#pragma once
// Fills a fixed list of 3D texts once, the first time its object is active:
// text object i gets the "Interfejs" (or a subclass's folder) text whose index is entry i of
// brojkeZaTekstove, with its scale, and every text the font and material
// of the language's font class. It never refreshes. Empty slots are skipped.
#include <memory>
#include <string>
#include <vector>

#include "core/Lokalizacija.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/TextMesh.h"

class xmlParserManikir : public engine::Component {
 public:
  xmlParserManikir() : xmlParserManikir({124, 124, 124, 68, 203, 11, 10, 122, 123}, false) {}

  // Font resource names and materials by font class.
  std::string specijalniFont = Lokalizacija::kFontSpecijalni;
  std::shared_ptr<engine::Material> specijalniFontMaterijal;
  std::string ObicanFont = Lokalizacija::kFontStandard;
  std::shared_ptr<engine::Material> ObicanFontMaterijal;
  std::string taiFont = Lokalizacija::kFontThai;
  std::shared_ptr<engine::Material> taiMaterijal;
  std::vector<engine::Ref<engine::TextMesh>> Tekstovi;
  // The path of the document loaded.
  std::string aset;
  // "Interfejs" indices, parallel to Tekstovi.
  std::vector<int> brojkeZaTekstove;
  std::vector<std::string> ImenaLok = Lokalizacija::ImenaLok();

  void Start() override;
  void PromeniJezik();

 protected:
  // `svakiMora`: every slot is meant to be set; an empty one is a scene fault.
  xmlParserManikir(std::vector<int> brojke, bool svakiMora, std::string folder = Lokalizacija::kFolderInterfejs)
      : brojkeZaTekstove(std::move(brojke)), svakiMora_(svakiMora), folder_(std::move(folder)) {}

 private:
  bool svakiMora_;
  std::string folder_;
};
