// Match-3: the level documents, the levels shipped, the board built from
// cell codes, goals and stars, and the scene played through its states.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/PlayerPrefs.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/gfx/SpriteRenderer.h"
#include "minigames/board/InitScript.h"
#include "minigames/board/Item.h"
#include "minigames/board/LevelManager.h"
#include "minigames/board/Square.h"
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
    LevelManager::THIS = lm;
  }
  bool Read(const std::string& body) { return lm->ProcessGameDataFromString(body); }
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

}  // namespace
