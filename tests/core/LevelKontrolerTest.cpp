// The experience level: thresholds, the gates that hold a level-up back,
// the level-up sequence, the belly weight by level, the pregnancy bar and
// month caption, and the level events in the analytics record.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/ChargeControll.h"
#include "core/Konstante.h"
#include "core/LevelKontroler.h"
#include "core/PregnancyProgressionChargeControll.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Camera.h"
#include "engine/store/Store.h"
#include "engine/ui/Text.h"
#include "platform/Analytics.h"
#include "services/analytics/EventLogManager.h"
#include "services/cloud/FirebaseSve.h"
#include "stickers/UkljuciRukuPregled.h"
#include "tests/core/StoreFixture.h"

using engine::Store;
using K = Konstante;

namespace {

// Stands for the cat's animation driver and model: records what it is told.
class LevelProbe : public engine::Component {
 public:
  // One list shared by each probe instance, in call order, so a test can read it without holding
  // the component. It outlives the scene objects, which is why SetUp and TearDown both empty it.
  static inline std::vector<std::string> calls;
  void RasteStomak() { calls.push_back("RasteStomak"); }
  void LevelUpAnimacija() { calls.push_back("LevelUpAnimacija"); }
  void PustiIdle(std::string odakle) { calls.push_back("PustiIdle " + odakle); }
  void PodesiNivoTrudnoce() { calls.push_back("PodesiNivoTrudnoce"); }
};

}  // namespace

// LevelKontroler receives only the cat's GameObject and can't name this type, which is local to
// the test, so its calls arrive through the names registered here. A method left out of this list
// would record nothing.
ENGINE_CLASS(LevelProbe, engine::Component)
    .Method(ENGINE_METHOD(LevelProbe, RasteStomak))
    .Method(ENGINE_METHOD(LevelProbe, LevelUpAnimacija))
    .Method(ENGINE_METHOD(LevelProbe, PustiIdle))
    .Method(ENGINE_METHOD(LevelProbe, PodesiNivoTrudnoce));

namespace {

// Works on the level pieces alone: Make builds them over stored values, Frame and Seconds drive
// time by hand, and Events reads back what analytics recorded. Nothing runs in real time, so a
// sequence is as long as the number of frames a test steps.
class Level : public StoreFixture {
 protected:
  LevelKontroler* level = nullptr;
  ChargeControll* bar = nullptr;
  engine::Text* number = nullptr;
  engine::GameObject* hand = nullptr;
  engine::GameObject* outro = nullptr;

  void SetUp() override {
    StoreFixture::SetUp();
    LevelProbe::calls.clear();
  }
  void TearDown() override {
    LevelProbe::calls.clear();
    StoreFixture::TearDown();
  }

  // Analytics on for an adult player; the record emptied.
  static void Analytics() {
    // The age is what makes the player an adult here; the last test overwrites it with 9 to play
    // as a child.
    Store::SetInt("userAgePrefsKey", 30);
    EventLogManager::instance = engine::GameObject::Create("EventLogManager")->AddComponent<EventLogManager>();
    // The cloud hub's start-up is over: its events go out.
    engine::GameObject::Create("FirebaseSve")->AddComponent<FirebaseSve>()->initialized = true;
    // Drops whatever the set-up itself recorded, so the next call to Events starts from an empty
    // record.
    platform::EventRecord::TakeNew();
  }
  // Reading drains the record, so each call gives only the events since the one before. The loops
  // over several levels rely on this. Records of another service or kind, or lacking those fields,
  // are passed over.
  static std::vector<std::string> Events() {
    std::vector<std::string> names;
    for (auto& r : platform::EventRecord::TakeNew())
      if (r.value("service", "") == "analytics" && r.value("kind", "") == "event") names.push_back(r["name"]);
    return names;
  }

