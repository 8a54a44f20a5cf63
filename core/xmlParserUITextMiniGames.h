#pragma once
// The interface-text loader of the mini-game screens: the same as
// xmlParserUIText over the "MiniIgrice" document.
#include "core/xmlParserUIText.h"

class xmlParserUITextMiniGames : public xmlParserUIText {
 public:
  static inline const std::string pathToLocalizationFile = Lokalizacija::kFolderMiniIgrice;

  xmlParserUITextMiniGames() : xmlParserUIText(pathToLocalizationFile, "") {}
};
