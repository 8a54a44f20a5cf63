// The scenes' sound tables as the game meets them: the main scene's table
// has a clip for every entry its rooms, screens and cat play, each clip is
// one the sound catalogue names, and a tap on the room bar clicks.
#include <gtest/gtest.h>

#include <fstream>
#include "engine/core/Json.h"
#include <set>
#include <string>
#include <vector>

#include "core/KontrolaZvuka.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/DataFolder.h"
#include "engine/input/Input.h"
#include "engine/physics/Camera.h"
#include "mainscene/PrivremeniSobeBar.h"
#include "tests/mainscene/GlavnaScenaFixture.h"

namespace {
using K = Konstante;
using Sounds = GlavnaScenaFixture;

// The static pointer is read again on each call, so after a scene load the helpers use the table
// it points to then. It must not be null.
KontrolaZvuka& Table() { return *KontrolaZvuka::kontrolaZvuka; }

// Null means either an index past the end or an entry with no source. The entry's `clip` is an
// AudioSource, whose own `clip` is the sound itself, hence the double step in the tests. `i` must
// not be negative.
engine::AudioSource* Source(int i) {
  auto& all = Table().sviZvuci;
  return i < static_cast<int>(all.size()) ? all[static_cast<size_t>(i)].clip.get() : nullptr;
}

// Taking the plays also empties the list, so a call whose result is ignored discards what was
// played before the step under test.
std::vector<std::string> PlayedSources() {
  std::vector<std::string> names;
  for (const auto& p : engine::Audio::TakePlayed()) names.push_back(p.source);
  return names;
}

TEST_F(Sounds, EveryEntryTheMainScenePlaysHasAClip) {
  struct Group {
    const char* who;
    std::vector<int> entries;
  } groups[] = {
      {"interface: click, photo, panels and dialogs, reward, bubbles, coins", {0, 1, 6, 9, 20, 24}},
      {"fridge: refused purchase, arrows, locked, eaten, bought", {2, 3, 4, 5, 8}},
      {"the cat's idles", {37, 38, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 86, 90, 91, 105, 106, 107}},
      {"the cat's reactions",
       {28, 31, 33, 34, 39, 42, 45, 47, 61, 62, 63, 64, 78, 79, 80, 81, 82, 83, 84, 85, 87, 88, 89, 93, 94,
        95, 96, 97, 98, 99, 100, 101, 102, 103, 104, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118,
        119, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 130, 135, 140}},
      {"rooms: lamp, soap, shower, refused food, skipped sleep, potions", {11, 12, 29, 30, 131, 136, 191, 192, 194}},
  };
  // Started with PustiLoop, or stopped by the reaction that follows.
  const std::set<int> loops = {29, 30, 79, 108, 135, 136};
  for (const Group& g : groups) {
    for (int i : g.entries) {
      SCOPED_TRACE(std::string(g.who) + ", entry " + std::to_string(i));
      engine::AudioSource* s = Source(i);
      // These two checks stop the test on failure, because the lines below go through both
      // pointers.
      ASSERT_NE(s, nullptr);
      ASSERT_NE(s->clip, nullptr);
      EXPECT_GT(s->clip->length(), 0.01f);
      // The comparison works both ways: entry 29 must loop, and entry 28, which is not in the set,
      // must not.
      EXPECT_EQ(s->loop, loops.count(i) == 1);
      EXPECT_GT(s->volume, 0.2f);
    }
  }
}

TEST_F(Sounds, EveryClipOfTheScenesTablesIsInTheCatalogue) {
  std::ifstream in(engine::AssetsFolder::Path() / "Sounds" / "table.json");
  auto catalogue = nlohmann::json::parse(in)["sounds"];
  // `scene` only labels the messages. The table examined is that of the scene loaded at the moment
  // of the call, so each call has to follow its load.
  auto check = [&](const char* scene) {
    ASSERT_NE(KontrolaZvuka::kontrolaZvuka, nullptr) << scene;
    ASSERT_FALSE(Table().sviZvuci.empty()) << scene;
    EXPECT_EQ(Source(0)->clip->name(), "click") << scene << ": entry 0 is the interface click";
    for (const auto& z : Table().sviZvuci) {
      // A table may have entries without a source; they are passed over. Entry 0 has no such
      // allowance, as it is read directly above.
      if (!z.clip) continue;
      EXPECT_TRUE(catalogue.contains(z.clip->clip->name())) << scene << ": " << z.clip->clip->name();
    }
  };
  // The fixture's scene is checked first, since the loads that follow move on to other scenes.
  check("2.GlavnaScena");
  for (int scene : {0, 1}) {
    std::string error;
    ASSERT_TRUE(engine::SceneManager::LoadNow(scene, &error)) << error;
    check(engine::SceneManager::activeName().c_str());
  }
}

TEST_F(Sounds, ATapOnTheRoomBarStopsTheRoomsSoundsAndClicks) {
  engine::GameObject* bar = At("SobeHUD/ZajednickoZaSobe/SobeBar");
  engine::GameObject* kuhinja = nullptr;
  for (int i = 0; i < bar->transform().childCount(); ++i) {
    engine::GameObject& b = bar->transform().GetChild(i)->gameObject();
    // Searching backwards from position 0 can match only at the start of the name, so this is a
    // prefix test.
    if (b.name().rfind("Kuhinja", 0) == 0) kuhinja = &b;
  }
  ASSERT_NE(kuhinja, nullptr);
  // A loop is set going so that the tap has something to stop; its own start is then dropped from
  // the list of plays.
  Table().PustiLoop(135);
  PlayedSources();
  auto* cam = At("Kamere/HudCamera")->GetComponent<engine::Camera>();
  // The button's position goes through the HUD camera to screen coordinates, so the tap takes the
  // input path and does not call the bar directly.
  engine::Vector3 p = cam->WorldToScreenPoint(kuhinja->transform().position());
  engine::Input::PointerDown(p.x, p.y);
  // A frame runs between press and release, so the two are handled in separate frames.
  Frames(1);
  engine::Input::PointerUp(p.x, p.y);
  Frames(1);
  // The tap's click, and the living room's own as she leaves it.
  EXPECT_EQ(PlayedSources(), (std::vector<std::string>{"KontrolaZvuka/0.Klik", "KontrolaZvuka/0.Klik"}));
  EXPECT_FALSE(Source(135)->isPlaying());
}

TEST_F(Sounds, TheRoomBarOpensWhatItsButtonsAreNamedFor) {
  auto* bar = At("KontrolaProtoka")->GetComponent<PrivremeniSobeBar>();
  ASSERT_NE(bar, nullptr);
  // The cases depend on their order, as each starts in the room the one before left. From kitchen
  // 1, the first three names keep the room, then it goes to 3, 2 and 0. An unknown name still
  // clicks but opens nothing, and "MiniGamesDugme" adds a second sound without changing the room.
  struct Case {
    const char* button;
    int room;
    std::vector<std::string> sounds;
  } cases[] = {
      {"KuhinjaSobaDugme", 1, {"KontrolaZvuka/0.Klik"}},  // its own room: only the click
      {"SomethingElse", 1, {"KontrolaZvuka/0.Klik"}},
      {"MiniGamesDugme", 1, {"KontrolaZvuka/0.Klik", "KontrolaZvuka/20.Otvaranje"}},
      {"SpavacaSobaDugme", 3, {"KontrolaZvuka/0.Klik"}},
      {"KupatiloSobaDugme", 2, {"KontrolaZvuka/0.Klik"}},
      // The bathroom clicks once more as it is left.
      {"DnevnaSobaDugme", 0, {"KontrolaZvuka/0.Klik", "KontrolaZvuka/0.Klik"}},
  };
  // The bar stands in for the kitchen's taps; called straight, it opens any room.
  nav()->UpaliSobuKuhinju();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // Sounds from opening the kitchen, or from the case before, are discarded so that only this
    // button's are compared.
    PlayedSources();
    bar->KlikNa2DObjekat(c.button);
    EXPECT_EQ(K::kojaSoba, c.room);
    EXPECT_EQ(PlayedSources(), c.sounds);
  }
  EXPECT_TRUE(Shown("SobeHUD/HUDDnevnaSoba")) << "back in the living room";
}

}  // namespace