  // The main scene's level pieces over the stored level and points, loaded
  // the way the need meters load them, and started.
  void Make(int storedLevel, int storedPoints) {
    // Both values must be in the store before UcitajNaAwakeIzEnergijaKontrolera runs below, since
    // that call loads them.
    Store::SetInt("TrenutniLevel", storedLevel);
    Store::SetInt("TrenutniPoeni", storedPoints);
    auto* cat = engine::GameObject::Create("Cat");
    cat->AddComponent<LevelProbe>();
    auto* button = engine::GameObject::Create("PregledSobaDugme");
    hand = engine::GameObject::Create("Ruka", &button->transform());
    // The hand and the outro both start inactive, so finding one active later means the level code
    // switched it on.
    hand->SetActive(false);
    button->AddComponent<UkljuciRukuPregled>()->ruka = hand;
    outro = engine::GameObject::Create("Outro");
    outro->SetActive(false);
    auto* barObject = engine::GameObject::Create("ChargeFill");
    bar = barObject->AddComponent<ChargeControll>();
    bar->scaleObj = engine::GameObject::Create("Fill", &barObject->transform());
    number = engine::GameObject::Create("LevelNumber")->AddComponent<engine::Text>();

    auto* o = engine::GameObject::Create("LevelKontroler");
    level = o->AddComponent<LevelKontroler>();
    level->chargeFill = bar;
    level->levelNumberText = number;
    level->animacije = cat;
    level->podesavanjeModela = cat;
    level->Outro = outro;
    // The load comes after the references are wired, because it already writes the level number
    // and the belly weight. The frame after it lets the components start.
    level->UcitajNaAwakeIzEnergijaKontrolera();
    Frame();
  }
  // Every gate but the first two open at `l`.
  static void ChecksDone(int l) {
    // The check is stored per level, so this opens the gate for level `l` alone. The two tutorial
    // keys carry no level.
    Store::SetString("TrudnicaBilaUPregleduNaLvl" + std::to_string(l), "da");
    Store::SetString("TutorialPregledTrudnica1", "sss");
    Store::SetString("TutorialPregledTrudnica2", "sss");
  }
  static void Frame() { engine::Runtime::Step(1.0 / 60); }
  // Adding 0.5 rounds to the nearest whole frame: 1.5 seconds is 90 frames, and a product that
  // lands just under a whole number doesn't lose one.
  static void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) Frame();
  }
};

// The threshold has to be passed, not just reached: level one's is 50, so 50 points leave the
// level alone and 51 raise it. The points are stored either way, and levelUpAktivan is already
// decided when PovecajPoene returns, before a frame has run.
TEST_F(Level, FiftyPointsAtLevelOneAreNotEnoughFiftyOneAre) {
  for (int points : {49, 50, 51}) {
    Reopen();
    Make(1, 0);
    level->PovecajPoene(points);
    EXPECT_EQ(K::levelUpAktivan, points == 51) << points;
    EXPECT_EQ(Store::GetInt("TrenutniPoeni"), points);
    // Long enough for a whole level-up, so for 49 and 50 it also shows that none comes late.
    Seconds(10);
    EXPECT_EQ(K::level, points == 51 ? 2 : 1) << points;
    EXPECT_EQ(Store::GetInt("TrenutniLevel"), points == 51 ? 2 : 1) << points;
  }
}

TEST_F(Level, LevelUpSequenceRaisesStoresAndBlocksTapsWhileItPlays) {
  // The camera has to exist before the sequence starts, because the sequence puts its tap blocker
  // on it.
  auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
  camera->nearClipPlane = 0.1f;
  Make(1, 0);
  level->PovecajPoene(60);
  Seconds(1.5);  // the bar has run full: the sequence is on
  ASSERT_TRUE(K::animacijaLevelUpUToku);
  auto* blocker = camera->GetComponent<engine::BoxCollider>();
  ASSERT_NE(blocker, nullptr);
  EXPECT_TRUE(blocker->enabled());
  // The blocker sits at the camera's near plane, here 0.1, and so in front of whatever the camera
  // draws. Its width of 20 is meant to cover the view.
  EXPECT_FLOAT_EQ(blocker->center.z, 0.1f);
  EXPECT_FLOAT_EQ(blocker->size.x, 20);

  Seconds(5);
  EXPECT_EQ(K::level, 2);
  // Points beyond the threshold aren't carried over: 60 against a threshold of 50 ends at 0, not
  // 10.
  EXPECT_EQ(level->Poeni, 0);
  EXPECT_EQ(Store::GetInt("TrenutniPoeni"), 0);
  EXPECT_EQ(number->text, "2");
  EXPECT_FALSE(K::animacijaLevelUpUToku);
  EXPECT_TRUE(K::posleLevelUp);
  EXPECT_FALSE(blocker->enabled());
  EXPECT_TRUE(level->kolajderi.empty());
  // Level 2 isn't one of the levels that grow the belly, so RasteStomak is absent and the idle is
  // released with "nerastestomak".
  EXPECT_EQ(LevelProbe::calls, (std::vector<std::string>{"LevelUpAnimacija", "PustiIdle nerastestomak"}));
  // Held until the level-up screen lets the next one through.
  EXPECT_FALSE(level->dozvoljenoPovecanjeLevela);
}

