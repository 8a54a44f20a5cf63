/*
 * Starts tweens on fresh objects, steps frames by hand and compares transforms, callbacks and live
 * tween counts with values worked out beforehand. Outside the shake test the step is 0.125 s,
 * which binary floating point holds exactly, so elapsed time adds up without drift. A tween counts
 * on its object while it runs and must be gone once it ends, is stopped or loses its object.
 */
#include <gtest/gtest.h>

#include "engine/anim/Tween.h"
#include "engine/base/Random.h"
#include "engine/core/Time.h"
#include "tests/engine/anim/AnimFixture.h"

using namespace engine;
using animtest::Listener;

namespace {

class TweenTest : public animtest::AssetFolder {};

TEST_F(TweenTest, MovesLinearlyAndReportsTheEndOnce) {
  GameObject* go = GameObject::Create("Piece");
  auto* l = go->AddComponent<Listener>();
  ASSERT_TRUE(Tween::MoveTo(go, {10, 0, 0}, TweenOptions().Over(1).OnComplete("Ping")));
  // Four steps are 0.5 s, half the move, so x is 5. The next four reach the end, and the last four
  // run past it to prove that the object stays put and the message is not repeated.
  Frames(4, 0.125);
  EXPECT_FLOAT_EQ(go->transform().position().x, 5);
  Frames(4, 0.125);
  EXPECT_FLOAT_EQ(go->transform().position().x, 10);
  Frames(4, 0.125);
  EXPECT_FLOAT_EQ(go->transform().position().x, 10);
  EXPECT_EQ(l->calls, (std::vector<std::string>{"Ping"}));
  EXPECT_EQ(Tween::Count(go), 0);
}

TEST_F(TweenTest, LoopsRestartOrComeBack) {
  struct Case { TweenLoop loop; float at[3]; };
  // After 0.25 s, 1.25 s and 2.25 s of a 1-second move of +2 in y.
  for (auto c : {Case{TweenLoop::Loop, {0.5f, 0.5f, 0.5f}}, Case{TweenLoop::PingPong, {0.5f, 1.5f, 0.5f}}}) {
    GameObject* parent = GameObject::Create("Piece");
    parent->transform().setPosition({100, 0, 0});
    GameObject* arrow = GameObject::Create("Arrow", &parent->transform());
    auto* l = arrow->AddComponent<Listener>();
    Tween::MoveBy(arrow, {0, 2, 0}, TweenOptions().Over(1).Looped(c.loop).InLocalSpace().OnComplete("Ping"));
    for (int pass = 0; pass < 3; ++pass) {
      // The first pass runs 0.25 s and later ones a full second. At 1.25 s ping-pong is a quarter
      // of the way back, 2 - 0.5 = 1.5, while a plain loop has restarted and is at 0.5 again.
      Frames(pass == 0 ? 2 : 8, 0.125);
      EXPECT_FLOAT_EQ(arrow->transform().localPosition().y, c.at[pass]) << static_cast<int>(c.loop) << " " << pass;
    }
    EXPECT_EQ(l->calls.size(), 2u) << "one message per pass";
    EXPECT_EQ(Tween::Count(arrow), 1);
    Tween::Stop(arrow, TweenKind::Move);
    EXPECT_EQ(Tween::Count(arrow), 0);
  }
}

TEST_F(TweenTest, ShakeJittersWithinItsAmountAndReturnsToItsStart) {
  Random::Seed(7);
  GameObject* go = GameObject::Create("Ice");
  const Vector3 start{1, 2, 3};
  go->transform().setPosition(start);
  Tween::ShakePosition(go, {0.3f, 0.3f, 0.3f}, TweenOptions().Over(0.2f));
  bool moved = false;
  for (int i = 0; i < 11; ++i) {
    Frames(1);
    Vector3 d = go->transform().position() - start;
    moved = moved || d.sqrMagnitude() > 0;
    // The small slack absorbs float rounding from adding the offset to the start and subtracting
    // it again.
    EXPECT_LE(std::fabs(d.x), 0.3f + 1e-5f);
    EXPECT_LE(std::fabs(d.y), 0.3f + 1e-5f);
  }
  EXPECT_TRUE(moved);
  Frames(2);
  EXPECT_EQ(go->transform().position(), start);
  EXPECT_EQ(Tween::Count(go), 0);

  Tween::ShakePosition(go, {1, 1, 1}, TweenOptions().Over(5));
  // Stopped long before its 5 s are up, so the restored position must come from Stop and not from
  // the normal end.
  Frames(3);
  Tween::Stop(go);
  EXPECT_EQ(go->transform().position(), start) << "a stopped shake puts the object back";
}

TEST_F(TweenTest, DelayTimeScaleScaleRotationAndDestroyedObjects) {
  GameObject* a = GameObject::Create("Delayed");
  GameObject* b = GameObject::Create("Unscaled");
  GameObject* c = GameObject::Create("Gone");
  a->transform().setLocalEulerAngles({0, 0, 350});
  Tween::ScaleTo(a, {3, 3, 3}, TweenOptions().Over(1).Delay(0.5f));
  Tween::RotateTo(a, {0, 0, 10}, TweenOptions().Over(1).Delay(0.5f).InLocalSpace());
  Tween::MoveTo(b, {4, 0, 0}, TweenOptions().Over(1).Unscaled());
  Tween::MoveTo(c, {4, 0, 0}, TweenOptions().Over(1));

  Frames(4, 0.125);  // the delay
  EXPECT_EQ(a->transform().localScale(), Vector3(1, 1, 1));
  Frames(4, 0.125);
  EXPECT_FLOAT_EQ(a->transform().localScale().x, 2);
  // Halfway from 350 to 10 degrees the short way is 360, which equals 0; the long way would be at
  // 180 here.
  EXPECT_NEAR(DeltaAngle(a->transform().localEulerAngles().z, 0), 0, 1e-3) << "the short way round";
  EXPECT_FLOAT_EQ(b->transform().position().x, 4);

  Destroy(c);
  Time::setTimeScale(0);
  Tween::MoveTo(b, {0, 0, 0}, TweenOptions().Over(1).Unscaled());
  // With time scale 0 the unscaled move still gets its 0.5 s and goes from 4 to 2, while the
  // half-done scale tween stays at 2.
  Frames(4, 0.125);
  EXPECT_FLOAT_EQ(a->transform().localScale().x, 2) << "scaled time stands still";
  EXPECT_FLOAT_EQ(b->transform().position().x, 2);
  EXPECT_EQ(Tween::Count(c), 0);
  EXPECT_FALSE(Tween::MoveTo(nullptr, {1, 1, 1}));
  EXPECT_FALSE(Tween::ScaleTo(a, {NAN, 1, 1}));
}

}  // namespace
