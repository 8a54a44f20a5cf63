// Rewarded videos through the hub over the real launch and the house ads:
// what each placement pays and logs, the watched-video counter, the
// per-day counters, pending payouts after a video that paid nothing, and
// the availability flag and tap block around a video.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Konstante.h"
#include "core/PlayerPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/store/Store.h"
#include "mainscene/Komunikacija.h"
#include "mainscene/KontrolaFullScreenEkrana.h"
#include "mainscene/KontrolaProtokaKrozEkrane.h"
#include "minigames/board/TapTheColorKontroler.h"
#include "platform/Ads.h"
#include "platform/Analytics.h"
#include "platform/Services.h"
#include "tests/mainscene/HubFixture.h"

namespace {
using K = Konstante;

class Videos : public HubFixture {
 protected:
  void SetUp() override {
    HubFixture::SetUp();
    Open();
    engine::Store::SetInt("userAgePrefsKey", 18);
    Launch(40);
    ASSERT_EQ(engine::SceneManager::activeBuildIndex(), 2);
    for (int i = 0; i < 20 && !K::imaVideoReklame; ++i) Settle(0.5);
    ASSERT_TRUE(K::imaVideoReklame);
    Events();
  }
  static platform::OfflineAds& house() { return *platform::OfflineAdsOrNull(); }
  static Komunikacija& hub() { return *Komunikacija::instance; }
  // Frames with the services' clock, which the host runs beside them.
  static void Settle(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
      platform::Services::Update(1.0 / 60);
      Frames(1);
    }
    house().Drain();
    Frames(2);
  }
  // Analytics events of the videos since the last call.
  static std::vector<std::string> Events() {
    std::vector<std::string> out;
    for (auto& r : platform::EventRecord::TakeNew()) {
      std::string name = r.value("name", "");
      if (r.value("service", "") == "analytics" && (name.rfind("rw", 0) == 0 || name.rfind("rewarded", 0) == 0))
        out.push_back(name);
    }
    return out;
  }
  // A video of `placement`, watched to the end or closed early, and the
  // next one loaded.
  static void Watch(const std::string& placement, bool toTheEnd = true) {
    house().SetRewardWatched(toTheEnd);
    hub().PustiVideoReklame(placement);
    Settle(0.2);
    EXPECT_TRUE(K::blockAllClicks) << placement;
    EXPECT_FALSE(K::imaVideoReklame);
    Settle(platform::OfflineAds::kShowSeconds);
    EXPECT_FALSE(K::blockAllClicks) << placement;
    for (int i = 0; i < 6 && !K::imaVideoReklame; ++i) Settle(0.5);
    EXPECT_TRUE(K::imaVideoReklame) << placement;
  }
  static bool WheelShown() {
    auto* e = KontrolaProtokaKrozEkrane::instance->fullscreenEkrani.get();
    return e && e->ekraniFullScreen.size() > 13 && e->ekraniFullScreen[13] && e->ekraniFullScreen[13]->activeInHierarchy();
  }
};