// A single stored point is far under the threshold of 50, so the rise can only come from
// PovecavaLevelPosleTutoriala. For a first-time user the screen's own event goes out ahead of the
// usual three.
TEST_F(Level, AfterTheTutorialTheLevelGoesUpWithoutPoints) {
  Analytics();
  K::FirstTimeUser = true;
  Make(1, 1);
  level->PovecavaLevelPosleTutoriala();
  Seconds(1);
  EXPECT_EQ(K::level, 2);
  EXPECT_EQ(Events(),
            (std::vector<std::string>{"ftu1_level_up_screen_imp", "Level_002_completed", "Level_Up", "level"}));
}

// One gate and the two ways to move it. `hint` and `outro` describe the state expected while the
// gate is closed, not after it opens.
struct GateCase {
  const char* name;
  int level;
  int points;
  std::function<void(LevelKontroler&)> close;  // the gate closed
  std::function<void(LevelKontroler&)> open;   // its condition met
  bool hint;                                   // the doctor's-room hand shows meanwhile
  bool outro;                                  // the outro starts instead
};

void Delete(const char* key) { Store::DeleteKey(key); }
// The check gate opens on this value too, although ChecksDone stores "da" under the same key.
void Set(const char* key) { Store::SetString(key, "sss"); }

// No points are added along the way, so the level-up after opening comes from the stored ones.
// That shows the points were enough from the start and that only the closed gate held the level
// back.
TEST_F(Level, EachGateHoldsTheLevelUpUntilItsConditionIsMet) {
  const GateCase cases[] = {
      {"doctor's check of level 2 missing", 2, 200, [](auto&) { Delete("TrudnicaBilaUPregleduNaLvl2"); },
       [](auto&) { Set("TrudnicaBilaUPregleduNaLvl2"); }, true, false},
      {"doctor's check of level 17 missing", 17, 700, [](auto&) { Delete("TrudnicaBilaUPregleduNaLvl17"); },
       [](auto&) { Set("TrudnicaBilaUPregleduNaLvl17"); }, true, false},
      {"first doctor's tutorial at level 5", 5, 300, [](auto&) { Delete("TutorialPregledTrudnica1"); },
       [](auto&) { Set("TutorialPregledTrudnica1"); }, true, false},
      {"second doctor's tutorial at level 9", 9, 500, [](auto&) { Delete("TutorialPregledTrudnica2"); },
       [](auto&) { Set("TutorialPregledTrudnica2"); }, true, false},
      {"asleep", 3, 200, [](auto&) { K::spavaAvatar = true; }, [](auto&) { K::spavaAvatar = false; }, false, false},
      {"level-ups not allowed", 3, 200, [](LevelKontroler& l) { l.OnemoguciPovecanjeLevela(); },
       [](LevelKontroler& l) { l.OmoguciPovecanjeLevela(); }, false, false},
      {"outro due at the last level", 30, 1600, [](auto&) { Set("trebaDaGledaOutro"); },
       [](LevelKontroler& l) {
         // Closing the outro takes two steps here: marking it as watched and allowing level-ups
         // again.
         Set("odgledaoOutro");  // the outro closes
         l.OmoguciPovecanjeLevela();
       },
       false, true},
  };
  for (const GateCase& c : cases) {
    Reopen();
    ChecksDone(c.level);
    Make(c.level, c.points);
    // Must follow ChecksDone and Make: it takes back one condition that ChecksDone has just met,
    // or sets a state on the live controller.
    c.close(*level);
    Seconds(6);
    EXPECT_EQ(K::level, c.level) << c.name;
    EXPECT_FALSE(K::animacijaLevelUpUToku) << c.name;
    EXPECT_EQ(hand->activeSelf(), c.hint) << c.name;
    EXPECT_EQ(outro->activeSelf(), c.outro) << c.name;

    c.open(*level);
    // The same controller keeps running without a reload, so it has to notice the met condition by
    // itself.
    Seconds(8);
    EXPECT_EQ(K::level, c.level + 1) << c.name;
  }
}

// From level 30 on the threshold is a fixed 1500, which is why the outro case above stores 1600
// points at level 30.
TEST_F(Level, TheBarThresholdIsTheTableUntilTheLastLevel) {
  EXPECT_EQ(LevelKontroler::Prag(1), 50);
  EXPECT_EQ(LevelKontroler::Prag(7), 400);
  EXPECT_EQ(LevelKontroler::Prag(29), 850);
  EXPECT_EQ(LevelKontroler::Prag(30), 1500);
  EXPECT_EQ(LevelKontroler::Prag(31), 1500);
}

