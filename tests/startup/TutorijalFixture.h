#pragma once
// The real tutorial scene loaded straight, for a player of 20 whose age is
// stored (so its analytics events are sent), with its first frames run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Konstante.h"
#include "engine/core/CoreCommands.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "services/cloud/FirebaseSve.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/store/Store.h"
#include "platform/Analytics.h"
#include "startup/tutorial/KontrolaProtokaKrozEkraneTut.h"
#include "tests/mainscene/HubFixture.h"

class TutorijalFixture : public HubFixture {
 public:
  void SetUp() override {
    HubFixture::SetUp();
    Pokreni(true);
  }

  // A fresh launch straight into the tutorial; `prviPut`: a new player's first launch.
  void Pokreni(bool prviPut, bool imeVecDato = false) {
    Open();
    engine::Store::SetInt("userAgePrefsKey", 20);
    if (imeVecDato) engine::Store::SetString("NameYourPet", "ssss");
    // The tutorial comes after the intro, which marks itself seen.
    engine::Store::SetString("OdgledaoIntroIGodine", "aaa");
    Konstante::FirstTimeUser = prviPut;
    Konstante::sceneToLoadIndex = -1;
    std::string error;
    ASSERT_TRUE(engine::SceneManager::LoadNow(13, &error)) << error;
    // Events go out once the remote settings have answered; here at once.
    if (!FirebaseSve::firebaseSve) engine::GameObject::Create("FirebaseSve")->AddComponent<FirebaseSve>();
    FirebaseSve::firebaseSve->initialized = true;
    Frames(2);
    ASSERT_NE(flow(), nullptr);
    platform::EventRecord::TakeNew();
  }
  static KontrolaProtokaKrozEkraneTut* flow() {
    engine::GameObject* o = engine::GameObject::Find("KontrolaProtoka");
    return o ? o->GetComponent<KontrolaProtokaKrozEkraneTut>() : nullptr;
  }
  // An object by its path from a root, shown or not.
  static engine::GameObject* At(const std::string& path) { return engine::FindAnyObject(path); }
  template <class T>
  static T* Get(const std::string& path) {
    engine::GameObject* o = At(path);
    return o ? o->GetComponent<T>() : nullptr;
  }
  static bool Shown(const std::string& path) {
    engine::GameObject* o = At(path);
    EXPECT_NE(o, nullptr) << path;
    return o && o->activeInHierarchy();
  }
  static engine::Camera* Hud() { return Get<engine::Camera>("Kamere/HudCamera"); }
  static engine::Camera* Kamera3D(const std::string& soba) { return Get<engine::Camera>("Sobe3D/" + soba + "/Main Camera"); }
  // Where a finger touches an object as `camera` shows it (its collider's centre).
  static engine::Vector3 Tacka(const std::string& path, const engine::Camera* camera) {
    engine::GameObject* o = At(path);
    EXPECT_NE(o, nullptr) << path;
    if (!o || !camera) return {};
    auto* c = o->GetComponent<engine::Collider>();
    engine::Vector3 p = camera->WorldToScreenPoint(c ? c->worldCenter() : o->transform().position());
    // A player can only touch what shows on the screen.
    EXPECT_TRUE(p.x >= 0 && p.x <= engine::Screen::width() && p.y >= 0 && p.y <= engine::Screen::height())
        << path << " shows at " << p.x << ", " << p.y;
    return p;
  }
  static void Dodir(engine::Vector3 p, int frames = 1) {
    engine::Input::PointerDown(p.x, p.y);
    Frames(frames);
  }
  static void Pusti(engine::Vector3 p, int frames = 1) {
    engine::Input::PointerUp(p.x, p.y);
    Frames(frames);
  }
  static void Tapni(const std::string& path, const engine::Camera* camera) {
    engine::Vector3 p = Tacka(path, camera);
    Dodir(p);
    Pusti(p);
  }
  static void TapniHud(const std::string& path) { Tapni(path, Hud()); }
  static void Nazad() {
    engine::Input::Key("escape", true);
    Frames(1);
    engine::Input::Key("escape", false);
    Frames(1);
  }
  // The analytics events sent since the last call.
  static std::vector<std::string> Dogadjaji() {
    std::vector<std::string> out;
    for (auto& r : platform::EventRecord::TakeNew())
      if (r.value("service", "") == "analytics" && r.value("kind", "") == "event") out.push_back(r.value("name", ""));
    return out;
  }
};
