// The cat's reactions over the real main scene, her animator and the
// scene's sound table: the row each one plays (and the state that shows it),
// its sounds, the idle counters, the head-tap count, the petting chain and
// its missions, the timed routines of meals, sleep and the toilet, and the
// effects her rows show.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/KontrolaZvuka.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "progression/MisijeGlavnaKontrola.h"
#include "tests/mainscene/GlavnaScenaFixture.h"

namespace {
using K = Konstante;
using A = KontrolaAnimacija;
using M = MisijeGlavnaKontrola;
const std::string kAvatar = "Sobe3D/TrideSve/Macka/PozicijaModela/RotacijaModela/VelicinaModela/Avatar";

// Looks the avatar up by path at each call and dereferences the result unchecked, so the main
// scene with this exact hierarchy must be loaded before State() or any row check runs.
engine::Animator& animator() { return *GlavnaScenaFixture::At(kAvatar)->GetComponent<engine::Animator>(); }
std::string State() { return animator().GetCurrentAnimatorStateInfo().name; }

// Entries of the scene's sound table started since the last call, in order.
std::vector<int> Played() {
  const auto& all = KontrolaZvuka::kontrolaZvuka->sviZvuci;
  std::vector<int> entries;
  // TakePlayed hands over the starts recorded since the previous call, so a second call sees new
  // ones only. A start is matched to the table by the path of its clip's object: sources outside
  // the table are dropped, and a clip listed in two entries would be reported twice.
  for (const auto& p : engine::Audio::TakePlayed())
    for (size_t i = 0; i < all.size(); ++i)
      if (all[i].clip && all[i].clip->gameObject().Path() == p.source) entries.push_back(static_cast<int>(i));
  return entries;
}
bool Playing(int entry) { return KontrolaZvuka::kontrolaZvuka->sviZvuci[static_cast<size_t>(entry)].clip->isPlaying(); }

// Writes the same seven counters that CountersReset sums. Tests pass 2 so that a reset can be told
// from counters that were zero already.
void SetCounters(int v) {
  A* c = GlavnaScenaFixture::cat();
  c->brojIdleSmoren = c->brojIdleSlusanje = c->brojIdleGladan = c->brojIdleUmoran = c->brojIdleStandardan =
      c->brojIdlePiski = c->brojIdlePrljaviZubi = v;
}
bool CountersReset() {
  A* c = GlavnaScenaFixture::cat();
  // One sum stands for all seven because the counts are not negative: after SetCounters(2) it is
  // 14, and a single counter left at 2 is enough to fail the check.
  return c->brojIdleSmoren + c->brojIdleSlusanje + c->brojIdleGladan + c->brojIdleUmoran + c->brojIdleStandardan +
             c->brojIdlePiski + c->brojIdlePrljaviZubi == 0;
}

class Reactions : public GlavnaScenaFixture {
 protected:
  // Back to a plain idle with taps allowed and nothing pending: her routines
  // and delayed calls stop when her object is switched off.
  static void Calm() {
    // These flags are static and outlive a case, so they are cleared before the idle row starts;
    // otherwise the state of one case could leak into the next.
    K::smorenJe = K::gladanJe = K::pishkiMuSe = K::umoranJe = K::prljavJe = K::prljaviZubi = false;
    engine::GameObject& avatar = cat()->gameObject();
    avatar.SetActive(false);
    avatar.SetActive(true);
    // Taps are allowed before the idle row is requested, and again after the two frames, so that a
    // block set in between does not reach the case.
    K::zabranaKlika = false;
    cat()->PustiAnimacijuBre(0);
    cat()->ResetujIdleBrojace();
    Frames(2);
    K::zabranaKlika = false;
    KontrolaZvuka::kontrolaZvuka->ZaustaviSveZvuke();
    // The result is thrown away on purpose: the call empties the record, so the next Played()
    // holds just the sounds of the case under test.
    Played();
  }
};

struct Reaction {
  const char* name;
  void (A::*call)();
  // The number held in trenutnaAnimacija and sent to the animator as BrojAnimacije; it also
  // indexes niz_animacija.
  int row;
  // Each group: the sounds one of which plays (in the order they start).
  std::vector<std::vector<int>> sounds;
  bool resets;  // the idle counters
};

TEST_F(Reactions, EachPlaysItsRowWithAStateThatShowsItAndItsSounds) {
  const Reaction cases[] = {
      {"belly", &A::KlikNaStomak, 33, {{47}, {118, 119}}, true},
      {"hit on the head", &A::SamoUdaracUGlavu, 30, {{47}, {109, 110, 111}, {45}}, true},
      {"tail", &A::RepAnimacija, 34, {{47}, {120, 121}}, true},
      {"left foot", &A::LevaNoga, 35, {{47}, {112, 113, 114}}, true},
      {"right foot", &A::DesnaNoga, 36, {{47}, {112, 113, 114}}, true},
      {"left hand", &A::LevaRuka, 37, {{47}, {115, 116, 117}}, true},
      {"right hand", &A::DesnaRuka, 38, {{47}, {115, 116, 117}}, true},
      {"fourth head tap", &A::Lajanje, 45, {{84, 85}}, true},
      {"refuses", &A::KadNeZeliNestoDaRadi, 44, {{87, 88}}, true},
      {"eats", &A::JedeKrace, 14, {{78}}, false},
      {"soap", &A::TrljaSapunom, 20, {}, true},
      {"shower", &A::TusiraSe, 21, {}, true},
      {"washed", &A::KadSeOkupa, 22, {{95, 96}, {31}}, true},
      {"washing stopped", &A::PrekinuoTusiranjeIliSapunjanje, 0, {}, true},
      {"lies down, then sleeps", &A::PripremaSpavanja, 24, {{108}, {135}}, true},
      {"sleeps", &A::SpavaLoop, 26, {{108}, {135}}, true},
      {"wakes rested", &A::NaspavaoSe, 28, {{28}, {61, 62}}, true},
      {"woken early", &A::NijeSeNaspavao, 29, {{28}, {61, 62}}, true},
      {"on the toilet", &A::Piski3, 66, {{33}, {63, 64}}, true},
      {"done on the toilet", &A::KadSeIspiski, 19, {{125, 126, 127, 128}, {34}}, true},
      {"styling", &A::MenjaStajling, 46, {{129, 130}}, true},
      {"dress-up idle", &A::PustiIdleDressUp, 48, {}, true},
      {"level-up", &A::LevelUpAnimacija, 55, {{122, 123, 124}, {140}}, true},
      {"belly grows", &A::RasteStomak, 62, {{102, 103, 104}, {42}}, true},
      {"after level-up", &A::PosleLevelUpAnim, 49, {{97, 98, 99}}, true},
      {"outfit changed", &A::PromenioOutFit, 51, {{100, 101}}, true},
      {"decoration changed", &A::PromenioDekorSobe, 50, {{97, 98, 99}}, true},
      {"funny potion", &A::PopioFunnyPotion, 61, {{34}, {89}}, true},
      {"headphones on", &A::StaviSlusalice, 63, {{39}}, true},
      {"music for the kittens", &A::FetuseSlusajZiku, 64, {}, true},
      {"headphones off", &A::SkiniSlusalice, 65, {{39}}, true},
      {"listening", &A::PustiAnimSlusanje, 56, {}, true},
      {"talking", &A::PustiAnimPricanje, 57, {}, true},
      {"brushing starts", &A::PoceoPranjeZuba, 72, {}, true},
      {"teeth brushed", &A::OpraoZube, 73, {}, true},
      {"brush in the right eye", &A::BrknuoUDesnoOko, 75, {{5}}, true},
      {"brush in the left eye", &A::BrknuoULevoOko, 76, {{5}}, true},
      {"wink", &A::Namigne, 74, {}, true},
  };
  // The seed fixes which sound of a group is drawn. It is set once per round and not per case, so
  // adding or moving a case can change the draws of the later ones. Three rounds give the
  // alternatives more chance to appear.
  for (int seed : {1, 2, 3}) {
    engine::Random::Seed(static_cast<uint64_t>(seed));
    for (const Reaction& c : cases) {
      SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
      Calm();
      K::dressUpSobaAktivna = c.row == 46 || c.row == 48;  // elsewhere an idle soon replaces styling
      // Calm has just zeroed the counters, so without this every case would look like a reset. The
      // meal, the one case marked false, must leave them nonzero.
      SetCounters(2);
      (cat()->*c.call)();
      // The call requests a row; the frames let the animator act on it before its state is read.
      Frames(2);
      EXPECT_EQ(cat()->trenutnaAnimacija, c.row);
      // The integer shows what was requested, the state name what the animator really entered. The
      // name check is a prefix match, and the space after the number keeps row 4, say, from
      // matching a state of row 45.
      EXPECT_EQ(animator().GetInteger("BrojAnimacije"), c.row);
      // The state that shows the row is named by its number and has a clip.
      EXPECT_EQ(State().rfind(std::to_string(c.row) + " ", 0), 0u) << State();
      EXPECT_EQ(CountersReset(), c.resets);
      cat()->ResetujIdleBrojace();  // no idle extras in the sounds below
      // Every sound is due within 3.6 s; the idles that follow play none
      // before the third one.
      Seconds(3.7);
      std::vector<int> played = Played();
      // The size is compared first, so an extra or missing sound fails here. A failed ASSERT
      // leaves the whole test, so the remaining cases and seeds do not run.
      ASSERT_EQ(played.size(), c.sounds.size()) << ::testing::PrintToString(played);
      std::vector<int> expected;
      for (const auto& group : c.sounds) {
        // Picks the sound that was really drawn from the group. For the belly, played {47, 119}
        // against {47} and {118, 119} gives expected {47, 119}.
        auto hit = std::find_first_of(played.begin(), played.end(), group.begin(), group.end());
        ASSERT_NE(hit, played.end()) << "one of " << ::testing::PrintToString(group);
        expected.push_back(*hit);
      }
      // Both lists are sorted, so the order in which the sounds started is not compared.
      std::sort(expected.begin(), expected.end());
      std::sort(played.begin(), played.end());
      EXPECT_EQ(played, expected);
    }
  }
}

TEST_F(Reactions, HeadTapsFallThreeTimesThenBarkAndTheCountStartsAgain) {
  Calm();
  std::vector<int> rows;
  for (int tap = 0; tap < 5; ++tap) {
    cat()->KlikNaGlavu();
    Frames(2);
    rows.push_back(cat()->trenutnaAnimacija);
    // Also well under the 15 s after which the count is dropped, so consecutive taps still add up.
    Seconds(3.5);  // the reaction ends and taps are allowed again
    ASSERT_FALSE(K::zabranaKlika);
  }
  EXPECT_EQ(rows, (std::vector<int>{30, 30, 30, 45, 30}));
  // The bark on the fourth tap cleared the count, so the fifth is the first of a new series.
  EXPECT_EQ(cat()->brojUdaracaGlava, 1);
  // 15 s without a head tap start the count again.
  Seconds(12);
  EXPECT_EQ(cat()->brojUdaracaGlava, 0);
}

TEST_F(Reactions, WhileARowBlocksTapsTheHeadAndBellyOnlyStopListening) {
  engine::GameObject* slusanje = At("Sobe3D/TrideSve/Macka/Slusanje");
  for (void (A::*tap)() : {&A::KlikNaGlavu, &A::KlikNaStomak, &A::SamoUdaracUGlavu}) {
    Calm();
    // Row 41 is used because starting it sets zabranaKlika, which the assertion below confirms.
    cat()->PustiAnimacijuBre(41);
    Frames(2);
    ASSERT_TRUE(K::zabranaKlika);
    slusanje->SetActive(true);
    SetCounters(2);
    int taps = cat()->brojUdaracaGlava;
    (cat()->*tap)();
    Frames(2);
    EXPECT_EQ(cat()->trenutnaAnimacija, 41);
    EXPECT_EQ(cat()->brojUdaracaGlava, taps);
    // The two head calls switch the listening object off and reset the counters even while
    // blocked; the belly call leaves both as they were.
    EXPECT_EQ(slusanje->activeSelf(), tap == &A::KlikNaStomak);
    EXPECT_EQ(CountersReset(), tap != &A::KlikNaStomak);
  }
}

TEST_F(Reactions, PettingAlternatesItsRowsAndItsEndCreditsMissionsByHowLongItLasted) {
  auto* misije = engine::GameObject::Create("Misije")->AddComponent<M>();
  struct Case {
    const char* name;
    void (A::*end)();
    double seconds;
    int row;  // after the end
    std::vector<int> missions;
  };
  // The times lie on both sides of the limits. Mission 6 needs more than 5 s when petting ends
  // normally (9 s is enough) but more than 9 s when it is interrupted (11 s is enough). Mission 23
  // is missing at 3 s and present at 5 s, while 58 and 69 come even at 3 s.
  const Case cases[] = {
      {"ended after 9 s", &A::ZavrshioMazenjePosle8sek, 9, 43, {6, 23, 58, 69}},
      {"interrupted after 9 s", &A::PrekinuoMazenje, 9, 0, {23, 58, 69}},
      {"interrupted after 11 s", &A::PrekinuoMazenje, 11, 0, {6, 23, 58, 69}},
      {"interrupted after 3 s", &A::PrekinuoMazenje, 3, 0, {58, 69}},
      {"ended after 5 s", &A::ZavrshioMazenjePosle8sek, 5, 43, {23, 58, 69}},
      {"cut by a level-up", &A::PrekinuoMazenjeLevelUp, 9, 42, {}},  // the level-up plays next
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Calm();
    // One controller serves all the cases, so its reports are emptied before each.
    misije->izvestaji.clear();
    cat()->PoceoMazenje();
    std::set<int> rows;
    // 0.25 is exact in binary, so the sum does not drift: 9 s is exactly 36 steps. Sampling at
    // each step collects the rows she passed through, not just the last one.
    for (double t = 0; t < c.seconds; t += 0.25) {
      Seconds(0.25);
      rows.insert(cat()->trenutnaAnimacija);
    }
    EXPECT_EQ(rows.count(41), 1u);
    // Row 41 gives way to row 42 a little after 3 s, so the 3 s case must not have seen row 42 and
    // the longer ones must.
    EXPECT_EQ(rows.count(42), c.seconds > 3.2 ? 1u : 0u);
    EXPECT_TRUE(Playing(79) || cat()->trenutnaAnimacija == 42) << "she purrs while row 41 plays";
    SetCounters(2);
    (cat()->*c.end)();
    Frames(2);
    EXPECT_EQ(cat()->trenutnaAnimacija, c.row);
    EXPECT_EQ(cat()->brojIdleGladan, 0) << "the counters are reset";
    EXPECT_FALSE(Playing(79)) << "the purr ends with the petting";
    std::vector<int> missions;
    for (const auto& r : misije->izvestaji) {
      EXPECT_EQ(r.kolicina, 1);
      missions.push_back(r.misija);
    }
    EXPECT_EQ(missions, c.missions);
    // The chain is over: row 41 does not come back.
    for (int i = 0; i < 28; ++i) {
      // 28 steps of 0.25 s watch her for 7 s, checking at each step so that a brief return is
      // caught too.
      Seconds(0.25);
      ASSERT_NE(cat()->trenutnaAnimacija, 41);
    }
  }
  // Without the mission controller petting still ends, crediting nothing.
  engine::Destroy(misije->gameObject());
  // The frame lets the destruction take effect before petting starts again.
  Frames(1);
  cat()->PoceoMazenje();
  Seconds(9);
  cat()->ZavrshioMazenjePosle8sek();
  Frames(2);
  EXPECT_EQ(cat()->trenutnaAnimacija, 43);
}

TEST_F(Reactions, TalkingCreditsTheRepeatMissions) {
  auto* misije = engine::GameObject::Create("Misije")->AddComponent<M>();
  cat()->PustiAnimPricanje();
  // Compares whole records and their order: missions 9 and 21, an amount of 1 each, and 0 in the
  // last field.
  EXPECT_EQ(misije->izvestaji, (std::vector<M::Izvestaj>{{9, 1, 0}, {21, 1, 0}}));
}

TEST_F(Reactions, AMealWaitsThenIdlesAndPlaysNothingDuringTheLevelUpStep) {
  Calm();
  // With this flag set, both meal calls must leave the row at 0 and start no sound. It is static,
  // so it has to be cleared before the timed part below.
  K::animacijaLevelUpUToku = true;
  cat()->JedeKrace();
  cat()->PrekinuoHranu();
  Frames(2);
  EXPECT_EQ(cat()->trenutnaAnimacija, 0);
  EXPECT_TRUE(Played().empty());
  K::animacijaLevelUpUToku = false;

  // The after-meal wait lasts what the last state reported, then idles.
  cat()->PustiAnimacijuBre(0);
  Frames(2);
  // Stands in for the length of the last state: a wait of 1 s, which the checks at 0.9 s and 1.1 s
  // enclose.
  cat()->duzina_animacije = 1.0f;
  cat()->niz_animacija[14].vraca_se_u_idle = false;  // only the meal's own wait returns her
  cat()->JedeKrace();
  Seconds(0.9);
  EXPECT_EQ(cat()->trenutnaAnimacija, 14);
  Seconds(0.2);
  EXPECT_EQ(cat()->trenutnaAnimacija, 0);
  // A tap on the belly stops it.
  cat()->PustiAnimacijuBre(0);
  Frames(2);
  cat()->duzina_animacije = 1.0f;
  cat()->JedeKrace();
  // A blocked belly tap changes no row, so taps are allowed by hand to make this one count.
  K::zabranaKlika = false;
  cat()->KlikNaStomak();
  // Row 33 may no longer return to idle by itself, so a row 0 after 1.5 s could come only from the
  // meal's 1 s wait still running.
  cat()->niz_animacija[33].vraca_se_u_idle = false;
  Seconds(1.5);
  EXPECT_EQ(cat()->trenutnaAnimacija, 33);
}

TEST_F(Reactions, SleepRoutinesLieDownSleepAndOnlyARestedWakeStopsTheDisturbedOne) {
  Calm();
  cat()->PripremaSpavanja();
  // Lying down turns into sleep between 2.7 s and 3.0 s; the two checks enclose the change.
  Seconds(2.7);
  EXPECT_EQ(cat()->trenutnaAnimacija, 24);
  Seconds(0.3);
  EXPECT_EQ(cat()->trenutnaAnimacija, 26);
  EXPECT_TRUE(Playing(108) && Playing(135));

  struct Case {
    void (A::*wake)();
    // The row expected 2.8 s after waking. PrekidSpavanja starts a routine that goes back to row
    // 26: NaspavaoSe cancels it, so 28 stays, while NijeSeNaspavao lets it run, so 29 becomes 26.
    int row, later;
  } cases[] = {{&A::NaspavaoSe, 28, 28}, {&A::NijeSeNaspavao, 29, 26}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    cat()->SpavaLoop();
    Frames(2);
    cat()->PrekidSpavanja();
    Frames(2);
    EXPECT_EQ(cat()->trenutnaAnimacija, 27);
    (cat()->*c.wake)();
    Frames(2);
    EXPECT_EQ(cat()->trenutnaAnimacija, c.row);
    EXPECT_FALSE(Playing(108) || Playing(135)) << "waking stops the snore and the lullaby";
    // Turns off the row's own return to idle, so that the sleep routine alone can change the row
    // during the wait.
    cat()->niz_animacija[static_cast<size_t>(c.row)].vraca_se_u_idle = false;
    Seconds(2.8);
    EXPECT_EQ(cat()->trenutnaAnimacija, c.later);
  }
  // Leaving the bedroom stops both sleep routines.
  cat()->PripremaSpavanja();
  cat()->PrekidSpavanja();
  // Two routines are pending here, and either would bring row 26 within the 3 s below. Row 27
  // staying shows that both were stopped.
  cat()->StopirajKoritinuKodPrekidaSpavanja();
  Seconds(3);
  EXPECT_EQ(cat()->trenutnaAnimacija, 27);
}

TEST_F(Reactions, TheToiletRoutinePlaysItsSecondPartEvenAfterATapUnlessSheIsSwitchedOff) {
  engine::GameObject* efekat = engine::GameObject::Create("WCEfekat");
  A* macka = cat();
  // Gives row 18 an effect made by the test, so its visibility can be followed through the whole
  // routine.
  macka->niz_animacija[18].specEfekti = {engine::Ref<engine::GameObject>(efekat)};
  for (bool off : {false, true}) {
    SCOPED_TRACE(off ? "switched off" : "on");
    Calm();
    cat()->PustiAnimacijuBre(18);
    Frames(2);
    ASSERT_TRUE(efekat->activeSelf());
    cat()->Piski3();
    Frames(2);
    EXPECT_EQ(cat()->trenutnaAnimacija, 66);
    EXPECT_TRUE(efekat->activeSelf()) << "row 18 keeps its effects";
    cat()->niz_animacija[66].vraca_se_u_idle = false;
    Seconds(0.5);
    // The tail tap must get through, since the point is that another row in the middle does not
    // cancel the pending second part.
    K::zabranaKlika = false;
    cat()->RepAnimacija();
    Frames(2);
    EXPECT_EQ(cat()->trenutnaAnimacija, 34);
    if (off) {
      macka->gameObject().SetActive(false);
      // Longer than the roughly 6.4 s the second part takes to arrive, so a routine that had
      // survived the switch-off would have been due by now.
      Seconds(9);
      macka->gameObject().SetActive(true);
      Frames(2);
      EXPECT_NE(macka->trenutnaAnimacija, 67);
      continue;
    }
    // Together with the 0.5 s before the tap, this is about 6.4 s after Piski3, when row 67 must
    // have replaced the tail row.
    Seconds(5.9);
    EXPECT_EQ(cat()->trenutnaAnimacija, 67);
    EXPECT_TRUE(efekat->activeSelf());
    Seconds(2.2);
    EXPECT_FALSE(efekat->activeSelf()) << "the toilet's effects end 2.1 s after its second part";
  }
}

TEST_F(Reactions, TheirRowsShowTheirEffectsAfterADelayUntilAnotherRowStarts) {
  struct Case {
    void (A::*call)();
    const char* effect;
    double delay;
  };
  const Case cases[] = {{&A::PustiPadanje, "Zvezdice", 0.9}, {&A::Lajanje, "Ljutnja", 0.2},
                        {&A::PoceoMazenje, "Srca", 0.3},     {&A::LevelUpAnimacija, "Iskre", 0.2},
                        {&A::RasteStomak, "Iskre", 0.6},     {&A::KadSeOkupa, "Mehurici", 0},
                        {&A::PopioFunnyPotion, "Sarene", 0.5}, {&A::SpavaLoop, "Snovi", 0.6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.effect);
    engine::GameObject* effect = At(kAvatar + "/EfektiMacke/" + c.effect);
    ASSERT_NE(effect, nullptr);
    Calm();
    (cat()->*c.call)();
    if (c.delay > 0) {
      // Checks 0.1 s before the delay and 0.1 s after it: for 0.9 s, hidden at 0.8 s and shown at
      // 1.0 s. A delay of 0 has no time before it, so that case is only checked at 0.2 s.
      Seconds(c.delay - 0.1);
      EXPECT_FALSE(effect->activeSelf());
    }
    Seconds(0.2);
    EXPECT_TRUE(effect->activeSelf());
    // Starting any other row has to hide the effect; the idle row serves for that here.
    cat()->PustiAnimacijuBre(0);
    Frames(2);
    EXPECT_FALSE(effect->activeSelf());
  }
}
}  // namespace
