#pragma once
// Single texts by index from the five folders, in the stored language and
// shaped for display when it is "Arapski". The ...BezEntera forms show a
// text on one line (shaped first, then every line break a blank).
#include <string>

#include "core/Lokalizacija.h"
#include "engine/core/Component.h"

class xmlParserKojiVracaTekst : public engine::Component {
 public:
  static inline const std::string pathToLocalizationFile = Lokalizacija::kFolderMiniIgrice;
  static inline const std::string pathToLocalizationFileFortune = Lokalizacija::kFolderFortune;
  static inline const std::string pathToLocalizationFile3 = Lokalizacija::kFolderMisije;
  static inline const std::string pathToLocalizationFileInterfejs = Lokalizacija::kFolderInterfejs;
  static inline const std::string pathToLocalizationFileItems = Lokalizacija::kFolderItems;

  // The path of the document last read.
  std::string aset;

  std::string VratiMiTekst(int index);  // MiniIgrice
  std::string VratiMiTekstFortune(int index);
  std::string VratiMiTekstMisije(int index);
  std::string VratiMiTekstInterfejs(int index);
  std::string VratiMiTekstItems(int index);
  std::string VratiMiTekstInterfejsBezEntera(int index);
  std::string VratiMiTekstMisijeBezEntera(int index);

 private:
  std::string Tekst(const std::string& folder, int index);
};
