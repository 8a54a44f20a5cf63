#pragma once
// A loading-screen hint: each time it is enabled it shows one random
// "Interfejs" hint of its list on one line, in the language's font. On a
// device with a keyboard, Z and X step through the languages.
#include <string>
#include <vector>

#include "core/Lokalizacija.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class hintText : public engine::Component {
 public:
  static inline const std::string pathToLocalizationFile = Lokalizacija::kFolderInterfejs;

  engine::Ref<engine::Text> hintTXT;
  std::vector<int> indeksi = {136, 141, 142, 148, 149, 233, 236, 237, 238};
  std::string specijalniFont = Lokalizacija::kFontSpecijalni;
  std::string StandardFont = Lokalizacija::kFontStandard;
  std::string thaiFont = Lokalizacija::kFontThai;
  // Position in the language list for the keyboard shortcut.
  int brojPom = 0;
  std::string aset;
  std::vector<std::string> ImenaLok = Lokalizacija::ImenaLok();

  void OnEnable() override;
  void Update() override;

  void IzaberiTekst();
};
