// The tap ray cast: no hit, and a "blokiran klik" line per call, while the
// full-screen native-ad dialog is open; the click block is not its business.
#include <gtest/gtest.h>

#include <functional>

#include "core/Konstante.h"
#include "core/Physics.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Camera.h"
#include "engine/physics/Collider.h"

namespace {

int BlockedLines() {
  int n = 0;
  for (const auto& line : engine::Log::Take()) n += line.text == "blokiran klik";
  return n;
}

TEST(PhysicsGuard, EveryOverloadHitsUnlessTheNativeDialogIsOpen) {
  auto* button = engine::GameObject::Create("KuhinjaSobaDugme");
  button->transform().setPosition({0, 0, 10});
  button->AddComponent<engine::BoxCollider>();
  const engine::Vector3 origin{0, 0, 0}, forward{0, 0, 1};
  const engine::Ray ray(origin, forward);

  struct Overload {
    const char* form;
    std::function<bool(engine::RaycastHit&)> cast;
  } overloads[] = {
      {"ray, distance", [&](engine::RaycastHit& h) { return Physics::Raycast(ray, h, 30); }},
      {"ray", [&](engine::RaycastHit& h) { return Physics::Raycast(ray, h); }},
      {"origin, direction", [&](engine::RaycastHit& h) { return Physics::Raycast(origin, forward, h); }},
      {"origin, direction, distance, mask",
       [&](engine::RaycastHit& h) { return Physics::Raycast(origin, forward, h, 30, ~0); }},
  };
  for (const auto& o : overloads) {
    SCOPED_TRACE(o.form);
    engine::Log::Clear();
    engine::RaycastHit hit;
    Konstante::NativeInterstitialDialogOn = false;
    Konstante::blockAllClicks = true;  // tap handlers test this themselves
    ASSERT_TRUE(o.cast(hit));
    EXPECT_EQ(hit.gameObject(), button);
    EXPECT_EQ(BlockedLines(), 0);

    Konstante::NativeInterstitialDialogOn = true;
    EXPECT_FALSE(o.cast(hit));
    EXPECT_EQ(hit.collider, nullptr);
    EXPECT_FALSE(o.cast(hit));
    EXPECT_EQ(BlockedLines(), 2);
  }
  // Out of reach stays a miss either way.
  Konstante::NativeInterstitialDialogOn = false;
  engine::RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast(ray, hit, 5));
}

// A screen's tap: through its camera from the screen point, blocked with
// every click, missing beyond its reach.
TEST(PhysicsGuard, TapHitsThroughItsCameraUnlessClicksAreBlocked) {
  auto* kamera = engine::GameObject::Create("HudCamera")->AddComponent<engine::Camera>();
  kamera->orthographic = true;
  auto* dugme = engine::GameObject::Create("Dugme");
  dugme->transform().setPosition({0, 0, 10});
  dugme->AddComponent<engine::BoxCollider>();
  const engine::Rect r = kamera->pixelRect();
  const engine::Vector3 sredina{r.x + r.width / 2, r.y + r.height / 2, 0};
  Konstante::NativeInterstitialDialogOn = false;
  Konstante::blockAllClicks = false;

  engine::RaycastHit hit;
  EXPECT_EQ(Physics::Tap(kamera, sredina, hit), dugme);
  EXPECT_EQ(hit.gameObject(), dugme);
  EXPECT_EQ(Physics::Tap(kamera, sredina, 5), nullptr);
  EXPECT_EQ(Physics::Tap(nullptr, sredina), nullptr);
  Konstante::blockAllClicks = true;
  EXPECT_EQ(Physics::Tap(kamera, sredina, hit), nullptr);
  EXPECT_EQ(hit.collider, nullptr);
  Konstante::blockAllClicks = false;
}

}  // namespace
