#pragma once
// Match-3's labels from the mini-game texts (the HUD's limit and goal
// captions, the shared offer, pause and end screens) and the goal
// descriptions the level controller keeps.
#include <string>
#include <vector>

#include "core/xmlParserManikir.h"

class xmlParserConnect : public xmlParserManikir {
 public:
  static constexpr int kPotezi = 75, kVreme = 76;
  xmlParserConnect()
      : xmlParserManikir({75, 78, 68, 27, 54, 1, 2, 3, 70, 71, 28, 14}, false, Lokalizacija::kFolderMiniIgrice) {}
  // Entries 0 to 6 texts 80 to 86, entry 7 text 101.
  static void SetUpMissions(std::vector<std::string>& opisi);
  static std::string Tekst(int n);
};