TEST_F(Level, AStoredLevelAboveTheHighestReadsAsTheHighest) {
  // 1000 is the first value over the highest level, 999. INT_MAX checks that the limit also holds
  // where adding one would overflow.
  for (int stored : {1000, INT_MAX}) {
    Reopen();
    Make(stored, 0);
    EXPECT_EQ(K::level, LevelKontroler::kNajveciLevel) << stored;
    EXPECT_EQ(number->text, "999") << stored;
  }
}

TEST_F(Level, AStoredLevelBelowOneReadsAsOne) {
  for (int stored : {0, -7}) {
    Reopen();
    Make(stored, 0);
    EXPECT_EQ(K::level, 1) << stored;
    // Prag gets the raw stored number, so it has to limit its index itself and can't count on the
    // loader having done so.
    EXPECT_EQ(LevelKontroler::Prag(stored), 50) << stored;  // the table's first entry, not past its start
    level->PovecajPoene(51);
    Seconds(3);
    EXPECT_EQ(K::level, 2) << stored;
  }
}

TEST_F(Level, LoadingALevelSetsTheBellyAtOnce) {
  // The weight starts at 60 and gains 10 at levels 5, 10, 15 and 20, then stays at 100: level 12
  // is past two steps and gives 80, level 300 still gives 100.
  const std::pair<int, float> cases[] = {{1, 60}, {4, 60}, {5, 70}, {9, 70}, {12, 80}, {19, 90}, {20, 100}, {300, 100}};
  for (auto [stored, weight] : cases) {
    Reopen();
    Make(stored, 0);  // one frame run
    EXPECT_FLOAT_EQ(K::BellyBlendShapeWeight, weight) << stored;
    EXPECT_FALSE(level->rasteStomak) << stored;
  }
}

// `grows` is kept apart from the weights because the two can differ: from level 24 the animation
// plays although the weight stays at 100.
struct GrowthCase {
  int from;
  float before, after;
  bool grows;  // the growth animation plays
};

TEST_F(Level, TheBellyGrowsOnTheWayToLevelsFiveTenFifteenTwentyAndTwentyFive) {
  const GrowthCase cases[] = {
      {4, 60, 70, true}, {9, 70, 80, true}, {14, 80, 90, true}, {19, 90, 100, true}, {24, 100, 100, true},
      {5, 70, 70, false}, {20, 100, 100, false},
  };
  for (const GrowthCase& c : cases) {
    Reopen();
    ChecksDone(c.from);
    Make(c.from, 0);
    ASSERT_FLOAT_EQ(K::BellyBlendShapeWeight, c.before) << c.from;
    level->startBool = false;  // a later growth, which animates
    LevelProbe::calls.clear();
    // Enough to pass the threshold in each case. The level is still expected to rise by one only,
    // so the surplus buys no second level.
    level->PovecajPoene(1000);
    Seconds(1.8);  // the bar is full, the growth half way
    // With equal weights there is nothing between them to catch half way.
    if (c.before < c.after) {
      EXPECT_GT(K::BellyBlendShapeWeight, c.before) << c.from;
      EXPECT_LT(K::BellyBlendShapeWeight, c.after) << c.from;
    }
    Seconds(10);
    EXPECT_EQ(K::level, c.from + 1);
    EXPECT_FLOAT_EQ(K::BellyBlendShapeWeight, c.after) << c.from;
    // Growth has to be the first call of the sequence. The list was cleared just before the points
    // were added, and the emptiness check guards front(), which is undefined on an empty vector.
    bool grew = !LevelProbe::calls.empty() && LevelProbe::calls.front() == "RasteStomak";
    EXPECT_EQ(grew, c.grows) << c.from;
  }
}

TEST_F(Level, PregnancyBarAndMonthFollowTheLevel) {
  struct Case {
    int level;
    float progress;
    const char* caption;
  };
  // The bar runs over 30 levels and starts again: 31 reads as 1/30, while 30 and 0 both read as
  // full and -4 as empty. The month moves every three levels, is held at 9 and never falls below
  // 1: level 4 is month 2, and level 28 would be month 10 but shows 9.
  const Case cases[] = {{1, 1 / 30.0f, "Month 1/9"},  {3, 0.1f, "Month 1/9"},   {4, 4 / 30.0f, "Month 2/9"},
                        {8, 8 / 30.0f, "Month 3/9"},  {28, 28 / 30.0f, "Month 9/9"}, {30, 1, "Month 9/9"},
                        {31, 1 / 30.0f, "Month 1/9"}, {0, 1, "Month 1/9"},         {-4, 0, "Month 1/9"}};
  for (const Case& c : cases) {
    Reopen();
    K::level = c.level;
    auto* o = engine::GameObject::Create("Pregnancy");
    // Kept inactive while its references are wired, because the component does its first work when
    // the object is switched on below.
    o->SetActive(false);
    auto* p = o->AddComponent<PregnancyProgressionChargeControll>();
    p->scaleObj = engine::GameObject::Create("Fill", &o->transform());
    p->weekText = engine::GameObject::Create("Week", &o->transform())->AddComponent<engine::Text>();
    p->weekText->text = "Month [X]";
    o->SetActive(true);
    // A full bar is a scale of 630, so level 8 gives 8/30 of it, 168. It is already set when
    // SetActive returns, unlike the caption.
    EXPECT_NEAR(p->scaleObj->transform().localScale().x, c.progress * 630, 1e-3) << c.level;
    EXPECT_EQ(p->weekText->text, "Month [X]") << c.level;  // set at the end of the frame
    Frame();
    EXPECT_EQ(p->weekText->text, c.caption) << c.level;
    p->SrediJezik();  // nothing left to replace
    EXPECT_EQ(p->weekText->text, c.caption) << c.level;
  }
}

