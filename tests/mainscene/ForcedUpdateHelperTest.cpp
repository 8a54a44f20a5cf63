// The update check against a version document served on this machine: which
// documents offer an update for the installed version, and that a broken,
// missing or silent document offers none.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "core/Konstante.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "mainscene/ForcedUpdateHelper.h"
#include "platform/Settings.h"
#include "tests/core/StoreFixture.h"
#include "tests/support/LoopbackServer.h"

namespace {

// One row of the version table: what is installed, what the server answers, and the two static
// results the check may change. Both are compared because an unchanged flag alone cannot tell a
// refused version from a document that was never read.
struct Slucaj {
  const char* ime;
  int instalirana;
  std::optional<std::string> odgovor;  // none: the server never answers
  bool update;
  int verzija;  // what the check leaves in verzijaIgreIzJsona (7: untouched)
};

class ForcedUpdate : public StoreFixture {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    // Keeps a proxy set in the environment from taking the requests meant for the loopback server.
    setenv("no_proxy", "127.0.0.1", 1);
    Konstante::imaUpdate = false;
    ForcedUpdateHelper::verzijaIgreIzJsona = 7;  // from an earlier read
  }
  // Runs frames until the check is over (bounded by real time).
  static void Sacekaj(ForcedUpdateHelper& helper) {
    // The limit is in real time because the download runs on a worker thread, while each step
    // advances the game clock by a fixed 1/60 s however fast the loop spins.
    const auto rok = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (helper.provera.Running() && std::chrono::steady_clock::now() < rok) {
      engine::Runtime::Step(1.0 / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The loop also ends at the deadline, so a check still running then fails here.
    EXPECT_FALSE(helper.provera.Running());
  }
  static ForcedUpdateHelper& Helper(const std::string& link) {
    auto* helper = engine::GameObject::Create("Komunikacija")->AddComponent<ForcedUpdateHelper>();
    helper->jsonLink = link;
    // Short, so the row whose server stays silent ends well inside the ten seconds Sacekaj allows.
    helper->vremeCekanja = 0.3f;
    return *helper;
  }
};

TEST_F(ForcedUpdate, TheVersionTable) {
  // An update needs a known installed version below the document's: 42 over 41 offers one, 42 over
  // -1 does not. An object without a usable whole number leaves -1, while anything that is no JSON
  // object leaves the 7. In the "same" row the iOS key is higher, 43, and still offers nothing.
  const Slucaj slucajevi[] = {
      {"newer", 41, R"({"app_version_goole_play": 42, "app_version_ios": 40})", true, 42},
      {"same", 42, R"({"app_version_goole_play": 42, "app_version_ios": 43})", false, 42},
      {"older", 43, R"({"app_version_goole_play": 42})", false, 42},
      {"store -1", 41, R"({"app_version_goole_play": -1})", false, -1},
      {"installed unknown", -1, R"({"app_version_goole_play": 42})", false, 42},
      {"missing key", 41, R"({"app_version_ios": 50})", false, -1},
      {"text", 41, R"({"app_version_goole_play": "42"})", false, -1},
      {"fraction", 41, R"({"app_version_goole_play": 42.5})", false, -1},
      {"huge", 41, R"({"app_version_goole_play": 1e300})", false, -1},
      {"beyond int", 41, R"({"app_version_goole_play": 99999999999})", false, -1},
      {"an array", 41, R"([42])", false, 7},
      {"invalid JSON", 41, R"({"app_version_goole_play": 42)", false, 7},
      {"no answer within the time-out", 41, std::nullopt, false, 7},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.ime);
    std::map<std::string, std::string> odgovori;
    if (s.odgovor) odgovori["/version.json"] = Response("200 OK", *s.odgovor);
    {
      LoopbackServer server(odgovori);
      // Both results are static, so without this reset the first row's true and 42 would carry
      // into the next.
      Konstante::imaUpdate = false;
      ForcedUpdateHelper::verzijaIgreIzJsona = 7;
      Konstante::trenutnaVerzijaIgre = s.instalirana;
      ForcedUpdateHelper& helper = Helper(server.Url("/version.json"));
      helper.InitializeUpdateCheck();
      Sacekaj(helper);
      EXPECT_EQ(Konstante::imaUpdate, s.update);
      EXPECT_EQ(ForcedUpdateHelper::verzijaIgreIzJsona, s.verzija);
      // Holds for the silent row too: the 7 there comes from a request that was made and got no
      // answer.
      EXPECT_EQ(server.connections(), 1);
      engine::ProcessState::ResetAll();  // joins the download worker before the server goes
    }
    Reopen();
  }
}

TEST_F(ForcedUpdate, AnErrorPageOrNoServerLeavesAnEarlierOfferAlone) {
  // The error page carries a valid, higher version, so reading its body despite the status would
  // turn the 7 into 99.
  LoopbackServer server({{"/version.json", Response("404 Not Found", R"({"app_version_goole_play": 99})")}});
  Konstante::imaUpdate = true;
  Konstante::trenutnaVerzijaIgre = 41;
  ForcedUpdateHelper& helper = Helper(server.Url("/version.json"));
  helper.InitializeUpdateCheck();
  Sacekaj(helper);
  EXPECT_TRUE(Konstante::imaUpdate);
  EXPECT_EQ(ForcedUpdateHelper::verzijaIgreIzJsona, 7);

  ForcedUpdateHelper& losa = Helper("ftp://127.0.0.1/version.json");
  losa.InitializeUpdateCheck();
  Sacekaj(losa);
  EXPECT_EQ(ForcedUpdateHelper::verzijaIgreIzJsona, 7);
  engine::ProcessState::ResetAll();
}

TEST_F(ForcedUpdate, TheDriversFileStandsInForTheAddress) {
  auto fajl = dir / "version.json";
  // The temporary stream closes at the end of this statement, so the document is fully written
  // before the check reads it.
  std::ofstream(fajl) << R"({"app_version_goole_play": 42})";
  platform::Settings::Current().versionDocumentFile = fajl;
  Konstante::trenutnaVerzijaIgre = 41;
  ForcedUpdateHelper& helper = Helper("http://127.0.0.1:1/never-asked");
  helper.InitializeUpdateCheck();
  Sacekaj(helper);
  EXPECT_TRUE(Konstante::imaUpdate);
  EXPECT_EQ(ForcedUpdateHelper::verzijaIgreIzJsona, 42);
}

}  // namespace
