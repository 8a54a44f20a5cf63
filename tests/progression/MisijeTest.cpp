// The mission rules against a small table (what each kind of row books for
// each kind of report), the shipped table, and the controller's life
// across main-scene loads.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/Konstante.h"
#include "core/PlayerPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "platform/GameServices.h"
#include "platform/Services.h"
#include "platform/Settings.h"
#include "progression/KontrolaZadataka.h"
#include "progression/MisijeGlavnaKontrola.h"
#include "services/gameservices/GPlaySkripta.h"
#include "tests/mainscene/GlavnaScenaFixture.h"

namespace {
using K = Konstante;
using M = MisijeGlavnaKontrola;

// A signed-in player with the game-services object, a controller with
// `rows` and the screen controller that picks the active rows.
class Reports : public HubFixture {
 protected:
  M* m = nullptr;
  KontrolaZadataka* screen = nullptr;

  // The player is signed in before the controller is created. The service update after
  // Authenticate lets an answer that arrives on an update come in before a test reports anything.
  void SetUp() override {
    HubFixture::SetUp();
    Open();
    auto* gp = engine::GameObject::Create("GooglePlay");
    gp->AddComponent<GPlaySkripta>();
    platform::GameServices().Authenticate({});
    platform::Services::Update(1);
    K::prijavljenNaGoogle = true;
    m = engine::GameObject::Create("Misije")->AddComponent<M>();
    screen = engine::GameObject::Create("KontrolaZadatakaMisija")->AddComponent<KontrolaZadataka>();
  }
  // New rows carry no choice of active missions yet, so it has to be made again after each change
  // of table. It depends on the done and collected marks, which must therefore be stored before
  // this call.
  void Rows(std::vector<M::Zadaci> rows) {
    m->spisakZadataka = std::move(rows);
    screen->PodesiAktivneMisije();
  }
  // The progress key is "k", the id and an underscore, such as "k3_". The kind sets exactly one of
  // the three flags: s for a single task, r for a repeated one, d for distinct subtasks.
  static M::Zadaci Row(M::imeZadatka id, char kind, int target) {
    M::Zadaci z;
    z.ime_zadatka = "k" + std::to_string(id) + "_";
    z.idZadatka = id;
    z.samoJedanZadatak = kind == 's';
    z.viseIstihZadataka = kind == 'r';
    z.viseRazlicitihZadataka = kind == 'd';
    z.brojMisijaKojeTrebaIzvrsiti = target;
    return z;
  }
  // Takes an index into the settings' achievement ids; an index past them throws. An achievement
  // that never moved has no entry and counts as 0 steps.
  static double Steps(int index) {
    const auto& all = platform::OfflineGameServicesOrNull()->Achievements();
    auto it = all.find(platform::Settings::Current().achievementIds.at(static_cast<size_t>(index)));
    return it == all.end() ? 0 : it->second;
  }
};

// Ids with an achievement: 3 -> 0, 5 -> 1, 9 -> 4, 17 -> 3, 29 -> 9, 69 -> 2.
TEST_F(Reports, EachRowKindAndStateBooksWhatItShould) {
  // Progress and achievement are booked separately. Reports of 2 and 3 give progress 5 but 2
  // steps, one for each report. With target 10, reports of 4 and 40 store 10; the third finds the
  // row done and moves neither, so 2 steps remain. For distinct subtasks the repeated 0 counts
  // once, so five reports give 4 and 4.
  struct Case {
    const char* name;
    M::Zadaci row;
    // The state of the row before the reports: waiting means three uncollected rows stand ahead of
    // it, while done and collected are stored marks.
    bool waiting, done, collected;
    std::vector<std::pair<int, int>> reports;  // amount, subtask
    int progress;                              // stored; -1 none
    bool doneAfter;
    double steps;
    int achievement;
  };
  const std::vector<Case> cases = {
      {"active single: done at once with progress 1", Row(M::Mission3_Level_up_3_times, 's', 1), false, false, false,
       {{7, 0}}, 1, true, 1, 0},
      {"active repeated: amounts add up", Row(M::Mission3_Level_up_3_times, 'r', 10), false, false, false,
       {{2, 0}, {3, 0}}, 5, false, 2, 0},
      {"an amount past the target stores the target", Row(M::Mission5_Play_Duruz_ed_Aded_game_10_times, 'r', 10),
       false, false, false, {{4, 0}, {40, 0}, {1, 0}}, 10, true, 2, 1},
      {"distinct subtasks 0 0 1 2 3 against 4", Row(M::Mission29_Use_each_potion_once, 'd', 4), false, false, false,
       {{1, 0}, {1, 0}, {1, 1}, {1, 2}, {1, 3}}, 4, true, 4, 9},
      {"waiting: only the achievement moves", Row(M::Mission9_Make_your_pet_repeat_what_you_say_10_times, 'r', 10),
       true, false, false, {{1, 0}, {1, 0}}, -1, false, 2, 4},
      {"done: nothing moves", Row(M::Mission17_Catch_50_cakes_in_Zerid_ori_Vada_game, 'r', 50), false, true, false,
       {{1, 0}}, -1, true, 0, 3},
      {"collected (so not active): only the achievement", Row(M::Mission68_Cuddle_your_pet_10_times_today, 'r', 10),
       false, false, true, {{1, 0}}, -1, false, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each later case needs a new world. The second uses the same id and achievement as the first,
    // so anything left over would give it 3 steps and not 2.
    if (&c != &cases.front()) {
      TearDown();
      SetUp();
    }
    std::vector<M::Zadaci> rows;
    // Three earlier uncollected rows push the row out of the active three.
    if (c.waiting)
      for (auto id : {M::Mission1_Earn_20_coins_in_Draw_lines_game, M::Mission2_Win_20_coins_by_playing_Tic_Tac_Toe,
                      M::Mission4_Match_10_fruits_at_once_in_the_game_Rezir_Eruzid})
        rows.push_back(Row(id, 'r', 5));
    // The row's index in the table: 3 when the waiting rows come first, otherwise 0. The stored
    // marks are named by this index, not by the mission id.
    int red = static_cast<int>(rows.size());
    rows.push_back(c.row);
    if (c.done) PlayerPrefs::SetString("zadatak" + std::to_string(red), "ispunjen");
    if (c.collected) PlayerPrefs::SetString("pokupioNagradu" + std::to_string(red), "sss");
    Rows(rows);
    for (auto [amount, sub] : c.reports) m->IspunjenZadatak(c.row.idZadatka, amount, sub);
    // -1 stands for a missing key, so a row that booked nothing is told apart from one that stored
    // 0.
    EXPECT_EQ(PlayerPrefs::HasKey(c.row.ime_zadatka) ? PlayerPrefs::GetInt(c.row.ime_zadatka) : -1, c.progress);
    EXPECT_EQ(m->DaLiJeIspunjenaMisija(red), c.doneAfter);
    EXPECT_EQ(Steps(c.achievement), c.steps);
  }
}

TEST_F(Reports, AnIdNoRowCarriesBooksNothingButStillMovesItsAchievement) {
  Rows({Row(M::Mission0_Go_through_the_tutorial, 's', 1), Row(M::Mission21_Make_your_pet_repeat_what_you_say_5_times, 'r', 5)});
  // Id 21 is also about repeating what is said, but rows are matched by id alone, so neither row
  // moves while the achievement of id 9 still gets its step.
  m->IspunjenZadatak(M::Mission9_Make_your_pet_repeat_what_you_say_10_times, 1, 0);
  Seconds(0.5);
  EXPECT_FALSE(m->DaLiJeIspunjenaMisija(0));
  EXPECT_FALSE(PlayerPrefs::HasKey("k0_"));
  EXPECT_FALSE(PlayerPrefs::HasKey("k21_"));
  EXPECT_EQ(Steps(4), 1);
}

TEST_F(Reports, StoreBuildsWithoutGameServicesMoveNoAchievement) {
  for (auto store : {K::TipStora::Amazon, K::TipStora::Windows}) {
    K::tipStora = store;
    Rows({Row(M::Mission3_Level_up_3_times, 'r', 3)});
    m->IspunjenZadatak(M::Mission3_Level_up_3_times, 1, 0);
    // The player is signed in, so it is the store kind alone that holds the achievement back.
    EXPECT_EQ(Steps(0), 0);
  }
}

// The shipped table, as the game reads it from the main scene.
TEST(MissionTable, EveryReportedIdHasOneRowWithAKeyATargetAndTextsIn27Languages) {
  engine::GameObject* o = engine::Resources::LoadTemplate("scenes/main/MisijeIPostignuca");
  ASSERT_NE(o, nullptr);
  const auto& rows = o->GetComponent<M>()->spisakZadataka;
  // Ids that no row may carry. With the 75 rows they make up the 83 ids counted at the end.
  const std::set<int> unreported = {24, 33, 40, 60, 65, 71, 77, 82};
  std::set<int> ids;
  // Progress is stored under these keys, so two rows sharing one would count each other's reports.
  std::set<std::string> keys;
  // Distinct-subtask rows: as many as their reporters pass.
  const std::map<int, int> subtasks = {{29, 3}, {35, 3}, {62, 4}, {74, 5}};
  ASSERT_EQ(rows.size(), 75u);
  EXPECT_EQ(rows[0].idZadatka, M::Mission0_Go_through_the_tutorial);
  EXPECT_TRUE(rows[0].samoJedanZadatak);
  for (const auto& z : rows) {
    SCOPED_TRACE(z.ime_zadatka);
    EXPECT_TRUE(ids.insert(z.idZadatka).second);
    EXPECT_FALSE(unreported.count(z.idZadatka));
    EXPECT_TRUE(keys.insert(z.ime_zadatka).second);
    // The flags add up as 0 or 1 each, so a sum of 1 means that exactly one kind is set.
    EXPECT_EQ(z.samoJedanZadatak + z.viseIstihZadataka + z.viseRazlicitihZadataka, 1);
    EXPECT_EQ(z.xmlBrojZaImeMisije, z.idZadatka);
    EXPECT_GT(z.kolicinaNagrade, 0);
    EXPECT_NE(z.tipNagrade, M::Kesice);
    if (z.samoJedanZadatak) {
      EXPECT_EQ(z.brojMisijaKojeTrebaIzvrsiti, 1);
    }
    if (z.viseRazlicitihZadataka) {
      // A distinct row whose id is not in the map makes at() throw, so a new row of this kind
      // needs an entry here.
      EXPECT_EQ(z.brojMisijaKojeTrebaIzvrsiti, subtasks.at(z.idZadatka));
    }
    // The number before "_times", else the first after the mission's own
    // ("Earn_50_coins", "Catch_100_cakes"), is its target.
    if (z.viseIstihZadataka) {
      // Dropping everything before the first underscore removes the mission's own number. From
      // "Mission5_Play_..._10_times" the part kept is "_10_times", which gives 10;
      // "Mission17_Catch_50_cakes..." has no "_times", so its first remaining number, 50, is
      // taken. stoi stops at the first character that is not a digit.
      std::string rest = z.ime_zadatka.substr(z.ime_zadatka.find('_'));
      size_t puta = rest.find("_times");
      if (puta != std::string::npos) rest = rest.substr(rest.rfind('_', puta - 1), puta);
      size_t d = rest.find_first_of("0123456789");
      ASSERT_NE(d, std::string::npos);
      EXPECT_EQ(z.brojMisijaKojeTrebaIzvrsiti, std::stoi(rest.substr(d)));
    }
  }
  EXPECT_EQ(ids.size() + unreported.size(), 83u);
  // A subtask key never meets another row's progress key.
  for (const auto& z : rows)
    if (z.viseRazlicitihZadataka) {
      // A subtask's key is the row's key with the subtask number added. 0 to 4 covers the largest
      // count in the map, five.
      for (int s = 0; s < 5; ++s) EXPECT_FALSE(keys.count(z.ime_zadatka + std::to_string(s)));
    }
  for (const auto& path : engine::Resources::PathsIn("Lokalizacija/Misije", {".xml"})) {
    SCOPED_TRACE(path);
    auto doc = engine::Resources::LoadText(path);
    ASSERT_TRUE(doc);
  }
  EXPECT_EQ(engine::Resources::PathsIn("Lokalizacija/Misije", {".xml"}).size(), 27u);
  EXPECT_EQ(engine::Resources::PathsIn("Lokalizacija/Interfejs", {".xml"}).size(), 27u);
}

class MainSceneMissions : public GlavnaScenaFixture {};

TEST_F(MainSceneMissions, TheStartCreditsTheTutorialAndEachLoadKeepsOneController) {
  M* first = M::kontrolaMisija;
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(PlayerPrefs::GetString("zadatak0"), "ispunjen");
  // The first row is a single task, so its progress is 1 once the tutorial has been credited.
  EXPECT_EQ(PlayerPrefs::GetInt(first->spisakZadataka[0].ime_zadatka), 1);
  std::string error;
  ASSERT_TRUE(engine::SceneManager::LoadNow(2, &error)) << error;
  Frames(3);
  M* second = M::kontrolaMisija;
  ASSERT_NE(second, nullptr);
  // The reload puts a new controller in place, and the count below shows that the earlier one is
  // gone. A pointer kept from before a load must not be used after it; here it is only compared.
  EXPECT_NE(second, first);
  int kept = 0;
  for (auto* c : engine::GameObject::FindObjectsOfType<M>()) kept += c != nullptr;
  EXPECT_EQ(kept, 1);
}
}  // namespace
