#include "CoreFixture.h"
#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace engine;
using coretest::Trace;

namespace {

struct Timer : Component {
  int scaled = 0, real = 0, ends = 0, nested = 0, fixed = 0;
  bool gate = false;
  Routine Scaled() {
    co_await WaitForSeconds{0.5f};
    ++scaled;
  }
  Routine Real() {
    co_await WaitForSecondsRealtime{0.5f};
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
ENGINE_CLASS(Timer, Component).Method(ENGINE_METHOD(Timer, Ping)).Method(ENGINE_METHOD(Timer, Tick));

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

// Rebuilds on a timer, switching its own object off each time and asking
// for the same delayed call again.
struct SelfOff : Component {
  InvokeLife life = InvokeLife::WhileActive;
  int rebuilt = 0;
  void Start() override { Invoke("Rebuild", 0.125f, life); }
  void Rebuild() {
    ++rebuilt;
    gameObject().SetActive(false);
    Invoke("Rebuild", 0.125f, life);
  }
};
ENGINE_CLASS(SelfOff, Component).Method(ENGINE_METHOD(SelfOff, Rebuild));

TEST_F(Routines, ACallAskedToOutliveASwitchOffKeepsFiringWhileTheDefaultOneEnds) {
  Write("scenes/a.json", R"({"objects": []})");
  Write("scenes/b.json", R"({"objects": []})");
  Scenes({"a", "b"});
  ASSERT_TRUE(SceneManager::LoadNow(0));
  using Life = Component::InvokeLife;
  auto make = [](const char* name, Life life) {
    auto* s = GameObject::Create(name)->AddComponent<SelfOff>();
    s->life = life;
    return s;
  };
  SelfOff* plain = make("Plain", Life::WhileActive);
  SelfOff* kept = make("Kept", Life::OutlivesSwitchOff);
  SelfOff* cancelled = make("Cancelled", Life::OutlivesSwitchOff);
  SelfOff* destroyed = make("Destroyed", Life::OutlivesSwitchOff);
  const double dt = 1.0 / 64;  // exact steps: every 0.125 s lands on a frame
  Frames(1, dt);               // starts, asking for the first call
  Frames(63, dt);              // to one second: seven calls of 0.125 s
  EXPECT_EQ(plain->rebuilt, 1);  // its second request came while off: dropped
  EXPECT_FALSE(plain->IsInvoking());
  for (SelfOff* s : {kept, cancelled, destroyed}) {
    EXPECT_EQ(s->rebuilt, 7) << s->name();
    EXPECT_FALSE(s->gameObject().activeSelf());
    EXPECT_TRUE(s->IsInvoking("Rebuild"));
  }
  // Switching it on and off again does not end it either.
  kept->gameObject().SetActive(true);
  kept->gameObject().SetActive(false);
  cancelled->CancelInvoke("Rebuild");
  Destroy(&destroyed->gameObject());
  Frames(8, dt);
  EXPECT_EQ(kept->rebuilt, 8);
  EXPECT_EQ(cancelled->rebuilt, 7);
  EXPECT_TRUE(kept->IsInvoking());
  EXPECT_FALSE(cancelled->IsInvoking());

  // The scene's unload ends it.
  SceneManager::LoadScene(1);
  Frames(1, dt);
  EXPECT_EQ(GameObject::Find("Kept"), nullptr);
  EXPECT_TRUE(World::Get().invocations.empty());
}

TEST_F(Routines, ARepeatingCallShorterThanAFrameFiresEveryTimeItCameDue) {
  struct Case {
    double frame;
    float delay, rate;
    int frames;
    int expected;
  };
  // Exact binary fractions, so the count is plain arithmetic: calls at
  // delay + k * rate up to the last frame's time.
  const Case cases[] = {
      {1.0 / 64, 0, 1.0f / 256, 6400, 25601},            // four a frame for 100 s
      {1.0 / 64, 0.5f, 1.0f / 1024, 640, 9729},          // 16 a frame after half a second
      {1.0 / 64, 0, 3.0f / 256, 6400, 8534},             // 1.33 a frame: 1 or 2
      {1.0 / 32, 0.25f, 1.0f / 16, 3200, 1597},          // slower than a frame: once at most
  };
  for (const Case& c : cases) {
    auto* o = GameObject::Create("Ticker")->AddComponent<Timer>();
    Trace().clear();
    o->InvokeRepeating("Tick", c.delay, c.rate);
    Frames(c.frames, c.frame);
    EXPECT_EQ(std::count(Trace().begin(), Trace().end(), std::string("tick")), c.expected)
        << "rate " << c.rate << " frame " << c.frame;
    Destroy(&o->gameObject());
    Frames(1, c.frame);
  }
}

}  // namespace
