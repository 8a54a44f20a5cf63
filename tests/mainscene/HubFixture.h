#pragma once
// Launches of the real first scene in one process: each launch starts from a
// fresh process state over the same data folder, as the phone restarts the
// game over its stored preferences.
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/physics/Camera.h"
#include "platform/Device.h"
#include "startup/firstscene/IgracKojiSeVraca.h"
#include "tests/core/StoreFixture.h"

class HubFixture : public StoreFixture {
 protected:
  // A fresh process over the data folder, its store open, nothing loaded.
  void Open() {
    Reopen();
    device().SetVolume(10);
  }
  // Quits the running game the way the host does, then starts a new one.
  void Relaunch() {
    engine::Runtime::ApplicationQuit();
    engine::SceneManager::UnloadAll();
    engine::Store::Close();
    Open();
  }
  // The first scene loaded and `frames` frames run, for a player who has
  // seen the intro.
  void Launch(int frames = 10) {
    IgracKojiSeVraca::Pripremi();
    std::string error;
    ASSERT_TRUE(engine::SceneManager::LoadNow(0, &error)) << error;
    Frames(frames);
  }
  static void Frames(int n, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i) engine::Runtime::Step(dt);
  }
  // Frames until `seconds` of real time have passed.
  static void Seconds(double seconds, double dt = 1.0 / 60) { Frames(static_cast<int>(seconds / dt + 0.5), dt); }
  static platform::OfflineDevice& device() { return *platform::OfflineDeviceOrNull(); }
  // A finger down on `press`, moved to `release` (the same by default) and
  // lifted, a frame apart, as `camera` shows them.
  static void Tap(const engine::GameObject* press, const engine::Camera& camera,
                  const engine::GameObject* release = nullptr) {
    ASSERT_NE(press, nullptr);
    engine::Vector3 down = camera.WorldToScreenPoint(press->transform().position());
    engine::Vector3 up = camera.WorldToScreenPoint((release ? release : press)->transform().position());
    engine::Input::PointerDown(down.x, down.y);
    Frames(1);
    engine::Input::PointerMove(up.x, up.y);
    Frames(1);
    engine::Input::PointerUp(up.x, up.y);
    Frames(1);
  }
};