TEST_F(Level, TheArabicCaptionCarriesItsPlaceholderWithoutBrackets) {
  Store::SetString("jezik", "Arapski");
  K::level = 12;
  auto* o = engine::GameObject::Create("Pregnancy");
  o->SetActive(false);
  auto* p = o->AddComponent<PregnancyProgressionChargeControll>();
  // No fill object is wired here; the caption doesn't depend on one.
  p->weekText = o->AddComponent<engine::Text>();
  p->weekText->text = "X الشهر";
  o->SetActive(true);
  Frame();
  EXPECT_EQ(p->weekText->text, "4/9 الشهر");
}

TEST_F(Level, LevelEventsAreNamedForTheLevelsThatQualify) {
  // A nullopt marks a level with no completion event of its own. Numbers are padded to three
  // digits, and 210 falls under the shared "200+" name.
  const std::pair<int, std::optional<std::string>> cases[] = {
      {2, "Level_002_completed"},  {9, "Level_009_completed"},   {10, "Level_010_completed"},
      {20, "Level_020_completed"}, {21, std::nullopt},            {22, "Level_022_completed"},
      {23, std::nullopt},          {24, "Level_024_completed"},   {45, "Level_045_completed"},
      {46, std::nullopt},          {64, "Level_064_completed"},   {66, std::nullopt},
      {85, "Level_085_completed"}, {100, "Level_100_completed"},  {150, "Level_150_completed"},
      {155, std::nullopt},         {210, "Level_200+_completed"}, {215, std::nullopt},
  };
  for (auto& [l, name] : cases) EXPECT_EQ(LevelKontroler::DogadjajZavrsenogLevela(l), name) << l;

  Analytics();
  Make(1, 0);
  for (auto& [l, name] : cases) {
    // Setting the level to one below lets a single PovecajLevel land exactly on `l`, without
    // playing through the levels between.
    K::level = l - 1;
    level->PovecajLevel();
    std::vector<std::string> expected;
    // The named event comes first when there is one, Level_Up follows for each level, and the
    // "level" record closes the list up to level 10.
    if (name) expected.push_back(*name);
    expected.push_back("Level_Up");
    if (l <= 10) expected.push_back("level");
    EXPECT_EQ(Events(), expected) << l;
  }
}

TEST_F(Level, TheLevelRecordCarriesTheStoredBalances) {
  Analytics();
  Make(1, 0);
  // The balances are written after the controller has loaded, so the record has to read them from
  // the store when it is sent.
  Store::SetInt("brojKoina", 1234);
  Store::SetInt("brojDijamanata", 56);
  level->PovecajLevel();
  auto records = platform::EventRecord::TakeNew();
  ASSERT_FALSE(records.empty());
  // The rise from 1 to 2 also records a completion event and Level_Up; "level" is the last of
  // them.
  auto& r = records.back();
  EXPECT_EQ(r["name"], "level");
  // The parameters are compared as an ordered list of pairs with the numbers as strings, so a
  // change of order or type fails here.
  EXPECT_EQ(r["params"], nlohmann::json::parse(R"([["level_completed","2"],["coins","1234"],["diamonds","56"]])"));
}

TEST_F(Level, NoEventsWithoutTheAnalyticsEntryPointOrForAChild) {
  Make(1, 0);
  platform::EventRecord::TakeNew();
  level->PovecajLevel();
  EXPECT_TRUE(Events().empty());
  Analytics();
  // Has to follow Analytics, which stores the adult age of 30 and would overwrite this one.
  Store::SetInt("userAgePrefsKey", 9);
  level->PovecajLevel();
  EXPECT_TRUE(Events().empty());
}

}  // namespace
