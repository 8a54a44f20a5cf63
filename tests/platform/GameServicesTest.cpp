/*
 * Exercises sign-in, scores, achievements and saved games against the offline game services.
 * Requests are started first and then answered while frames are run by hand, so the helpers start
 * a call, run about a second of frames and return what the callback stored. Callbacks write to
 * locals through references, so those frames have to run before the locals go out of scope.
 * Saved-game calls need a signed-in player, and the tests look behind the interface through
 * OfflineGameServicesOrNull().
 */
#include <gtest/gtest.h>

#include "engine/base/Commands.h"
#include "engine/core/Json.h"
#include "platform/GameServices.h"
#include "tests/platform/PlatformTest.h"

using namespace platform;

class GameServicesTest : public PlatformTest {
 protected:
  // No answer within the frames reads as false, the same as a refusal.
  bool SignIn() {
    std::optional<bool> ok;
    GameServices().Authenticate([&](bool r) { ok = r; });
    Frames(1);
    return ok.value_or(false);
  }
  SavedGameMeta Open(const std::string& name) {
    SavedGameMeta meta;
    GameServices().OpenSavedGame(name, [&](SavedGameStatus s, const SavedGameMeta& m) {
      EXPECT_EQ(s, SavedGameStatus::Success);
      meta = m;
    });
    Frames(1);
    return meta;
  }
  std::vector<uint8_t> ReadBytes(const SavedGameMeta& m) {
    std::vector<uint8_t> bytes;
    GameServices().ReadSavedGame(m, [&](SavedGameStatus, const std::vector<uint8_t>& b) { bytes = b; });
    Frames(1);
    return bytes;
  }
  // The status is optional, so a commit that is not answered fails the check just as a wrong
  // status does.
  void Commit(const SavedGameMeta& m, const std::string& desc, double played, std::vector<uint8_t> data) {
    std::optional<SavedGameStatus> st;
    GameServices().CommitSavedGame(m, desc, played, data, [&](SavedGameStatus s, const SavedGameMeta&) { st = s; });
    Frames(1);
    EXPECT_EQ(st, SavedGameStatus::Success);
  }
};

TEST_F(GameServicesTest, ScriptedSignInGatesAchievementsAndScores) {
  RegisterCommands();
  EXPECT_EQ(engine::Commands::Run("gameservices signin no")["ok"], true);
  EXPECT_FALSE(SignIn());
  std::optional<bool> reported;
  GameServices().ReportScore("lb_match3", 500, [&](bool ok) { reported = ok; });
  // This call takes no callback, so its refusal can only be seen in the empty list of shown
  // screens.
  GameServices().ShowLeaderboard("lb_match3");
  Frames(1);
  EXPECT_EQ(reported, false);
  EXPECT_TRUE(OfflineGameServicesOrNull()->Scores().empty());
  EXPECT_TRUE(OfflineGameServicesOrNull()->ScreensShown().empty());

  engine::Commands::Run("gameservices signin yes");
  EXPECT_TRUE(SignIn());
  // No frame runs before the records are read below, so these calls have to take effect at once.
  GameServices().ReportScore("lb_match3", 500, {});
  GameServices().ReportScore("lb_match3", 300, {});  // a lower score does not replace the best
  // Increments add up, 2 + 3 = 5, while ReportAchievement below records the 100 it is given.
  GameServices().IncrementAchievement("ach_03", 2, {});
  GameServices().IncrementAchievement("ach_03", 3, {});
  GameServices().ReportAchievement("ach_04", 100, {});
  EXPECT_EQ(OfflineGameServicesOrNull()->Scores().at("lb_match3"), 500);
  EXPECT_EQ(OfflineGameServicesOrNull()->Achievements().at("ach_03"), 5);
  EXPECT_EQ(OfflineGameServicesOrNull()->Achievements().at("ach_04"), 100);
  GameServices().SignOut();
  EXPECT_FALSE(GameServices().IsAuthenticated());
}

