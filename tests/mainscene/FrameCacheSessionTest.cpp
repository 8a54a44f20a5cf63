// The frame cache over the real main scene: a played session (room
// switches, taps on the room bar, a dialog and a full screen opened and
// closed by their buttons, the cat idling and reacting) shows the same pixels in
// every frame as the same session drawn in full each frame, at a phone's
// size and at a large one drawn in bands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Commands.h"
#include "engine/base/Random.h"
#include "engine/core/Json.h"
#include "engine/input/Screen.h"
#include "engine/physics/PhysicsCommands.h"
#include "engine/picture/RenderTarget.h"
#include "engine/render/SceneRenderer.h"
#include "engine/values/WallClock.h"
#include "tests/mainscene/GlavnaScenaFixture.h"

namespace {

using Nav = KontrolaProtokaKrozEkrane;

struct Frame {
  std::string step;  // what the session was doing
  uint64_t hash;
};

class FrameCacheSession : public HubFixture {
 protected:
  // One launch straight into the main scene, the same every time, drawing
  // every frame of the script below; `pace` frames of each step's every 3.
  std::vector<Frame> Play(int width, int height, bool cache, int threads, int pace = 3) {
    std::vector<Frame> frames;
    for (auto& e : std::filesystem::directory_iterator(dir)) std::filesystem::remove_all(e.path());
    Open();
    engine::WallClock::Set(1'798'700'400'000'000);
    engine::Random::Seed(5);
    engine::Screen::Set(width, height);
    engine::SceneRenderer::SetFrameCache(cache);
    engine::SceneRenderer::SetThreads(threads);
    engine::SceneRenderer::SetPresenting(true);
    if (!engine::Commands::Has("tap PATH")) engine::RegisterPhysicsCommands();
    std::string error;
    EXPECT_TRUE(engine::SceneManager::LoadNow(2, &error)) << error;
    std::string step = "start";
    auto run = [&](int n) {
      n = std::max(1, n * pace / 3);
      for (int i = 0; i < n; ++i) {
        engine::Runtime::Step(1.0 / 60);
        auto screen = engine::SceneRenderer::Screen();
        frames.push_back({step + " +" + std::to_string(i), screen ? Hash(*screen) : 0});
      }
    };
    auto then = [&](const std::string& what, const std::function<void()>& act, int n) {
      step = what;
      act();
      run(n);
    };
    auto tap = [&](const std::string& path, int n = 45) {
      then("tap " + path, [&] { engine::Commands::Run("tap " + path); }, n);
    };
    Nav* nav = Nav::instance.get();
    run(90);  // the living room, the cat idling
    tap("SobeHUD/ZajednickoZaSobe/SobeBar/DnevnaDugme");
    then("the kitchen", [&] { nav->UpaliSobuKuhinju(); }, 60);
    tap("SobeHUD/ZajednickoZaSobe/SobeBar/KupatiloDugme", 30);
    then("the bathroom", [&] { nav->UpaliSobuKupatilo(); }, 60);
    then("the bedroom", [&] { nav->UpaliSobuSpavacu(); }, 60);
    then("the living room", [&] { nav->UpaliSobuDnevnu(); }, 60);
    then("the cat's belly", [&] { KontrolaAnimacija::instance->PustiAnimacijuBre(33); }, 150);
    then("the volume dialog", [&] { nav->UpaliVolumeDijalog(); }, 40);
    tap("Dijalozi/VolumeDijalog/OkDugme");
    then("the coin shop", [&] { nav->UpaliShopZaCoins(); }, 45);
    tap("FullScreenEkrani/ShopEkran/CloseDuggme");
    then("the reward dialog", [&] {
      nav->PodesiRewardDijalog(25);
      nav->UpaliRewardDijalog();
    }, 60);
    tap("Dijalozi/RewardDijalog/xDugme");
    then("idling", [] {}, 120);  // long enough for the still room to settle
    engine::Runtime::ApplicationQuit();
    engine::SceneManager::UnloadAll();
    engine::Store::Close();
    return frames;
  }

  static uint64_t Hash(const engine::RenderTarget& t) {
    uint64_t h = 1469598103934665603ull;
    const uint32_t* p = t.data();
    for (size_t i = 0, n = size_t(t.width()) * size_t(t.height()); i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
  }

  static void ExpectSame(const std::vector<Frame>& plain, const std::vector<Frame>& cached) {
    ASSERT_EQ(plain.size(), cached.size());
    int differing = 0;
    for (size_t i = 0; i < plain.size(); ++i) {
      ASSERT_EQ(plain[i].step, cached[i].step);
      if (plain[i].hash != cached[i].hash && differing++ < 5)
        ADD_FAILURE() << "frame " << i << " (" << plain[i].step << ") differs";
    }
    EXPECT_EQ(differing, 0);
  }
};

TEST_F(FrameCacheSession, EveryFrameMatchesTheFullDrawing) {
  ExpectSame(Play(540, 960, false, 1), Play(540, 960, true, 1));
}

TEST_F(FrameCacheSession, ALargeScreenInBandsMatchesTheFullDrawingOnOneThread) {
  ExpectSame(Play(1080, 1920, false, 1, 1), Play(1080, 1920, true, 4, 1));
}

}  // namespace
