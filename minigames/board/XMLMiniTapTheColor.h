#pragma once
// Tap-the-colour's labels from the mini-game texts: the instruction screen,
// the HUD's round label and the shared end, pause and offer screens.
#include "core/xmlParserManikir.h"

class XMLMiniTapTheColor : public xmlParserManikir {
 public:
  XMLMiniTapTheColor() : xmlParserManikir({0, 1, 2, 3, 68, 54, 27, 72, 47, 70, 71, 28}, false, Lokalizacija::kFolderMiniIgrice) {}
};