// It works when every placement pays what it promises and logs its own
// start and done events, the done ones only for a watched video.
TEST_F(Videos, EachPlacementPaysAndLogsAsItsRowSays) {
  struct Case { const char* placement; int coins, diamonds; const char* start; const char* done; bool wheel; };
  const Case cases[] = {
      {"shopCoins", 100, 0, "rw_shop_coins_start", "rw_shop_coins_done", false},
      {"SHOPCOINS", 100, 0, "rw_SHOPCOINS_start", "rw_SHOPCOINS_done", false},
      {"shopDiamonds", 0, 2, "rw_shop_diamonds_start", "rw_shop_diamonds_done", false},
      {"washed", 100, 0, "rw_washed_start", "rw_washed_done", false},
      {"full", 100, 0, "rw_full_start", "rw_full_done", false},
      {"kutija", 100, 0, "rw_giftbox_start", "rw_giftbox_done", false},
      {"dugme_spin", 0, 0, "rw_giftbox_start", "rw_dugme_spin_done", true},
      {"tocakSrece", 0, 0, "rw_spin_again_start", "rw_spin_again_done", true},
      {"somewhere", 0, 0, "rw_somewhere_start", "rw_somewhere_done", true},
  };
  int paid = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.placement);
    if (auto* e = KontrolaProtokaKrozEkrane::instance->fullscreenEkrani.get()) e->UgasiSveEkrane();
    int coins = K::brojKoina, diamonds = K::brojDijamanata;
    Watch(c.placement);
    ++paid;
    EXPECT_EQ(K::brojKoina - coins, c.coins);
    EXPECT_EQ(K::brojDijamanata - diamonds, c.diamonds);
    EXPECT_EQ(WheelShown(), c.wheel);
    std::vector<std::string> want = {"rewarded_all_start", c.start, "rewarded_all_done"};
    if (paid == 1) want.push_back("rw_watched_1_under_3_days");
    if (paid == 2) want.push_back("rw_watched_2_under_3_days");
    if (paid == 6) want.push_back("rw_watched_6_under_3_days");
    want.push_back(c.done);
    EXPECT_EQ(Events(), want);
    EXPECT_EQ(PlayerPrefs::GetInt("BrojOdgledanihVidea"), paid);
  }
  const std::string day = Komunikacija::DanasnjiDan();
  EXPECT_EQ(PlayerPrefs::GetInt("kupanje_" + day), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("zdranje_" + day), 1);
  EXPECT_TRUE(Komunikacija::VremenskaBlokadaVideoReklama());

  // A video closed early pays and counts nothing.
  int coins = K::brojKoina;
  Watch("shopCoins", false);
  EXPECT_EQ(K::brojKoina, coins);
  EXPECT_EQ(Events(), (std::vector<std::string>{"rewarded_all_start", "rw_shop_coins_start"}));
  EXPECT_EQ(PlayerPrefs::GetInt("BrojOdgledanihVidea"), paid);
}

// The fault: a dress-up video closed early left its payout pending, and
// the next video of any placement paid the wardrobe instead.
TEST_F(Videos, AVideoThatPaidNothingLeavesNoPayoutPending) {
  Watch("dressup", false);
  EXPECT_FALSE(K::pustenVideoZaDressUp);
  int coins = K::brojKoina;
  Watch("shopCoins");
  EXPECT_EQ(K::brojKoina - coins, 100);

  // A show that fails (no video loaded) leaves nothing pending either.
  house().SetFill(false);
  hub().PustiVideoReklame("food");
  Settle(platform::OfflineAds::kShowSeconds + 1.5);
  ASSERT_FALSE(K::imaVideoReklame);
  hub().PustiVideoReklame("skipSleep");
  EXPECT_FALSE(K::pustenVideoZaSkipSleep);
  Settle(0.2);
  EXPECT_FALSE(K::pustenVideoZaSkipSleep);
  EXPECT_FALSE(K::blockAllClicks);
}

// A mini-game's video pays through the message its scene's controller
// answers; tic-tac-toe has none.
TEST_F(Videos, AMiniGameVideoPaysItsScenesController) {
  std::string error;
  ASSERT_TRUE(engine::SceneManager::LoadNow(8, &error)) << error;
  Settle(0.5);
  // A tap past the instructions starts the game.
  engine::Input::PointerDown(270, 100);
  Frames(1);
  engine::Input::PointerUp(270, 100);
  Frames(2);
  auto* holder = engine::GameObject::Find("HolderTapTheColor");
  ASSERT_NE(holder, nullptr);
  auto* game = holder->GetComponent<TapTheColorKontroler>();
  ASSERT_NE(game, nullptr);
  game->brojNovcicaZaPrikaz = 7;
  Komunikacija::miniGamesRewardedVideoWatched = false;
  Events();
  Watch("minigames8");
  EXPECT_TRUE(Komunikacija::miniGamesRewardedVideoWatched);
  EXPECT_EQ(game->brojNovcicaZaPrikaz, 14);
  EXPECT_EQ(Events(), (std::vector<std::string>{"rewarded_all_start", "rw_Rorad_Avivor_start", "rewarded_all_done",
                                                "rw_watched_1_under_3_days", "rw_Rorad_Avivor_done"}));

  ASSERT_TRUE(engine::SceneManager::LoadNow(5, &error)) << error;
  Settle(0.5);
  Komunikacija::miniGamesRewardedVideoWatched = false;
  Watch("minigames5");
  EXPECT_FALSE(Komunikacija::miniGamesRewardedVideoWatched);
  EXPECT_EQ(Events(), (std::vector<std::string>{"rewarded_all_start", "rw_Tic_Tac_Toe_start", "rewarded_all_done",
                                                "rw_watched_2_under_3_days"}));
}

}  // namespace
