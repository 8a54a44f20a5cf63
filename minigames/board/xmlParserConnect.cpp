/*
 * Fetches match-3 texts by number from the mini-game folder and fills the eight goal descriptions.
 */
#include "minigames/board/xmlParserConnect.h"

#include "engine/core/ClassRegistry.h"

std::string xmlParserConnect::Tekst(int n) {
  return Lokalizacija::Tekst(Lokalizacija::kFolderMiniIgrice, n, Lokalizacija::kEngleski);
}

void xmlParserConnect::SetUpMissions(std::vector<std::string>& opisi) {
  // Sizing first makes the indexed writes below valid.
  opisi.resize(8);
  for (int i = 0; i < 7; ++i) opisi[static_cast<size_t>(i)] = Tekst(80 + i);
  opisi[7] = Tekst(101);
}

ENGINE_CLASS(xmlParserConnect, xmlParserManikir);