TEST_F(GameServicesTest, SavedGameRoundTripsAndConflictKeepsTheLongestPlayedTime) {
  ASSERT_TRUE(SignIn());
  // The selection screen for saving answers "new saved game" by default.
  std::optional<SelectStatus> sel;
  SavedGameMeta chosen;
  // Filled in beforehand so that the empty name checked below proves the callback replaced it: a
  // new saved game has no name yet.
  chosen.name = "x";
  GameServices().ShowSelectSavedGame("Save game progress", 4, true, true, [&](SelectStatus s, const SavedGameMeta& m) {
    sel = s;
    chosen = m;
  });
  Frames(1);
  EXPECT_EQ(sel, SelectStatus::Selected);
  EXPECT_TRUE(chosen.name.empty());

  SavedGameMeta slot = Open("save1");
  Commit(slot, "Level : 3 at now", 600, {1, 2, 3});
  EXPECT_EQ(ReadBytes(Open("save1")), (std::vector<uint8_t>{1, 2, 3}));

  // The committed version has 600 played seconds. Against 900 the other version wins and its {9}
  // is read; against 100 the own bytes stay.
  struct Case { double otherPlayed; std::vector<uint8_t> expect; } cases[] = {{900, {9}}, {100, {1, 2, 3}}};
  for (auto& c : cases) {
    // Commits afresh each round, because the first round leaves the 900-second version in the
    // slot.
    Commit(Open("save1"), "mine", 600, {1, 2, 3});
    OfflineGameServicesOrNull()->AddConflictingVersion("save1", "other phone", c.otherPlayed, {9});
    // The conflict is settled by opening: the returned meta already carries the winner's time.
    SavedGameMeta opened = Open("save1");
    EXPECT_EQ(opened.playedSeconds, std::max(600.0, c.otherPlayed));
    EXPECT_EQ(ReadBytes(opened), c.expect);
  }

  // Loading picks the most recent one and the list survives a restart.
  engine::ProcessState::ResetAll();
  // The reset means signing in again before the saves can be listed.
  ASSERT_TRUE(SignIn());
  std::vector<SavedGameMeta> all;
  GameServices().FetchAllSavedGames([&](SavedGameStatus, const std::vector<SavedGameMeta>& l) { all = l; });
  GameServices().ShowSelectSavedGame("Select saved game to load", 1, false, true,
                                     [&](SelectStatus, const SavedGameMeta& m) { chosen = m; });
  Frames(1);
  // Repeated commits and the conflicting versions all belong to one slot, so one entry is listed.
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(chosen.name, "save1");
}

TEST_F(GameServicesTest, BadNamesAndSignedOutCallsFailCleanly) {
  std::optional<SavedGameStatus> st;
  // Has to come before SignIn, since it checks the signed-out answer.
  GameServices().OpenSavedGame("save1", [&](SavedGameStatus s, const SavedGameMeta&) { st = s; });
  Frames(1);
  EXPECT_EQ(st, SavedGameStatus::NotSignedIn);
  ASSERT_TRUE(SignIn());
  for (const char* bad : {"", "../escape", "a/b", "with space"}) {
    // Cleared so that the previous name's answer cannot satisfy this round.
    st.reset();
    GameServices().OpenSavedGame(bad, [&](SavedGameStatus s, const SavedGameMeta&) { st = s; });
    Frames(1);
    EXPECT_EQ(st, SavedGameStatus::Failed) << bad;
  }
  // A well-formed name that was not committed gives NotFound, unlike the malformed names above,
  // which give Failed.
  SavedGameMeta never;
  never.name = "never";
  GameServices().ReadSavedGame(never, [&](SavedGameStatus s, const std::vector<uint8_t>&) { st = s; });
  Frames(1);
  EXPECT_EQ(st, SavedGameStatus::NotFound);

  bool reviewed = false;
  GameServices().RequestReview([&] { reviewed = true; });
  Frames(1);
  EXPECT_TRUE(reviewed);
}
