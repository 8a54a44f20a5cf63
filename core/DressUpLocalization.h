#pragma once
// Item and decoration names by index from "Items", in the stored language,
// shaped for "Arapski".
#include <string>

#include "core/Lokalizacija.h"
#include "engine/core/Component.h"

class DressUpLocalization : public engine::Component {
 public:
  static inline const std::string pathToLocalizationFile = Lokalizacija::kFolderItems;

  std::string aset;

  std::string VratiMiTekst(int index);
  // On one line: shaped first, then every line break a blank.
  std::string VratiMiTekstBezEntera(int index);
  float VratiVelicinu(int index);
};
