#pragma once
// Single texts by index from "Interfejs", "Items" and "Misije", in the
// stored language ("Engleski" when none is stored), shaped for "Arapski".
#include <string>

#include "core/Lokalizacija.h"
#include "engine/core/Component.h"

class xmlParserText : public engine::Component {
 public:
  static inline const std::string pathToLocalizationFile = Lokalizacija::kFolderInterfejs;
  static inline const std::string pathToLocalizationFile2 = Lokalizacija::kFolderItems;
  static inline const std::string pathToLocalizationFile3 = Lokalizacija::kFolderMisije;

  std::string aset;

  std::string VratiMiTekst(int index);  // Interfejs
  std::string VratiMiTekstItems(int index);
  std::string VratiMiTekstMisije(int index);
  std::string VratiMiTekstMisijeBezEntera(int index);
  // The display scale of "Interfejs" text `index`.
  float VratiVelicinu(int index);
};
