#pragma once
// The colouring scene's three text loaders: text i of the document goes to
// Tekstovi[i] with its scale, once, when the loader starts. The first reads
// the mini-games texts and has an eastern font besides the Thai and the
// ordinary one; the second the interface texts, the third the item names.
#include <memory>
#include <string>
#include <vector>

#include "core/Lokalizacija.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/TextMesh.h"

class xmlParserColoringPages : public engine::Component {
 public:
  xmlParserColoringPages()
      : xmlParserColoringPages(Lokalizacija::kFolderMiniIgrice, {49, 64, 57, 26, 28}, Lokalizacija::kFontSpecijalni,
                               true) {}

  std::vector<engine::Ref<engine::TextMesh>> Tekstovi;
  std::vector<int> brojkeZaTekstove;
  std::string ObicanFont;
  std::shared_ptr<engine::Material> ObicanFontMaterijal;
  std::string taiFont = Lokalizacija::kFontThai;
  std::shared_ptr<engine::Material> taiMaterijal;
  std::string istocnjackiFont = Lokalizacija::kFontStandard;
  std::shared_ptr<engine::Material> istocnjackiMaterijal;

  void Start() override;
  // Text n of the mini-games document in the stored language, for display.
  static std::string VratiMiTekstBojanka(int n);

 protected:
  xmlParserColoringPages(std::string folder, std::vector<int> brojke, std::string obican, bool istocnjacki)
      : brojkeZaTekstove(std::move(brojke)), ObicanFont(std::move(obican)), folder_(std::move(folder)),
        istocnjacki_(istocnjacki) {}

 private:
  std::string folder_;
  bool istocnjacki_;
};

class xmlParserColoringPages2 : public xmlParserColoringPages {
 public:
  xmlParserColoringPages2()
      : xmlParserColoringPages(Lokalizacija::kFolderInterfejs,
                               {88, 89, 90, 91, 92, 93, 94, 96, 97, 151, 30, 170, 151, 151, 181, 98,
                                98, 98, 98, 98, 98, 98, 98, 98, 98, 176, 176, 66, 66, 119, 119},
                               Lokalizacija::kFontStandard, false) {}
};

class xmlParserColoringPages3 : public xmlParserColoringPages {
 public:
  xmlParserColoringPages3()
      : xmlParserColoringPages("Lokalizacija/ImenaItema/", {146, 147}, Lokalizacija::kFontStandard, false) {}
};
