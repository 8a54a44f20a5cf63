#pragma once
// The match-3 game's shared enumerations, with the values the level
// documents and the stored fields use, and the two plain records a level
// document fills.
#include <string>
#include <tuple>

#include "engine/core/MemberField.h"

enum class GameState {
  Map = 0, PrepareGame = 1, PrepareBoosts = 2, Playing = 3, Highscore = 4, GameOver = 5, Pause = 6,
  PreWinAnimations = 7, Win = 8, WaitForPopup = 9, WaitAfterClose = 10, BlockedGame = 11, Tutorial = 12,
  PreTutorial = 13, WaitForPotion = 14, PreFailed = 15, PreFailedBomb = 16, RegenLevel = 17
};
enum class Target { SCORE = 0, COLLECT = 1, ITEMS = 2, BLOCKS = 3, CAGES = 4, BOMBS = 5 };
enum class LIMIT { MOVES = 0, TIME = 1 };
enum class ItemsTypes {
  NONE = 0, VERTICAL_STRIPPED = 1, HORIZONTAL_STRIPPED = 2, PACKAGE = 3, CHOCOBOMB = 4, INGREDIENT = 5, BOMB = 6
};
enum class SquareTypes {
  NONE = 0, EMPTY = 1, BLOCK = 2, WIREBLOCK = 3, SOLIDBLOCK = 4, DOUBLESOLIDBLOCK = 5, DOUBLEBLOCK = 6,
  UNDESTROYABLE = 7, THRIVING = 8
};
enum class Ingredients { None = 0, Ingredient1 = 1, Ingredient2 = 2, Ingredient3 = 3, Ingredient4 = 4 };
// `ItemN` is piece colour N - 1.
enum class CollectItems { None = 0, Item1 = 1, Item2 = 2, Item3 = 3, Item4 = 4, Item5 = 5, Item6 = 6 };
enum class CollectStars { NONE = 0, STAR_1 = 1, STARS_2 = 2, STARS_3 = 3 };
enum class FindSeparating { NONE = 0, HORIZONTAL = 1, VERTICAL = 2 };

const char* ImeStanja(GameState s);

// One cell as a level document gives it: base layer and obstacle.
struct SquareBlocks {
  SquareTypes block = SquareTypes::EMPTY;
  SquareTypes obstacle = SquareTypes::NONE;
};

// One collection goal; `count` falls as pieces fly to it.
struct CollectedIngredients {
  std::string name;
  std::string sprite;  // picture path
  bool check = false;
  int count = 0;
  static constexpr auto kFields = std::make_tuple(ENGINE_FIELD(CollectedIngredients, name),
                                                  ENGINE_FIELD(CollectedIngredients, sprite),
                                                  ENGINE_FIELD(CollectedIngredients, count));
};
