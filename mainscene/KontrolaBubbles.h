#pragma once
// The cat's thought bubbles: the main-scene set by bubble index (0 a
// thought, 2 dirty teeth, 3 dirty, 4 hungry, 5 tired, 6 toilet, 7-10 the
// sibling games, 11 the native ad) and the bedroom's set (0-3 sibling
// games, 4 native ad). At most one of both sets shows at a time.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class KontrolaAnimacija;

class KontrolaBubbles : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> bubbles;
  engine::Ref<KontrolaAnimacija> animacije;
  // No bubble opens while the level-up screen shows.
  engine::Ref<engine::GameObject> LevelUp;
  std::vector<engine::Ref<engine::GameObject>> bubblesZaSpavacu;  // entries may be empty

  void UpaliBubble(int arg);
  void UgasiSveBubbles();
  void UgasiSveBubblesZaSpavacu();
  void UpaliBubbleZaSpavacu(int arg);

 private:
  bool LevelUpShown() const { return LevelUp && LevelUp->activeInHierarchy(); }
};
