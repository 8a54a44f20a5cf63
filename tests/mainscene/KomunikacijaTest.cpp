// The hub's launch over the real first scene: first-run keys, the launch
// counter, the opening balances, the way on to the main scene, and what it
// does after scene loads and resumes.
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "core/Konstante.h"
#include "core/MiscellaneousHelper.h"
#include "core/PermissionsController.h"
#include "core/PlayerPrefs.h"
#include "core/StoredTime.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/core/Time.h"
#include "engine/store/Store.h"
#include "mainscene/Komunikacija.h"
#include "platform/HostActivity.h"
#include "platform/Permissions.h"
#include "tests/mainscene/HubFixture.h"

namespace {
using engine::PrefType;
using engine::Store;

// Reads the store directly instead of through PlayerPrefs, so the tests see the value and the type
// that were really written, whatever the layer above holds in memory.
std::map<std::string, engine::PrefValue> StoredValues() {
  std::map<std::string, engine::PrefValue> m;
  for (auto& e : Store::Entries()) m[e.key] = e.value;
  return m;
}

// The stored registry, position by position.
std::vector<std::string> StoredRegistry() {
  std::vector<std::string> out;
  // The walk stops at the first position without a key, so it returns the unbroken run from
  // position 0. An entry beyond a gap would not be seen.
  for (size_t i = 0; Store::HasKey(PlayerPrefs::StoredKey(i)); ++i) out.push_back(Store::GetString(PlayerPrefs::StoredKey(i)));
  return out;
}

using Hub = HubFixture;

TEST_F(Hub, FirstLaunchStoresTheFirstRunKeysAndReachesTheMainScene) {
  device().SetLanguage("de_DE");
  // Forty frames are two thirds of a second, long enough for the start to finish and the main
  // scene to load. Tests that need only what the launch writes run three frames.
  Launch(40);
  EXPECT_EQ(engine::SceneManager::activeBuildIndex(), 2);
  EXPECT_EQ(engine::Screen::sleepTimeout(), engine::Screen::kNeverSleep);

  auto v = StoredValues();
  // An empty `i` or a null `s` means that only the key's presence and type are checked in the
  // loop. The two date values are such rows, and they are compared after it.
  struct Want { const char* key; PrefType type; std::optional<int> i; const char* s; };
  const Want wants[] = {
      {"Sesija", PrefType::Int, 1, nullptr},           {"PrviPut", PrefType::String, {}, "sad"},
      {"TrenutniLevel", PrefType::Int, 1, nullptr},    {"MuzikaOn", PrefType::Int, 1, nullptr},
      {"NotificationOn", PrefType::Int, 1, nullptr},   {"OstavljenDaSpava", PrefType::String, {}, "ne"},
      {"podesenaVerzijaAB", PrefType::String, {}, "aaa"}, {"brojKoina", PrefType::Int, 1800, nullptr},
      {"brojDijamanata", PrefType::Int, 80, nullptr},  {"PozoviAutoSave", PrefType::String, {}, "sss"},
      {"jezik", PrefType::String, {}, "Nemacki"},
      {"datumRodjenja", PrefType::String, {}, nullptr}, {"VremePrvogPaljenjaRetention", PrefType::String, {}, nullptr},
  };
  for (const Want& w : wants) {
    SCOPED_TRACE(w.key);
    ASSERT_TRUE(v.count(w.key));
    EXPECT_EQ(v[w.key].type, w.type);
    if (w.i) {
      EXPECT_EQ(v[w.key].i, *w.i);
    }
    if (w.s) {
      EXPECT_EQ(v[w.key].s, w.s);
    }
  }
  EXPECT_EQ(v["datumRodjenja"].s, engine::DateTime::Now().ToShortDateString());
  // The time of the first launch cannot be known exactly, so it is checked as zero whole days ago
  // and as text that parses back.
  EXPECT_EQ(StoredTime::WholeDaysSince(v["VremePrvogPaljenjaRetention"].s), 0);
  EXPECT_TRUE(engine::DateTime::ParseStored(v["VremePrvogPaljenjaRetention"].s));

  // Every key written is in the stored registry once, with its type.
  std::map<std::string, int> listed;
  // An entry is the key, three hash signs and a type number: "brojKoina###2" splits into
  // "brojKoina" and 2. The count check before each insert catches a key listed twice.
  for (auto& entry : StoredRegistry()) {
    auto at = entry.find("###");
    ASSERT_NE(at, std::string::npos) << entry;
    EXPECT_EQ(listed.count(entry.substr(0, at)), 0u) << entry;
    listed[entry.substr(0, at)] = std::stoi(entry.substr(at + 3));
  }
  // Keys that begin with LISTA hold the registry itself and are not listed in it. The type numbers
  // are 1 for float, 2 for int and 3 for string.
  for (auto& [key, value] : v) {
    if (key.rfind("LISTA", 0) == 0) continue;
    SCOPED_TRACE(key);
    ASSERT_TRUE(listed.count(key));
    EXPECT_EQ(listed[key], value.type == PrefType::Int ? 2 : value.type == PrefType::Float ? 1 : 3);
  }
  // Each listed key takes one registry row besides its value. With 13 values the store holds 26
  // entries, and 26 - 13 gives 13 again. A listed key without a value would break the balance.
  EXPECT_EQ(listed.size(), v.size() - listed.size());  // nothing listed that is not stored
}

TEST_F(Hub, TheDeviceIsReachedThroughTheFirstScenesPersistentBridges) {
  const std::string mic = "android.permission.RECORD_AUDIO";
  platform::OfflinePermissionsOrNull()->SetGranted(mic, false);
  engine::Log::Clear();
  Launch(40);
  ASSERT_EQ(engine::SceneManager::activeBuildIndex(), 2);
  // Both bridges are looked up with the main scene already active, so this also proves that they
  // outlived the first scene.
  ASSERT_NE(MiscellaneousHelper::_instance, nullptr);
  ASSERT_NE(PermissionsController::_instance, nullptr);
  EXPECT_TRUE(engine::Log::Contains("PermissionLogTag, CheckIfUserPermmisionGranted : False"));
  EXPECT_TRUE(Konstante::upaliMicPermEkranUMain);

  platform::OfflinePermissionsOrNull()->SetGranted(mic, true);
  EXPECT_TRUE(Komunikacija::CheckMicPermision());
  // The permission is still granted here. Only the object that asks for it goes, and a frame is
  // run so that the destruction has taken effect before the check.
  engine::Destroy(PermissionsController::_instance->gameObject());
  Frames(1);
  EXPECT_FALSE(Komunikacija::CheckMicPermision()) << "no bridge, no permission";
}

TEST_F(Hub, LaunchCounterHoldsAtFourUntilTheRateDialogWritesFive) {
  // The rows pair up with `after`: no count becomes 1, 3 becomes 4, 4 stays 4, while 5 and 9 go on
  // to 6 and 10. The row without a count comes first, before a launch in this test has stored one.
  const std::optional<int> before[] = {std::nullopt, 1, 2, 3, 4, 5, 9};
  const int after[] = {1, 2, 3, 4, 4, 6, 10};
  for (size_t i = 0; i < std::size(before); ++i) {
    Open();
    if (before[i]) Store::SetInt("Sesija", *before[i]);
    Launch(3);
    EXPECT_EQ(Store::GetInt("Sesija"), after[i]) << "stored before: " << before[i].value_or(-1);
  }
}

TEST_F(Hub, SuccessiveLaunchesCountAndKeepTheFirstRunKeys) {
  // The fifth launch finds 4 and leaves it. Each round ends in Relaunch(), which quits and closes
  // the store, so the next count is read back from storage and not from memory.
  for (int expected : {1, 2, 3, 4, 4}) {
    Launch(3);
    EXPECT_EQ(Store::GetInt("Sesija"), expected);
    Relaunch();
  }
  std::string firstTime = Store::GetString("VremePrvogPaljenjaRetention");
  // The last Relaunch() left the store open with nothing loaded, so these values are in place
  // before the next launch reads them. Five is past the hold, and counting resumes with 6.
  Store::SetInt("Sesija", 5);
  Store::SetInt("brojKoina", 250);  // spent since; the opening balance is not written again
  Launch(3);
  EXPECT_EQ(Store::GetInt("Sesija"), 6);
  EXPECT_EQ(Store::GetString("VremePrvogPaljenjaRetention"), firstTime);
  EXPECT_EQ(Store::GetInt("brojKoina"), 250);
}

TEST_F(Hub, StoredLanguageIsNeverReplacedByTheDevicesLanguage) {
  Store::SetString("jezik", "Francuski");
  device().SetLanguage("ja_JP");
  Launch(3);
  EXPECT_EQ(Store::GetString("jezik"), "Francuski");

  // The host's preloader message fills only a missing language.
  Store::DeleteKey("jezik");
  // The device still speaks Japanese from above. With the stored language gone, the message has a
  // gap to fill and takes the device's language under the game's own name for it.
  platform::Host().SendToGame("PokrenutUnityPreloader", "");
  Frames(1);
  EXPECT_EQ(Store::GetString("jezik"), "Japanski");
}

TEST_F(Hub, QuietDeviceIsOfferedTheVolumeDialogExceptOnTheFirstLaunch) {
  struct Case { int volume; std::optional<int> sesija; bool offered; };
  // Volumes 2 and 3 with the same stored count mark the two sides of the limit. The first row has
  // a quiet device too, but no stored count, which makes it a first launch.
  const Case cases[] = {{2, std::nullopt, false}, {2, 1, true}, {0, 3, true}, {3, 1, false}, {15, 4, false}};
  for (const Case& c : cases) {
    Open();
    // Must follow Open(), which sets the volume to 10.
    device().SetVolume(c.volume);
    if (c.sesija) Store::SetInt("Sesija", *c.sesija);
    Launch(3);
    EXPECT_EQ(Konstante::upaliVolumeEkran, c.offered) << "volume " << c.volume;
    EXPECT_TRUE(Konstante::moguNotifikacije);
  }
}

TEST_F(Hub, SoundAndNotificationSwitchesFollowTheStoredSettings) {
  // The presence of this key marks a player who has been here before. The launch then reads the
  // two switches instead of writing first-run values, which the missing level key confirms at the
  // end.
  Store::SetString("PrviPut", "sad");
  Store::SetInt("MuzikaOn", 0);
  Store::SetInt("NotificationOn", 0);
  Launch(3);
  EXPECT_FALSE(Konstante::muzika);
  EXPECT_FALSE(Konstante::notifDozvojene);
  EXPECT_FALSE(Store::HasKey("TrenutniLevel"));  // not a first launch
}

TEST_F(Hub, SceneLoadWhileTapsAreBlockedLiftsTheBlockAfterATenthOfARealSecond) {
  Launch(40);
  Konstante::blockAllClicks = true;
  Konstante::MasterSoundSwitch = false;
  // With game time stopped, only a wait on real time can end the block. At 0.05 seconds a frame it
  // still holds after the first frame and is gone after the third, 0.15 seconds in.
  engine::Time::setTimeScale(0);
  engine::SceneManager::LoadScene(2);
  Frames(1, 0.05);
  EXPECT_TRUE(Konstante::blockAllClicks);
  Frames(2, 0.05);
  EXPECT_FALSE(Konstante::blockAllClicks);
  EXPECT_TRUE(Konstante::MasterSoundSwitch);
}

TEST_F(Hub, OnlyTheFirstArrivalInTheMainSceneWritesTheAutoSaveMarker) {
  Launch(40);
  ASSERT_TRUE(Komunikacija::inicijalnoProsao);
  // The arrival during Launch() wrote the marker. Deleting it makes a second write visible when
  // the main scene loads again in the same process.
  Store::DeleteKey("PozoviAutoSave");
  engine::SceneManager::LoadScene(2);
  Frames(3);
  EXPECT_FALSE(Store::HasKey("PozoviAutoSave"));
}

TEST_F(Hub, FirstSceneLoadedAgainKeepsOneHubAndTheRegistryInMemory) {
  Launch(40);
  Komunikacija* hub = Komunikacija::instance;
  // The keys are copied, because the list in memory may grow while the scenes change.
  std::vector<std::string> registered;
  for (auto& p : PlayerPrefs::listaItemaPrefs()) registered.push_back(p.key);
  // A stored registry that differs from memory must not be read again.
  Store::SetString(PlayerPrefs::StoredKey(0), "drugi###2");
  // Both copies: the main scene's balance controller stores memory's copy when it goes.
  Konstante::brojKoina = 500;
  Store::SetInt("brojKoina", 500);

  std::string error;
  ASSERT_TRUE(engine::SceneManager::LoadNow(0, &error)) << error;
  Frames(40);
  // The first scene brings a hub of its own when it loads. The same pointer and a count of one
  // show that the old hub stayed and the new one did not.
  EXPECT_EQ(Komunikacija::instance, hub);
  EXPECT_EQ(engine::GameObject::FindObjectsOfType<Komunikacija>().size(), 1u);
  // Finding the planted key would mean that the registry had been read from the store again.
  EXPECT_FALSE(PlayerPrefs::ProveriKljuc("drugi"));
  // Memory's registry goes on: leaving the main scene may only add the keys it saves.
  const auto& now = PlayerPrefs::listaItemaPrefs();
  ASSERT_GE(now.size(), registered.size());
  for (size_t i = 0; i < registered.size(); ++i) EXPECT_EQ(now[i].key, registered[i]) << i;
  EXPECT_EQ(Store::GetInt("brojKoina"), 500);  // the second start step leaves the balances
  EXPECT_EQ(engine::SceneManager::activeBuildIndex(), 2);
}

TEST_F(Hub, RegistryOutlivesAGameKilledWithoutQuitting) {
  Launch(40);
  PlayerPrefs::SetInt("posleStarta", 7);
  PlayerPrefs::Save();  // an owner flushes its value; the game is then killed
  // Opens a new process without ApplicationQuit, unlike Relaunch(), so nothing done at quitting
  // can help the registry survive.
  Open();
  Launch(3);
  EXPECT_TRUE(PlayerPrefs::ProveriKljuc("posleStarta"));
  EXPECT_TRUE(PlayerPrefs::ProveriKljuc("brojKoina"));
}

TEST_F(Hub, PauseStoresTheWholeRegistry) {
  Launch(40);
  Store::DeleteAll();  // the stored form lost behind the layer's back
  // The store is empty at this point, so every row counted below was written by the pause. The
  // size in memory is read after the pause, since the pause can add keys.
  engine::Runtime::ApplicationPause(true);
  // Including the keys that the pause itself saves for the first time.
  EXPECT_EQ(StoredRegistry().size(), PlayerPrefs::listaItemaPrefs().size());
}

TEST_F(Hub, ResumeChecksTheNetworkEightTimesOverFifteenSeconds) {
  Launch(40);
  ASSERT_TRUE(Konstante::ImaNet);
  engine::Runtime::ApplicationPause(true);
  engine::Runtime::ApplicationPause(false);
  // Flip the network before each check, and see each check take it.
  double at = 0;
  bool online = true;
  // The device's state flips before each check, so each one has to change the flag. For the check
  // at 3.0, `at` is 1.05: 1.9 seconds run to 2.95, where the old state must still show, and 0.1
  // more to 3.05, where the new one must.
  for (double check : {1.0, 3.0, 4.0, 6.0, 7.0, 9.0, 10.0, 15.0}) {
    online = !online;
    device().SetOnline(online);
    Seconds(check - 0.05 - at);
    EXPECT_NE(Konstante::ImaNet, online) << "before the check at " << check;
    Seconds(0.1);
    EXPECT_EQ(Konstante::ImaNet, online) << "after the check at " << check;
    at = check + 0.05;
  }
  // One more flip with no check due: after five further seconds the flag must still hold the state
  // from the check at 15.
  device().SetOnline(!online);
  Seconds(5);
  EXPECT_EQ(Konstante::ImaNet, online);  // no ninth check
}

// The launch counter is written in the hub's first frame, but the opening balances wait for the
// intro's call back. The test stops between the two to see one key without the other, then runs
// two more frames.
TEST_F(Hub, BalancesAreWrittenOnlyOnceThePostStartHasRun) {
  IgracKojiSeVraca::Pripremi();
  std::string error;
  ASSERT_TRUE(engine::SceneManager::LoadNow(0, &error)) << error;
  Frames(1);  // the hub's start step; the intro has not called back yet
  EXPECT_TRUE(Store::HasKey("Sesija"));
  EXPECT_FALSE(Store::HasKey("brojKoina"));
  Frames(2);
  EXPECT_EQ(Store::GetInt("brojKoina"), 1800);
  EXPECT_EQ(Store::GetInt("brojDijamanata"), 80);
}

}  // namespace
