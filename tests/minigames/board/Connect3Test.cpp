// Match-3: the level documents, the levels shipped, the board built from
// cell codes, goals and stars, and the scene played through its states.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/PlayerPrefs.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/TextMesh.h"
#include "engine/input/Input.h"
#include "minigames/board/Counter_.h"
#include "minigames/board/EventsListener.h"
#include "minigames/board/GameFieldAnim.h"
#include "minigames/board/InitScript.h"
#include "minigames/board/Item.h"
#include "minigames/board/LevelManager.h"
#include "minigames/board/Square.h"
#include "progression/MisijeGlavnaKontrola.h"
#include "tests/mainscene/HubFixture.h"

namespace {

// A controller on a bare object with two ingredient records, as the scene has.
class Connect3Doc : public HubFixture {
 protected:
  LevelManager* lm = nullptr;
  void SetUp() override {
    HubFixture::SetUp();
    Open();
    auto* init = engine::GameObject::Create("InitScript")->AddComponent<InitScript>();
    init->collectedIngredients = {{"Cherries", "a", false, 0}, {"Acorn", "b", false, 0}};
    engine::GameObject* o = engine::GameObject::Create("LevelManager");
    lm = o->AddComponent<LevelManager>();
    lm->GameField = engine::GameObject::Create("GameField");
    lm->GameField->AddComponent<GameFieldAnim>();
    LevelManager::THIS = lm;
  }
  bool Read(const std::string& body) { return lm->ProcessGameDataFromString(body); }
  // A board in play whose pieces take the colours given, one string a row.
  void Board(const std::vector<std::string>& rows, LIMIT limit = LIMIT::MOVES) {
    int cols = static_cast<int>(rows[0].size()), n = static_cast<int>(rows.size());
    std::string doc = "MODE 0\nSIZE " + std::to_string(cols) + "/" + std::to_string(n) + "\nLIMIT " +
                      (limit == LIMIT::TIME ? "1" : "0") + "/20\nCOLOR LIMIT 2\nSTARS 1/2/3\nGETSTARS 1\n";
    for (int r = 0; r < n; ++r)
      for (int c = 0; c < cols; ++c) doc += c + 1 < cols ? "11 " : "11\n";
    ASSERT_TRUE(Read(doc));
    for (auto& s : lm->squaresArray)
      if (s) engine::Destroy(s->gameObject());
    lm->squaresArray.assign(static_cast<size_t>(cols * n), nullptr);
    lm->GenerateLevel();
    lm->GenerateNewItems(false);
    for (int r = 0; r < n; ++r)
      for (int c = 0; c < cols; ++c) At(c, r)->COLOR = rows[static_cast<size_t>(r)][static_cast<size_t>(c)] - '0';
    lm->destroyAnyway.clear();
    lm->dragBlocked = false;
    lm->setGameStatus(GameState::Playing);
  }
  Item* At(int c, int r) const { return lm->GetSquare(c, r)->item.get(); }
  MisijeGlavnaKontrola* Misije() {
    if (!MisijeGlavnaKontrola::kontrolaMisija)
      engine::GameObject::Create("Misije")->AddComponent<MisijeGlavnaKontrola>();
    return MisijeGlavnaKontrola::kontrolaMisija.get();
  }
  // The ids among `ids` reported since the last call, in order.
  std::vector<int> Prijave(std::initializer_list<int> ids) {
    std::vector<int> out;
    for (auto& r : Misije()->izvestaji)
      if (std::find(ids.begin(), ids.end(), r.misija) != ids.end()) out.push_back(r.misija);
    Misije()->izvestaji.clear();
    return out;
  }
  static std::string Score(const std::string& extra = "") {
    return "MODE 0\nSIZE 3/2\nLIMIT 0/20\nCOLOR LIMIT 5\nSTARS 300/600/900\nGETSTARS 3\n" + extra + "11 11 11\n11 11 11\n";
  }
};

TEST_F(Connect3Doc, EachKeywordFillsItsField) {
  ASSERT_TRUE(Read("MODE 3\r\nSIZE 7/8\r\nLIMIT 1/90\r\nCOLOR LIMIT 4\r\nSTARS 100/200/300\r\nCAGE 3\r\n"
                   "BOMBS 2/5\r\n21 61 23 11 00 11 11\r\n"));
  EXPECT_EQ(lm->target, Target::BLOCKS);
  EXPECT_EQ(lm->maxCols, 7);
  EXPECT_EQ(lm->maxRows, 8);
  EXPECT_EQ(lm->limitType, LIMIT::TIME);
  EXPECT_EQ(lm->Limit, 90);
  EXPECT_EQ(lm->colorLimit, 4);
  EXPECT_EQ(lm->star2, 200);
  EXPECT_EQ(lm->cageHP, 3);
  EXPECT_EQ(lm->bombsCollect, 2);
  EXPECT_EQ(lm->bombTimer, 5);
  // 21 one layer, 61 two, 23 one layer under a cage; a short document leaves plain cells.
  EXPECT_EQ(lm->targetBlocks, 4);
  EXPECT_EQ(lm->TargetCages, 1);
  EXPECT_EQ(static_cast<int>(lm->levelSquaresFile[4].block), 0);
  EXPECT_EQ(lm->levelSquaresFile[30].block, SquareTypes::EMPTY);
  ASSERT_TRUE(Read(Score()));
  EXPECT_EQ(lm->starsTargetCount, CollectStars::STARS_3);
}

TEST_F(Connect3Doc, Goals) {
  ASSERT_TRUE(Read("MODE 2\nSIZE 3/1\nLIMIT 0/9\nCOLOR LIMIT 5\nSTARS 1/2/3\nCOLLECT COUNT 4/6\nCOLLECT ITEMS 0/3\n11 11 11\n"));
  EXPECT_EQ(lm->collectItems[0], CollectItems::Item1);
  EXPECT_EQ(lm->collectItems[1], CollectItems::Item4);
  ASSERT_EQ(lm->ingrTarget.size(), 2u);
  EXPECT_EQ(lm->GetRestIngredients(), 10);
  // Collect mode: counts beyond the scene's two records are dropped; kinds swap names, not records.
  ASSERT_TRUE(Read("MODE 1\nSIZE 3/1\nLIMIT 0/9\nCOLOR LIMIT 5\nSTARS 1/2/3\nCOLLECT COUNT 5/3/2\nCOLLECT ITEMS 1/0\n11 11 11\n"));
  ASSERT_EQ(lm->ingrTarget.size(), 2u);
  EXPECT_EQ(lm->ingrTarget[0].count, 5);
  EXPECT_EQ(lm->ingrTarget[0].name, "Acorn");
  EXPECT_EQ(lm->ingrTarget[1].name, "Cherries");
  EXPECT_EQ(InitScript::Instance->collectedIngredients[0].name, "Cherries");
}

// A fruit level shows one widget per goal with a count, with its fruit; a
// collected piece lowers its goal as its copy takes off, and lands.
TEST_F(Connect3Doc, GoalWidgetsAndFlights) {
  Frames(1);  // the scene's start, then the level held still
  lm->StopAllCoroutines();
  lm->setGameStatus(GameState::Pause);
  for (int c = 0; c < 6; ++c) lm->items.push_back("Sprites/Connect3/Voce" + std::to_string(c));
  lm->ingrObject = engine::GameObject::Create("Ingredients");
  engine::GameObject* widget = engine::GameObject::Create("CollectGUIObj");
  widget->SetActive(false);
  engine::GameObject::Create("Image", &widget->transform())->AddComponent<engine::SpriteRenderer>();
  engine::GameObject::Create("CountIngr", &widget->transform())->AddComponent<Counter_>();
  lm->collectGUIObj = widget;
  ASSERT_TRUE(Read("MODE 2\nSIZE 3/1\nLIMIT 0/9\nCOLOR LIMIT 5\nSTARS 1/2/3\nCOLLECT COUNT 4/0/6\nCOLLECT ITEMS 0/1/3\n"
                   "11 11 11\n"));
  lm->NumIngredients = static_cast<int>(lm->ingrTarget.size());
  lm->squaresArray.assign(3, nullptr);
  lm->GenerateLevel();
  lm->GenerateNewItems(false);
  lm->InitTargets();
  engine::Transform& goals = lm->ingrObject->transform();
  ASSERT_EQ(goals.childCount(), 2);
  EXPECT_EQ(goals.GetChild(0)->gameObject().name(), "Ingr0");
  EXPECT_EQ(goals.GetChild(1)->gameObject().name(), "Ingr2");
  EXPECT_EQ(goals.Find("Ingr2/Image")->gameObject().GetComponent<engine::SpriteRenderer>()->spritePath(), lm->items[3]);
  EXPECT_EQ(goals.Find("Ingr2/CountIngr")->gameObject().GetComponent<Counter_>()->ingrTrackNumber, 2);
  Item* it = At(0, 0);
  it->COLOR = 2;  // no goal's colour
  lm->CheckCollectedTarget(it);
  EXPECT_FALSE(lm->ingredientFly);
  it->COLOR = 3;
  lm->CheckCollectedTarget(it);
  EXPECT_EQ(lm->ingrTarget[2].count, 5);
  EXPECT_TRUE(lm->ingredientFly);
  EXPECT_TRUE(engine::GameObject::Find("Let"));
  Seconds(2);
  EXPECT_FALSE(lm->ingredientFly);
  EXPECT_FALSE(engine::GameObject::Find("Let"));
  EXPECT_EQ(lm->ingrTarget[2].count, 5);
  lm->InitTargets();  // a new level's goals replace the old widgets
  Frames(1);
  EXPECT_EQ(goals.childCount(), 2);
}

TEST_F(Connect3Doc, MalformedDocumentsAreRefusedWhole) {
  const std::string cases[] = {
      "MODE x\nSIZE 3/1\nLIMIT 0/9\nCOLOR LIMIT 5\nSTARS 1/2/3\nGETSTARS 1\n11 11 11\n",  // not a number
      "11 11 11\nMODE 0\nSIZE 3/1\nLIMIT 0/9\nCOLOR LIMIT 5\nSTARS 1/2/3\nGETSTARS 1\n",  // grid before SIZE
      Score("1 11 11\n"),                                                                // short code
      Score("11 11 11\n"),                                                               // too many rows
      "MODE 0\nSIZE 2/2\nLIMIT 0/9\nCOLOR LIMIT 5\nSTARS 1/2/3\nGETSTARS 1\n11 11 11\n",  // too many cells
      "MODE 2\nSIZE 1/1\nLIMIT 0/9\nCOLOR LIMIT 5\nSTARS 1/2/3\nCOLLECT ITEMS 0/1/2/3/4/5/0\n11\n",
      "MODE 0\nSIZE 1/1\nLIMIT 0/9\nCOLOR LIMIT 5\nSTARS 1/2/3\n11\n",     // score without GETSTARS
      "MODE 3\nSIZE 1/1\nLIMIT 0/9\nCOLOR LIMIT 5\n21\n",                 // no STARS: the bar divides by it
      "MODE 3\nSIZE 1/1\nLIMIT 0/9\nSTARS 1/2/3\n21\n",                   // no COLOR LIMIT: colours drawn below it
      "MODE 3\nSIZE 1/2\nLIMIT 0/9\nCOLOR LIMIT 5\nSTARS 1/2/3\n21\n  \n",  // a blank grid row
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(Read(c)) << c;
    EXPECT_FALSE(lm->levelLoaded) << c;
    EXPECT_FALSE(lm->greska.empty()) << c;
  }
}

TEST_F(Connect3Doc, LevelNumbersNameTheirDocument) {
  PlayerPrefs::DeleteKey("OpenLevel");
  lm->LoadLevel();
  EXPECT_EQ(lm->currentLevel, 1);
  EXPECT_EQ(PlayerPrefs::GetInt("OpenLevel"), 1);
  EXPECT_EQ(lm->maxCols, 5);
  PlayerPrefs::SetInt("OpenLevel", 10);
  lm->LoadLevel();
  EXPECT_TRUE(lm->levelLoaded);
  EXPECT_EQ(lm->currentLevel, 10);
  lm->LoadDataFromLocal(31);
  EXPECT_FALSE(lm->levelLoaded);
}

// Every level shipped: it reads, fits the board's camera, has stars, its
// goals are on its board and every cell that holds a piece refills from above.
TEST_F(Connect3Doc, ShippedLevelsAreSound) {
  std::set<Target> modes;
  std::set<LIMIT> limits;
  std::set<int> obstacles;
  bool holes = false;
  int n = 0;
  for (; engine::Resources::Exists("Connect3/Levels/" + std::to_string(n + 1)); ++n) {
    int level = n + 1;
    lm->LoadDataFromLocal(level);
    ASSERT_TRUE(lm->levelLoaded) << level << ": " << lm->greska;
    // 4/3 scale, 1.2 pitch: the field's x from -cols*0.8, 9:16 half width 5.625; rows below the HUD.
    EXPECT_LE(lm->maxCols * 1.6f, 11.25f) << level;
    EXPECT_LE(static_cast<float>(lm->maxRows) / 1.4f + 0.8f, 7.35f) << level;
    EXPECT_GE(static_cast<float>(lm->maxRows) / 1.4f - 1.6f * static_cast<float>(lm->maxRows - 1) - 0.8f, -9.0f) << level;
    EXPECT_GT(lm->star1, 0) << level;
    EXPECT_NE(lm->target, Target::BOMBS) << level;
    modes.insert(lm->target);
    limits.insert(lm->limitType);
    if (lm->target == Target::SCORE) { EXPECT_NE(lm->starsTargetCount, CollectStars::NONE) << level; }
    if (lm->target == Target::BLOCKS) { EXPECT_GT(lm->targetBlocks, 0) << level; }
    if (lm->target == Target::CAGES) { EXPECT_GT(lm->TargetCages, 0) << level; }
    if (lm->TargetCages > 0) { EXPECT_GE(lm->cageHP, 1) << level; }
    if (lm->target == Target::COLLECT) {
      EXPECT_FALSE(lm->ingrTarget.empty()) << level;
      for (auto& g : lm->ingrTarget) EXPECT_TRUE(g.check && g.count > 0 && !g.sprite.empty()) << level;
    }
    if (lm->target == Target::ITEMS)
      for (size_t i = 0; i < lm->ingrTarget.size(); ++i) {
        int c = static_cast<int>(lm->collectItems[i]) - 1;
        EXPECT_TRUE(c >= 0 && c < lm->colorLimit) << level << " goal " << i;
      }
    for (int col = 0; col < lm->maxCols; ++col) {
      bool zid = false;
      for (int row = 0; row < lm->maxRows; ++row) {
        const SquareBlocks& b = lm->levelSquaresFile[static_cast<size_t>(col + row * lm->maxCols)];
        if (b.block == SquareTypes::NONE) {
          holes = true;
          continue;
        }
        obstacles.insert(static_cast<int>(b.obstacle));
        obstacles.insert(static_cast<int>(b.block) * 10);
        EXPECT_FALSE(zid) << level << ": cell " << col << "," << row << " under an undestroyable block";
        if (b.obstacle == SquareTypes::UNDESTROYABLE) zid = true;
      }
    }
  }
  EXPECT_EQ(n, 30);
  EXPECT_EQ(modes.size(), 5u);
  EXPECT_EQ(limits.size(), 2u);
  EXPECT_TRUE(holes);
  for (int o : {3, 4, 5, 7, 8, 20, 60}) EXPECT_TRUE(obstacles.count(o)) << o;
  lm->LoadDataFromLocal(1);
  EXPECT_EQ(lm->target, Target::SCORE);
  EXPECT_EQ(lm->limitType, LIMIT::MOVES);
  EXPECT_LE(lm->Limit, 10);
}

TEST_F(Connect3Doc, BoardFromCellCodes) {
  for (int cols : {7, 8}) {
    std::string grid;
    for (int r = 0; r < 2; ++r) {
      for (int c = 0; c < cols; ++c) grid += c ? " 11" : "11";
      grid += "\n";
    }
    ASSERT_TRUE(Read("MODE 3\nSIZE " + std::to_string(cols) + "/2\nLIMIT 0/9\nCOLOR LIMIT 5\nSTARS 1/2/3\n" + grid));
    lm->squaresArray.assign(static_cast<size_t>(cols * 2), nullptr);
    lm->GenerateLevel();
    auto pic = [&](int c, int r) {
      return lm->GetSquare(c, r)->gameObject().GetComponent<engine::SpriteRenderer>()->spritePath();
    };
    EXPECT_EQ(pic(0, 0), cols == 7 ? lm->squareSprite : lm->squareSprite1) << cols;
    EXPECT_EQ(pic(1, 0), cols == 7 ? lm->squareSprite1 : lm->squareSprite) << cols;
    EXPECT_EQ(pic(0, 1), cols == 7 ? lm->squareSprite1 : lm->squareSprite) << cols;
  }
  ASSERT_TRUE(Read("MODE 4\nSIZE 3/3\nLIMIT 0/9\nCOLOR LIMIT 5\nSTARS 1/2/3\nCAGE 3\n00 64 13\n11 11 11\n11 00 11\n"));
  lm->squaresArray.assign(9, nullptr);
  lm->GenerateLevel();
  lm->GenerateNewItems(false);
  Square* rupa = lm->GetSquare(0, 0);
  EXPECT_EQ(rupa->type, SquareTypes::NONE);
  EXPECT_FALSE(rupa->item);
  EXPECT_EQ(lm->GetSquare(1, 0)->type, SquareTypes::SOLIDBLOCK);
  EXPECT_EQ(lm->GetSquare(1, 0)->block.size(), 3u);
  EXPECT_FALSE(lm->GetSquare(1, 0)->item);
  EXPECT_EQ(lm->GetSquare(2, 0)->type, SquareTypes::WIREBLOCK);
  EXPECT_EQ(lm->GetSquare(2, 0)->cageHP, 3);
  EXPECT_TRUE(lm->GetSquare(2, 0)->item);
  // Borders: a hole between a cell on its left and one above gets one inner corner.
  lm->GenerateOutline();
  auto ivice = [&](int c, int r) {
    int n = 0;
    for (int i = 0; i < lm->GetSquare(c, r)->transform().childCount(); ++i)
      n += lm->GetSquare(c, r)->transform().GetChild(i)->gameObject().name() == "outline";
    return n;
  };
  EXPECT_EQ(ivice(1, 2), 2);  // the bottom-middle hole: left+upper and right+upper
  EXPECT_EQ(ivice(0, 1), 1);  // an edge cell
  EXPECT_EQ(ivice(2, 2), 2);  // a corner visited twice
}

TEST_F(Connect3Doc, SeededColours) {
  ASSERT_TRUE(Read("MODE 1\nSIZE 3/3\nLIMIT 0/9\nCOLOR LIMIT 2\nSTARS 1/2/3\nCOLLECT COUNT 50\nCOLLECT ITEMS 0\n"
                   "11 11 11\n11 11 11\n11 11 11\n"));
  lm->NumIngredients = 1;
  engine::Random::Seed(5);
  for (int round = 0; round < 40; ++round) {
    for (auto& s : lm->squaresArray)
      if (s) engine::Destroy(s->gameObject());
    lm->squaresArray.assign(9, nullptr);
    lm->GenerateLevel();
    lm->GenerateNewItems(false);
    for (int c = 0; c < 3; ++c) {
      Item* it = lm->GetSquare(c, 2)->item.get();
      EXPECT_NE(it->CurrentType, ItemsTypes::INGREDIENT) << "bottom row, column " << c;
    }
    // Column 2's piece is drawn after those right of and below it: with two
    // colours and both ruled out it repeats one, never anything else.
    for (Item* it : lm->GetItems())
      if (it->CurrentType == ItemsTypes::NONE) {
        EXPECT_TRUE(it->COLOR == 0 || it->COLOR == 1);
      }
  }
}

// A new piece's colour avoids those of its right and lower neighbours, and
// of its left one from column 2 on; with all ruled out any colour comes.
TEST_F(Connect3Doc, ColourAvoidsItsNeighbours) {
  struct Case {
    int col, limit, left, right, below;  // the cell on the top row of a 3 x 2 board
    std::set<int> want;
  };
  const Case cases[] = {
      {2, 3, 0, -1, 1, {2}},    // left and below ruled out; no right in the last column
      {1, 3, 2, 0, 1, {2}},     // column 1 may take its left neighbour's colour
      {1, 2, 0, 0, 1, {0, 1}},  // every colour ruled out: either, a repeat
  };
  engine::Random::Seed(7);
  for (const Case& c : cases) {
    Board({"000", "000"});
    lm->colorLimit = c.limit;
    At(c.col - 1, 0)->COLOR = c.left;
    if (c.right >= 0) At(c.col + 1, 0)->COLOR = c.right;
    At(c.col, 1)->COLOR = c.below;
    std::set<int> got;
    for (int i = 0; i < 40; ++i) {
      At(c.col, 0)->GenColor(-1, true);
      got.insert(At(c.col, 0)->COLOR);
    }
    EXPECT_EQ(got, c.want) << "column " << c.col << ", " << c.limit << " colours";
  }
}

// Points float up from the piece in its colour under "CanvasScore" and go.
TEST_F(Connect3Doc, FloatingPoints) {
  engine::GameObject* canvas = engine::GameObject::Create("CanvasScore");
  lm->popupScore = engine::GameObject::Create("PopupScore", &canvas->transform());
  lm->popupScore->AddComponent<engine::TextMesh>();
  lm->popupScore->SetActive(false);
  lm->scoresColors = {engine::Color::white(), engine::Color{1, 0, 0, 1}};
  lm->showPopupScores = true;
  lm->PopupScore(10, {1, 2, 0}, 1);
  lm->PopupScore(100, {0, 0, 0}, 1000);  // an ingredient keeps the template's colour
  ASSERT_EQ(canvas->transform().childCount(), 3);
  auto* t = canvas->transform().GetChild(1)->gameObject().GetComponent<engine::TextMesh>();
  EXPECT_EQ(t->text, "10");
  EXPECT_EQ(t->color, (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(canvas->transform().GetChild(2)->gameObject().GetComponent<engine::TextMesh>()->color, engine::Color::white());
  Seconds(1.6);
  EXPECT_EQ(canvas->transform().childCount(), 1);
}

TEST(Connect3Rules, BarFractions) {
  EXPECT_FLOAT_EQ(LevelManager::Traka(500, 1000, 2000, 3000), 0.12f);
  EXPECT_FLOAT_EQ(LevelManager::Traka(1000, 1000, 2000, 3000), 0.30f);
  EXPECT_FLOAT_EQ(LevelManager::Traka(3000, 1000, 2000, 3000), 0.97f);
}

TEST_F(Connect3Doc, WinOrLose) {
  struct Case {
    Target mode;
    int limit, score;
    bool goal;
    GameState after;
  };
  const Case cases[] = {
      {Target::SCORE, 3, 600, true, GameState::PreWinAnimations},
      {Target::SCORE, 0, 599, false, GameState::GameOver},
      {Target::BLOCKS, 3, 50, true, GameState::Playing},
      {Target::BLOCKS, 0, 50, true, GameState::GameOver},
      {Target::BLOCKS, 0, 150, true, GameState::PreWinAnimations},
      {Target::CAGES, 0, 150, false, GameState::GameOver},
      {Target::BOMBS, 0, 150, false, GameState::Playing},
  };
  for (const Case& c : cases) {
    lm->target = c.mode;
    lm->star1 = 100;
    lm->star2 = 600;
    lm->star3 = 900;
    lm->starsTargetCount = CollectStars::STARS_2;
    lm->Limit = c.limit;
    LevelManager::Score = c.score;
    lm->targetBlocks = c.goal ? 0 : 1;
    lm->TargetCages = c.goal ? 0 : 1;
    lm->bombsCollect = 1;
    lm->TargetBombs = c.goal ? 1 : 0;
    lm->setGameStatus(GameState::Playing);
    lm->StopAllCoroutines();
    lm->CheckWinLose();
    EXPECT_EQ(lm->gameStatus(), c.after) << static_cast<int>(c.mode) << " " << c.limit << " " << c.score;
    lm->StopAllCoroutines();
  }
}

TEST_F(Connect3Doc, StarsOnce) {
  lm->star1 = 100;
  lm->star2 = 200;
  lm->star3 = 300;
  lm->star1Anim = engine::GameObject::Create("s1");
  lm->star1Anim->SetActive(false);
  LevelManager::Score = 0;
  lm->PopupScore(100, {}, 0);
  EXPECT_EQ(lm->stars, 1);
  EXPECT_TRUE(lm->star1Anim->activeSelf());
  lm->PopupScore(50, {}, 0);
  EXPECT_EQ(lm->stars, 1);
  LevelManager::Score = 0;
  lm->CheckStars();
  EXPECT_EQ(lm->stars, 1);
}

// With no burst free a plain piece still finishes: the move settles.
TEST_F(Connect3Doc, APieceWithoutABurstIsDestroyedAtOnce) {
  ASSERT_TRUE(Read("MODE 3\nSIZE 1/1\nLIMIT 0/9\nCOLOR LIMIT 3\nSTARS 1/2/3\n11\n"));
  lm->squaresArray.assign(1, nullptr);
  lm->GenerateLevel();
  lm->GenerateNewItems(false);
  lm->StopAllCoroutines();
  ASSERT_TRUE(lm->itemExplPool.empty());
  Item* it = lm->GetSquare(0, 0)->item.get();
  ASSERT_NE(it, nullptr);
  engine::Ref<Item> ref(it);
  it->DestroyItem(false);
  Frames(3);
  EXPECT_FALSE(ref);
  EXPECT_TRUE(lm->IsAllDestoyFinished());
}

// The scene's start plays level 1; past the last document the run ends as
// a win on the end screen; W, L and Space act only with the developer keys.
TEST_F(Connect3Doc, RunsAndDeveloperKeys) {
  engine::GameObject* canvas = engine::GameObject::Create("CanvasGlobal");
  engine::GameObject* kraj = engine::GameObject::Create("KrajEkran", &canvas->transform());
  kraj->SetActive(false);
  PlayerPrefs::DeleteKey("OpenLevel");
  Frames(80);
  ASSERT_EQ(lm->gameStatus(), GameState::Playing);
  EXPECT_EQ(lm->currentLevel, 1);
  for (bool dev : {false, true}) {
    engine::Input::SetDevKeys(dev);
    int limit = lm->Limit;
    engine::Input::Key("l", true);
    Frames(1);
    engine::Input::Key("l", false);
    Frames(1);
    EXPECT_EQ(lm->Limit, dev ? 1 : limit) << dev;
  }
  engine::Input::SetDevKeys(false);
  PlayerPrefs::SetInt("OpenLevel", 31);
  lm->setGameStatus(GameState::PrepareGame);
  EXPECT_EQ(lm->gameStatus(), GameState::Win);
  EXPECT_TRUE(kraj->activeSelf());
}

// Paths: cells side by side or corner to corner join, two apart never;
// back on the second-to-last piece takes the last off; two pieces are no
// move; three cost a move on a moves level only.
TEST_F(Connect3Doc, Paths) {
  using C = std::pair<int, int>;
  struct Case {
    std::vector<C> drag;
    size_t path;
    LIMIT limit;
    bool move;
  };
  const Case cases[] = {
      {{{0, 0}, {1, 1}}, 2, LIMIT::MOVES, false},                  // diagonal
      {{{0, 0}, {2, 0}}, 1, LIMIT::MOVES, false},                  // two away, a piece between
      {{{0, 2}, {2, 2}}, 1, LIMIT::MOVES, false},                  // two away along the bottom
      {{{0, 0}, {1, 1}, {0, 2}, {1, 1}}, 2, LIMIT::MOVES, false},  // back-track
      {{{0, 0}, {1, 1}, {0, 2}, {0, 0}}, 3, LIMIT::MOVES, true},   // the first piece: nothing
      {{{0, 0}, {1, 0}}, 1, LIMIT::MOVES, false},                  // another colour
      {{{0, 0}, {1, 1}, {2, 2}}, 3, LIMIT::MOVES, true},
      {{{0, 0}, {1, 1}, {2, 2}}, 3, LIMIT::TIME, true},
  };
  for (const Case& c : cases) {
    Board({"010", "101", "000"}, c.limit);
    int limit = lm->Limit, moveID = lm->moveID;
    for (auto [col, row] : c.drag) lm->Drzi(At(col, row));
    EXPECT_EQ(lm->destroyAnyway.size(), c.path) << c.drag.size();
    lm->Pusti();
    lm->StopAllCoroutines();
    EXPECT_EQ(lm->moveID, moveID + c.move) << c.drag.size();
    EXPECT_EQ(lm->Limit, limit - (c.move && c.limit == LIMIT::MOVES)) << c.drag.size();
    EXPECT_EQ(lm->destroyAnyway.empty(), !c.move) << c.drag.size();
    EXPECT_EQ(lm->selectedColor, -1);
  }
}

TEST_F(Connect3Doc, LongPathMissions) {
  for (auto [n, want] : {std::pair{4, std::vector<int>{}}, {5, {37}}, {10, {37, 4}}, {15, {37, 4, 75}}}) {
    Board({"00000", "00000", "00000"});
    Prijave({});
    for (int i = 0; i < n; ++i) lm->Drzi(At(i / 5 % 2 ? 4 - i % 5 : i % 5, i / 5));  // a snake, row by row
    ASSERT_EQ(static_cast<int>(lm->destroyAnyway.size()), n);
    lm->Pusti();
    lm->StopAllCoroutines();
    EXPECT_EQ(Prijave({4, 37, 75}), want) << n;
  }
}

// Levels in a row: a win on level 3 prepares level 4 at once; a loss
// stores level 1 for the next run and leaving forgets the level.
TEST_F(Connect3Doc, LevelsInARow) {
  lm->gameObject().AddComponent<EventsListener>();
  Misije();
  PlayerPrefs::SetInt("OpenLevel", 3);
  Frames(80);
  ASSERT_EQ(lm->gameStatus(), GameState::Playing);
  ASSERT_EQ(lm->currentLevel, 3);
  // Moves to spare when the level is won.
  struct Case {
    LIMIT limit;
    int left;
    std::vector<int> want;
  };
  for (const Case& c : {Case{LIMIT::MOVES, 2, {}}, {LIMIT::MOVES, 3, {44}}, {LIMIT::MOVES, 5, {44, 48}},
                        {LIMIT::TIME, 9, {}}}) {
    lm->limitType = c.limit;
    lm->Limit = c.left;
    Prijave({});
    lm->setGameStatus(GameState::PreWinAnimations);
    lm->StopAllCoroutines();
    EXPECT_EQ(Prijave({44, 48}), c.want) << c.left;
  }
  lm->limitType = LIMIT::MOVES;
  lm->Limit = 3;
  lm->setGameStatus(GameState::PreWinAnimations);
  Seconds(3.5);
  EXPECT_EQ(lm->currentLevel, 4);
  EXPECT_EQ(PlayerPrefs::GetInt("OpenLevel"), 4);
  Seconds(1.5);
  ASSERT_EQ(lm->gameStatus(), GameState::Playing);
  // Starting levels 6 and 11.
  for (auto [level, want] : {std::pair{5, std::vector<int>{}}, {6, {19}}, {11, {19, 56}}}) {
    PlayerPrefs::SetInt("OpenLevel", level);
    Prijave({});
    lm->setGameStatus(GameState::PrepareGame);
    EXPECT_EQ(lm->currentLevel, level);
    EXPECT_EQ(Prijave({19, 56}), want) << level;
  }
  Seconds(1.5);
  ASSERT_EQ(lm->gameStatus(), GameState::Playing);
  lm->Limit = 0;
  LevelManager::Score = 0;
  lm->CheckWinLose();
  EXPECT_EQ(lm->gameStatus(), GameState::GameOver);
  EXPECT_EQ(PlayerPrefs::GetInt("OpenLevel"), 1);
  engine::Destroy(lm->gameObject());
  Frames(1);
  EXPECT_FALSE(PlayerPrefs::HasKey("OpenLevel"));
}

}  // namespace
