// The main scene's balance counters, level number and pregnancy bar, from
// their scene file over stored values.
#include <gtest/gtest.h>

#include "core/Konstante.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/store/Store.h"
#include "engine/ui/Text.h"
#include "tests/core/StoreFixture.h"

namespace {

// Builds the balance display from its scene template and checks that one frame is enough to fill
// in the coins, diamonds, level and month.
class BalancesScene : public StoreFixture {};

TEST_F(BalancesScene, CountersShowTheStoredBalancesAndTheMonth) {
  // Both balances are stored before the template is instantiated, so its components find them when
  // they start. The level is set in memory instead, and the value 8 gives both the level number
  // and month 3 of 9.
  engine::Store::SetInt("brojKoina", 1800);
  engine::Store::SetInt("brojDijamanata", 80);
  Konstante::level = 8;
  engine::GameObject* file = engine::Resources::LoadTemplate("scenes/main/Balances");
  ASSERT_NE(file, nullptr);
  engine::GameObject* hud = engine::Instantiate(file);
  hud->SetActive(true);
  engine::Runtime::Step(1.0 / 60);
  auto text = [&](const char* path) {
    return hud->transform().Find(path)->gameObject().GetComponent<engine::Text>()->text;
  };
  EXPECT_EQ(text("Coins"), "1800");
  EXPECT_EQ(text("Diamonds"), "80");
  EXPECT_EQ(text("LevelBar/LevelNumber"), "8");
  EXPECT_EQ(text("PregnancyBar/Month"), "Month 3/9");
}

}  // namespace
