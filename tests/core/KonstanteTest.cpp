// The shared state holder: the dialog registry, the start values and their
// return on a process reset, the fixed tables, and the driver's view.
#include <gtest/gtest.h>

#include "core/Konstante.h"
#include "engine/base/ProcessState.h"
#include "engine/core/ClassRegistry.h"

namespace {

struct DialogCase {
  const char* name;
  std::vector<std::pair<bool, std::string>> steps;  // true: activate
  std::vector<std::string> left;
  bool active;
};

TEST(Konstante, DialogRegistry) {
  const DialogCase cases[] = {
      {"A then B, A closed", {{true, "A"}, {true, "B"}, {false, "A"}}, {"B"}, true},
      {"A then B, both closed", {{true, "A"}, {true, "B"}, {false, "A"}, {false, "B"}}, {}, false},
      {"closed in other letter case", {{true, "Rate1"}, {false, "RATE1"}}, {}, false},
      {"twice, closed once", {{true, "Quit"}, {true, "Quit"}, {false, "Quit"}}, {}, false},
      {"never registered, list empty", {{false, "Quit"}}, {}, false},
      {"never registered, another open", {{true, "Quit"}, {false, "Rate2"}}, {"Quit"}, true},
      {"empty name", {{true, ""}}, {""}, true},
  };
  for (const DialogCase& c : cases) {
    engine::ProcessState::ResetAll();
    for (auto& [open, name] : c.steps) open ? Konstante::ActivateDialog(name) : Konstante::DeactivateDialog(name);
    EXPECT_EQ(Konstante::activeDialogs, c.left) << c.name;
    EXPECT_EQ(Konstante::dialogActive, c.active) << c.name;
  }
}

TEST(Konstante, StartValuesComeBackOnAProcessReset) {
  Konstante::level = 17;
  Konstante::prviputMainScene = false;
  Konstante::defaultJezik = "Srpski";
  Konstante::BellyBlendShapeWeight = 5;
  Konstante::tipStora = Konstante::TipStora::Amazon;
  Konstante::dobitakCoinShop[0] = 1;
  Konstante::pozModela1 = {};
  int heard = 0;
  Konstante::sceneChangeStart.Add([&] { ++heard; });
  Konstante::prilagodiPozicijuNativeBtnSpavaca = std::make_shared<engine::Event<NativeButtonSpavaca::PozicijaNativeBtnSpavaca>>();

  engine::ProcessState::ResetAll();
  EXPECT_EQ(Konstante::level, 1);
  EXPECT_TRUE(Konstante::prviputMainScene);
  EXPECT_EQ(Konstante::defaultJezik, "Engleski");
  EXPECT_EQ(Konstante::versionTest, "3.0.2");
  EXPECT_EQ(Konstante::BellyBlendShapeWeight, 60.0f);
  EXPECT_EQ(Konstante::tipStora, Konstante::TipStora::GooglePlay);
  EXPECT_EQ(Konstante::currentMicPermissionState, Konstante::micPermissionState::Undeterment);
  EXPECT_EQ(Konstante::trenutnaVerzijaIgre, -1);
  EXPECT_EQ(Konstante::adCalltoActionFace, "Install now");
  EXPECT_EQ(Konstante::dobitakCoinShop, (std::vector<int>{25000, 200, 4000, 10000, 20000, 40000, 100000}));
  EXPECT_EQ(Konstante::pozModela1.y, -1.031f);
  Konstante::sceneChangeStart.Raise();
  EXPECT_EQ(heard, 0);
  EXPECT_EQ(Konstante::prilagodiPozicijuNativeBtnSpavaca, nullptr);
}

TEST(Konstante, FixedTables) {
  EXPECT_EQ(Konstante::numpadFigures, (std::vector<char>{'1', '2', '3', 'A', 'B', 'C', 'D', 'E', 'F', 'G'}));
  EXPECT_EQ(Konstante::displayOrderKrzna, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(Konstante::displayOrderMaske.size(), 21u);
  EXPECT_EQ(Konstante::displayOrderMaske.back(), 20);
  EXPECT_EQ(Konstante::displayOrderOutfiti.size(), 32u);
  EXPECT_EQ(Konstante::displayOrderKostimi[10], 16);
  // The bathroom's size 4 faces the same way with another angle.
  EXPECT_EQ(Konstante::rotModelaKup4.y, 180.0f);
  for (auto* r : {&Konstante::rotModelaKup1, &Konstante::rotModelaKup3, &Konstante::rotModelaKup6})
    EXPECT_EQ(r->y, -180.0f);
  EXPECT_EQ(Konstante::velSlusalicaZaVelicinu3.x, 0.7f);
  EXPECT_EQ(Konstante::pozSlusalicaZaVelicinu2.y, 0.0259f);
  EXPECT_EQ(Konstante::pozModelaSpav5.x, 0.0109024f);
  EXPECT_EQ(Konstante::velModelaDressUp.z, 1.6f);
}

TEST(Konstante, DriverReadsTheFields) {
  const engine::ClassInfo* info = engine::Classes::Find("Konstante");
  ASSERT_NE(info, nullptr);
  Konstante::level = 7;
  EXPECT_EQ(info->FindStatic("level")->get(), 7);
  EXPECT_EQ(info->FindStatic("defaultJezik")->get(), "Engleski");
  EXPECT_EQ(info->FindStatic("tipStora")->get(), 0);
  EXPECT_EQ(info->FindStatic("rotModelaKuh2")->get(), (engine::Json{8.0, 180.0, 0.0}));
  EXPECT_TRUE(info->FindStatic("blockAllClicks")->set(true));
  EXPECT_TRUE(Konstante::blockAllClicks);
  EXPECT_EQ(info->FindStatic("sceneChangeStart"), nullptr);  // events are not values
}

}  // namespace
