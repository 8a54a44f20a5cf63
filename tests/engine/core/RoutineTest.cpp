#include "CoreFixture.h"
#include "engine/base/Log.h"
#include "engine/core/Time.h"

using namespace engine;
using coretest::Trace;

namespace {

struct Timer : Component {
  int scaled = 0, real = 0, ends = 0, nested = 0, fixed = 0;
  bool gate = false;
  Routine Scaled() {
    co_await WaitForSeconds(0.5f);
    ++scaled;
  }
  Routine Real() {
    co_await WaitForSecondsRealtime(0.5f);
    ++real;
  }
  Routine Forever(int* counter) {
    for (;;) {
      ++*counter;
      co_await nullptr;
    }
  }
  Routine Inner() {
    co_await WaitUntil{[this] { return gate; }};
    ++nested;
  }
  Routine Outer() {
    co_await Inner();
    nested += 10;
  }
  Routine EndOfFrame(std::string tag) {
    co_await WaitForEndOfFrame{};
    Trace().push_back("end " + tag);
  }
  Routine Fixed() {
    co_await WaitForFixedUpdate{};
    ++fixed;
  }
  void Update() override { Trace().push_back("update"); }
  void Ping() { Trace().push_back("ping " + std::to_string(Time::frameCount())); }
  void Tick() { Trace().push_back("tick"); }
};
ENGINE_CLASS(Timer, Component).Method("Ping", &Timer::Ping).Method("Tick", &Timer::Tick);

class Routines : public coretest::SceneFolder {
 protected:
  Timer* t = nullptr;
  void SetUp() override {
    SceneFolder::SetUp();
    t = GameObject::Create("T")->AddComponent<Timer>();
  }
};

TEST_F(Routines, TimeScaleZeroHoldsScaledWaitsButNotRealtimeOnes) {
  Time::setTimeScale(0);
  t->StartCoroutine(t->Scaled());
  t->StartCoroutine(t->Real());
  Frames(60);  // one real second
  EXPECT_EQ(t->scaled, 0);
  EXPECT_EQ(t->real, 1);
  Time::setTimeScale(1);
  Frames(29);
  EXPECT_EQ(t->scaled, 0);
  Frames(2);
  EXPECT_EQ(t->scaled, 1);
}

TEST_F(Routines, StartRunsToTheFirstWaitAndDeactivationStopsThem) {
  int counter = 0;
  RoutineHandle h = t->StartCoroutine("loop", t->Forever(&counter));
  EXPECT_EQ(counter, 1);  // ran at once
  Frames(3);
  EXPECT_EQ(counter, 4);
  EXPECT_TRUE(h.Running());
  t->gameObject().SetActive(false);
  EXPECT_FALSE(h.Running());
  Frames(3);
  EXPECT_EQ(counter, 4);
  // Starting on an inactive object is refused with a line.
  EXPECT_FALSE(t->StartCoroutine(t->Forever(&counter)));
  EXPECT_TRUE(Log::Contains("is inactive"));
  t->gameObject().SetActive(true);
  int a = 0, b = 0;
  t->StartCoroutine("twin", t->Forever(&a));
  t->StartCoroutine("twin", t->Forever(&b));  // two of one name run side by side
  RoutineHandle other = t->StartCoroutine("other", t->Forever(&counter));
  Frames(1);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 2);
  t->StopCoroutine("twin");  // stops every routine of that name
  Frames(1);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 2);
  EXPECT_TRUE(other.Running());
  t->StopCoroutine(other);
  EXPECT_FALSE(other.Running());
}

TEST_F(Routines, NestedRoutineEndOfFrameAndFixedSteps) {
  t->StartCoroutine(t->Outer());
  Frames(2);
  EXPECT_EQ(t->nested, 0);
  t->gate = true;
  Frames(3);
  EXPECT_EQ(t->nested, 11);

  Trace().clear();
  t->StartCoroutine(t->EndOfFrame("a"));
  t->StartCoroutine(t->EndOfFrame("b"));
  Frames(1);
  EXPECT_EQ(Trace(), (std::vector<std::string>{"update", "end a", "end b"}));

  t->StartCoroutine(t->Fixed());
  Frames(1, 0.01);  // no fixed step yet
  EXPECT_EQ(t->fixed, 0);
  Frames(1, 0.015);
  EXPECT_EQ(t->fixed, 1);
}

TEST_F(Routines, FixedStepsSeeTheFixedDelta) {
  struct Physics : Component {
    int steps = 0;
    float seen = 0;
    void FixedUpdate() override { ++steps; seen = Time::deltaTime(); }
  };
  auto* p = t->gameObject().AddComponent<Physics>();
  Frames(1, 0.1);  // five fixed steps of 0.02
  EXPECT_EQ(p->steps, 5);
  EXPECT_FLOAT_EQ(p->seen, 0.02f);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.1f);
}

TEST_F(Routines, InvocationsFireOnScaledTimeAndAreCancelled) {
  Trace().clear();
  t->Invoke("Ping", 0.1f);
  t->Invoke("Ping", 0.1f);  // both pending under one name fire
  EXPECT_TRUE(t->IsInvoking("Ping"));
  Frames(7);
  int pings = 0;
  for (auto& s : Trace()) pings += s.rfind("ping", 0) == 0;
  EXPECT_EQ(pings, 2);
  EXPECT_FALSE(t->IsInvoking("Ping"));

  Trace().clear();
  t->InvokeRepeating("Tick", 0, 0.1f);
  Frames(30);  // half a second
  int ticks = std::count(Trace().begin(), Trace().end(), std::string("tick"));
  EXPECT_GE(ticks, 5);
  EXPECT_LE(ticks, 6);
  Time::setTimeScale(0);
  Trace().clear();
  Frames(30);
  EXPECT_EQ(std::count(Trace().begin(), Trace().end(), std::string("tick")), 0);
  Time::setTimeScale(1);
  t->CancelInvoke("Tick");
  Trace().clear();
  Frames(30);
  EXPECT_EQ(std::count(Trace().begin(), Trace().end(), std::string("tick")), 0);

  // Deactivation cancels; an unknown name is dropped with a line.
  t->InvokeRepeating("Tick", 0, 0.1f);
  t->gameObject().SetActive(false);
  EXPECT_FALSE(t->IsInvoking());
  t->gameObject().SetActive(true);
  t->Invoke("Missing", 0);
  Frames(2);
  EXPECT_TRUE(Log::Contains("Missing couldn't be called"));
  EXPECT_FALSE(t->IsInvoking("Missing"));
}

}  // namespace
