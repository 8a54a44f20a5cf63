// Names that reach methods as text: messages, invocations, the host's
// messages to the hub, the scene files' button calls and clip events. A
// name no class registers goes nowhere, silently, and reads like a typo;
// a routine stopped by a name nothing starts is the same fault.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/DugmeSobaZaPregled.h"
#include "core/Konstante.h"
#include "core/PlayerPrefs.h"
#include "creative/ScreenShotKontrolerDrugeScene.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "services/gameservices/GPlaySkripta.h"
#include "stickers/UkljuciRukuStikeri.h"
#include "tests/core/StoreFixture.h"
#include "engine/core/Json.h"

namespace {
namespace fs = std::filesystem;

// The game's sources and the stand-ins' (the host's messages to the hub).
const char* const kFolderi[] = {"core",     "mainscene", "care",     "decor",    "beauty",  "progression",
                                "minigames", "stickers", "creative", "services", "startup", "platform"};

struct Mesto {
  std::string gde;  // file:line
  std::string ime;
};

std::string Procitaj(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<fs::path> Izvori() {
  std::vector<fs::path> out;
  for (const char* f : kFolderi)
    for (const auto& e : fs::recursive_directory_iterator(f)) {
      const auto ext = e.path().extension();
      if (e.is_regular_file() && (ext == ".cpp" || ext == ".h" || ext == ".inc")) out.push_back(e.path());
    }
  return out;
}

std::vector<Mesto> Nadji(const fs::path& p, const std::string& tekst, const std::regex& re) {
  std::vector<Mesto> out;
  for (auto it = std::sregex_iterator(tekst.begin(), tekst.end(), re); it != std::sregex_iterator(); ++it) {
    const auto linija = 1 + std::count(tekst.begin(), tekst.begin() + it->position(), '\n');
    out.push_back({p.string() + ":" + std::to_string(linija), (*it)[1]});
  }
  return out;
}

std::set<std::string> Registrovane() {
  std::set<std::string> imena;
  for (const engine::ClassInfo* c : engine::Classes::All())
    for (const auto& m : c->methods) imena.insert(m.name);
  return imena;
}

// Every {"method": ...} of a scene file or clip, with its "component" if named.
void Pozivi(const engine::Json& j, const std::string& gde, std::vector<std::pair<Mesto, std::string>>& out) {
  if (j.is_object()) {
    if (j.contains("method") && j["method"].is_string())
      out.push_back({{gde, j["method"].get<std::string>()}, j.value("component", "")});
    for (const auto& [k, v] : j.items()) Pozivi(v, gde, out);
  } else if (j.is_array()) {
    for (const auto& v : j) Pozivi(v, gde, out);
  }
}

TEST(Poruke, EveryNameSentInTheSourcesIsRegistered) {
  const std::set<std::string> registrovane = Registrovane();
  ASSERT_FALSE(registrovane.empty());
  // The calls by name, and the helpers that pass a name on to SendMessage.
  const std::regex pozivi(
      R"re(\b(?:SendMessage|BroadcastMessage|InvokeRepeating|CancelInvoke|IsInvoking|Invoke|SendToGame|TellHub)\(\s*"(\w+)")re");
  const std::regex pomocnici(R"re(\b(?:Poruka\([^,()]+|Posalji\("[^"]*"),\s*"(\w+)")re");
  std::vector<std::string> nepoznate;
  size_t provereno = 0;
  for (const fs::path& p : Izvori()) {
    const std::string tekst = Procitaj(p);
    for (const std::regex* re : {&pozivi, &pomocnici})
      for (const Mesto& m : Nadji(p, tekst, *re)) {
        ++provereno;
        if (!registrovane.count(m.ime)) nepoznate.push_back(m.gde + " " + m.ime);
      }
  }
  EXPECT_GT(provereno, 50u);
  EXPECT_EQ(nepoznate, std::vector<std::string>{});
}

TEST(Poruke, EveryCallOfTheSceneFilesAndClipsIsRegisteredOnItsClass) {
  const std::set<std::string> registrovane = Registrovane();
  std::vector<std::pair<Mesto, std::string>> pozivi;
  for (const char* f : {"assets/scenes", "assets/Animations"})
    for (const auto& e : fs::recursive_directory_iterator(f))
      if (e.is_regular_file() && e.path().extension() == ".json")
        Pozivi(engine::Json::parse(Procitaj(e.path())), e.path().string(), pozivi);
  ASSERT_FALSE(pozivi.empty());
  std::vector<std::string> nepoznate;
  for (const auto& [m, klasa] : pozivi) {
    const engine::ClassInfo* c = klasa.empty() ? nullptr : engine::Classes::Find(klasa);
    const bool ima = klasa.empty() ? registrovane.count(m.ime) > 0 : c && c->FindMethod(m.ime);
    if (!ima) nepoznate.push_back(m.gde + " " + (klasa.empty() ? "" : klasa + ".") + m.ime);
  }
  EXPECT_EQ(nepoznate, std::vector<std::string>{});
}

// Routines carry a name only to be stopped by it: each name a class stops
// is one it starts (its header and source together).
TEST(Poruke, EveryRoutineStoppedByNameIsStartedByThatName) {
  const std::regex start(R"re(\bStartCoroutine\(\s*"(\w+)")re"), stop(R"re(\bStopCoroutine\(\s*"(\w+)")re");
  std::map<std::string, std::set<std::string>> pokrenute;
  std::map<std::string, std::vector<Mesto>> zaustavljene;
  for (const fs::path& p : Izvori()) {
    const std::string tekst = Procitaj(p), klasa = (p.parent_path() / p.stem()).string();
    for (const Mesto& m : Nadji(p, tekst, start)) pokrenute[klasa].insert(m.ime);
    for (const Mesto& m : Nadji(p, tekst, stop)) zaustavljene[klasa].push_back(m);
  }
  ASSERT_FALSE(zaustavljene.empty());
  std::vector<std::string> nepoznate;
  for (const auto& [klasa, mesta] : zaustavljene)
    for (const Mesto& m : mesta)
      if (!pokrenute[klasa].count(m.ime)) nepoznate.push_back(m.gde + " " + m.ime);
  EXPECT_EQ(nepoznate, std::vector<std::string>{});
}

// The messages that once reached nobody, at their receivers.
using PorukePrimaoci = StoreFixture;
TEST_F(PorukePrimaoci, EachAnswersItsMessage) {
  // The level-up recolours the doctor's button for the new level.
  auto* pregled = engine::GameObject::Create("PregledSobaDugme");
  auto* dugme = pregled->AddComponent<DugmeSobaZaPregled>();
  dugme->aktivnoBoja = engine::Color(0, 1, 0, 1);
  dugme->pozadinaDugmeta = engine::GameObject::Create("Pozadina")->AddComponent<engine::Image>();
  Konstante::level = 4;
  PlayerPrefs::SetString("Ordinacija4", "bila");
  EXPECT_TRUE(pregled->SendMessage("SetujBojuDugmetaZaPregled"));
  EXPECT_EQ(dugme->pozadinaDugmeta->color, dugme->aktivnoBoja);

  // The doctor's hand takes the sticker room's place.
  auto* stikeri = engine::GameObject::Create("StikeriSobaDugme");
  auto* ruka = engine::GameObject::Create("Ruka");
  stikeri->AddComponent<UkljuciRukuStikeri>()->ruka = ruka;
  EXPECT_TRUE(stikeri->SendMessage("DeaktivirajRukuStikeri"));
  EXPECT_FALSE(ruka->activeSelf());

  // The shower's back key closes the other scenes' share screen.
  auto* slike = engine::GameObject::Create("TakeScreenShotDrugeScene");
  auto* ekran = engine::GameObject::Create("ShareScreenZaSlike");
  slike->AddComponent<ScreenShotKontrolerDrugeScene>()->ShareScreenZaSlike = ekran;
  EXPECT_TRUE(slike->SendMessage("UgasiShareEkran", engine::Value(std::string("dsds"))));
  EXPECT_FALSE(ekran->activeSelf());

  // Not signed in, the save dialog's check finds no saved game.
  auto* gp = engine::GameObject::Create("GooglePlay");
  gp->AddComponent<GPlaySkripta>();
  Konstante::prijavljenNaGoogle = false;
  Konstante::imaSaveGame = true;
  EXPECT_TRUE(gp->SendMessage("SettingsProvera"));
  EXPECT_FALSE(Konstante::imaSaveGame);
}

}  // namespace
