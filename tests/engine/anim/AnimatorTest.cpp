/*
 * Drives state machines read from JSON controllers and checks which state is current, how far it
 * has played and what it told its object. A test writes a controller, sets parameters or calls
 * Play, then steps time; transitions are taken while a step runs, so a changed parameter shows in
 * the current state after the next one. Behaviours named in a controller write enter and exit
 * lines to a shared trace, while events of states and clips arrive at a Listener on the same
 * object. The last test uses the button controller from the real assets folder instead of one
 * written here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "tests/engine/anim/AnimFixture.h"

using namespace engine;
using animtest::Listener;
using animtest::Trace;

namespace {

// Matches whole trace lines, length included, so "enter Jump 0.50" also checks the reported
// length. The trace is shared and grows over the test, so the counts are totals since the test
// began.
int Count(const std::string& line) { return static_cast<int>(std::count(Trace().begin(), Trace().end(), line)); }

class AnimatorTest : public animtest::AssetFolder {
 protected:
  // The Listener is there to receive events by method name. The animator comes back even when the
  // controller was refused, so the caller checks isInitialized where that matters.
  Animator* Make(const std::string& controller, const std::string& json) {
    Write(controller + ".json", json);
    GameObject* go = GameObject::Create("Cat");
    go->AddComponent<Listener>();
    auto* a = go->AddComponent<Animator>();
    a->SetController(controller);
    return a;
  }
};

// Jump has a length of 1 at speed 2, so one pass takes 0.5 s and its behaviour reports 0.50. It
// leaves by exit time alone, while Idle loops until the trigger comes.
const char* kJumper = R"({
  "parameters": [{"name": "jump", "type": "trigger"}],
  "defaultState": "Idle",
  "states": [
    {"name": "Idle", "length": 2, "loop": true, "behaviours": ["TraceState"]},
    {"name": "Jump", "length": 1, "speed": 2, "behaviours": ["TraceState"]}
  ],
  "transitions": [
    {"from": "Idle", "to": "Jump", "conditions": [{"parameter": "jump"}]},
    {"from": "Jump", "to": "Idle", "hasExitTime": true, "exitTime": 1, "duration": 0.25}
  ]
})";

// The cat's driver only writes numbers; every state is reached from Any
// State, and 1000 is the stop-over that lets a state start again.
const char* kCat = R"({
  "parameters": [{"name": "BrojAnimacije", "type": "int", "default": -1},
                 {"name": "dugmePritisnuto", "type": "bool"},
                 {"name": "Iskosena", "type": "float"}],
  "states": [
    {"name": "Idle", "length": 2, "loop": true, "behaviours": ["TraceState"]},
    {"name": "14 Jede", "length": 1.5, "behaviours": ["TraceState"]},
    {"name": "1000 Restart", "length": 0.1}
  ],
  "transitions": [
    {"from": "Any State", "to": "Idle", "conditions": [{"parameter": "BrojAnimacije", "mode": "Equals", "value": 0}]},
    {"from": "Any State", "to": "14 Jede", "conditions": [{"parameter": "BrojAnimacije", "mode": "Equals", "value": 14}]},
    {"from": "Any State", "to": "1000 Restart", "conditions": [{"parameter": "BrojAnimacije", "mode": "Equals", "value": 1000}]}
  ]
})";

TEST_F(AnimatorTest, TriggerTakesTransitionOnceAndStatesReportNameAndLength) {
  Animator* a = Make("Animators/Jumper", kJumper);
  ASSERT_TRUE(a->isInitialized());
  // The default state is entered, and its behaviour told, by the time the first frame has run.
  Frames(1);
  EXPECT_EQ(Trace(), (std::vector<std::string>{"enter Idle 2.00"}));

  // The trigger reads as true until a transition uses it, which happens in the next frame.
  a->SetTrigger("jump");
  EXPECT_TRUE(a->GetBool("jump"));
  Frames(1);
  EXPECT_EQ(Trace(), (std::vector<std::string>{"enter Idle 2.00", "exit Idle 2.00", "enter Jump 0.50"}));
  EXPECT_FALSE(a->GetBool("jump")) << "the transition consumes its trigger";
  auto info = a->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(info.IsName("Jump"));
  EXPECT_FLOAT_EQ(info.length, 0.5f) << "one pass at the state's speed";
  EXPECT_FLOAT_EQ(info.speed, 2);

  // A trigger no transition of the current state uses waits for one.
  a->SetTrigger("jump");
  // Forty frames are enough for the first Jump to end and a second to begin, but not for the
  // second to end: one exit, two enters. The trigger set during Jump survives until Idle can use
  // it.
  Frames(40);
  EXPECT_EQ(Count("exit Jump 0.50"), 1);
  EXPECT_EQ(Count("enter Jump 0.50"), 2) << "back in Idle, the waiting trigger jumps again";
  EXPECT_FALSE(a->GetBool("jump"));
  EXPECT_EQ(a->pose().state, "Jump");
}

TEST_F(AnimatorTest, NumberParameterFromAnyStateAndRestartingTheSameState) {
  Animator* a = Make("Animators/Cat", kCat);
  Frames(1);
  a->SetInteger("BrojAnimacije", 14);
  // The parameter stays at 14 for all five frames, so the Any State condition holds in each of
  // them; a transition into the state that is already current must not be taken, or the state
  // would never get past its start.
  Frames(5);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("14 Jede"));
  EXPECT_EQ(Count("enter 14 Jede 1.50"), 1) << "a held condition does not restart its own state";

  a->Play("14 Jede");  // already current: keeps going
  Frames(1);
  EXPECT_EQ(Count("enter 14 Jede 1.50"), 1);
  // Kept to show that the restart below really puts the time back, since the state's name alone
  // would look the same.
  float before = a->GetCurrentAnimatorStateInfo(0).normalizedTime;

  // Giving a start time makes Play restart even the current state, with an exit and a new enter;
  // the call without one above changes nothing.
  a->Play("14 Jede", 0, 0);
  Frames(1);
  EXPECT_EQ(Count("exit 14 Jede 1.50"), 1);
  EXPECT_EQ(Count("enter 14 Jede 1.50"), 2);
  EXPECT_LT(a->GetCurrentAnimatorStateInfo(0).normalizedTime, before);

  // The driver's own restart: a stop-over number, then the row again.
  a->SetInteger("BrojAnimacije", 1000);
  // The frame between the two numbers is needed: transitions look at the parameter when a frame
  // runs, so setting 1000 and then 14 at once would leave just the 14 to be seen and nothing would
  // restart.
  Frames(1);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("1000 Restart"));
  a->SetInteger("BrojAnimacije", 14);
  Frames(1);
  EXPECT_EQ(Count("enter 14 Jede 1.50"), 3);

  // An unknown state name leaves the current state playing.
  a->Play("No Such State", 0, 0);
  Frames(1);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("14 Jede"));
}

TEST_F(AnimatorTest, ParameterNamesWithoutCaseAndUndeclaredOnesIgnored) {
  Write("Animators/Cat.json", kCat);
  // Here the controller is named in a template instead of being set by SetController, and the
  // animator must be ready as soon as the object is instantiated.
  Write("Templates/Button.json",
        R"({"name": "Button", "components": [{"type": "Animator", "controller": "Animators/Cat"}]})");
  GameObject* go = Instantiate(Resources::LoadTemplate("Templates/Button"));
  ASSERT_TRUE(go);
  auto* a = go->GetComponent<Animator>();
  ASSERT_TRUE(a && a->isInitialized());

  // Case is ignored, but the rest must match in full: a name one letter short is not found, nor is
  // an empty one.
  struct Case { const char* name; bool has; };
  for (auto c : {Case{"BrojAnimacije", true}, Case{"brojanimacije", true}, Case{"DUGMEPRITISNUTO", true},
                 Case{"dugmePritisnut", false}, Case{"", false}})
    EXPECT_EQ(a->HasParameter(c.name), c.has) << c.name;
  ASSERT_EQ(a->parameters().size(), 3u);
  // The list keeps the declared order and spelling, although look-ups ignore case.
  EXPECT_EQ(a->parameters()[1].name, "dugmePritisnuto");

  a->SetInteger("Nema", 3);
  a->SetTrigger("Nema");
  EXPECT_EQ(a->GetInteger("Nema"), 0);
  EXPECT_TRUE(Log::Contains("has no parameter Nema"));
  // BrojAnimacije is declared as an int, so a float write is dropped and the default of -1 stays.
  a->SetFloat("BrojAnimacije", 2.5f);  // the wrong kind
  EXPECT_EQ(a->GetInteger("BrojAnimacije"), -1);
  a->SetBool("dugmePritisnuto", true);
  EXPECT_TRUE(a->GetBool("dugmePritisnuto"));

  // A button without a controller answers no and takes nothing.
  auto* bare = GameObject::Create("Plain")->AddComponent<Animator>();
  EXPECT_FALSE(bare->HasParameter("dugmePritisnuto"));
  bare->SetBool("dugmePritisnuto", true);
  EXPECT_FALSE(bare->isInitialized());
  Frames(2);
}

TEST_F(AnimatorTest, DisabledFreezesAndObjectOffStartsAfresh) {
  Animator* a = Make("Animators/Jumper", kJumper);
  Frames(10);
  // Disabling the component freezes the state but keeps it, and parameters can still be set: the
  // trigger given now waits and is used in the first frame after enabling.
  a->setEnabled(false);
  float t = a->GetCurrentAnimatorStateInfo(0).normalizedTime;
  a->SetTrigger("jump");
  Frames(20);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, t);
  EXPECT_EQ(Count("exit Idle 2.00"), 0);
  a->setEnabled(true);
  Frames(1);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Jump"));

  // Switching the object off loses more than disabling does: the Jump state and parameter writes
  // are gone, and switching it on puts the animator back at the start of Idle before any frame has
  // run.
  a->gameObject().SetActive(false);
  EXPECT_FALSE(a->isInitialized());
  a->SetTrigger("jump");  // ignored while off
  a->gameObject().SetActive(true);
  EXPECT_TRUE(a->isInitialized());
  EXPECT_FALSE(a->GetBool("jump"));
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0);
}

TEST_F(AnimatorTest, SpeedScalesTimeAndPlaysBackwardsFromTheEnd) {
  Animator* a = Make("Animators/Jumper", kJumper);
  Frames(1);
  a->setSpeed(-1);
  // With negative speed the start time of 1 is the end of the state, the place to play back from.
  // It also equals the exit time of Jump, which must not count when time runs backwards.
  a->Play("Jump", 0, 1);
  Frames(1);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Jump"));
  float n1 = a->GetCurrentAnimatorStateInfo(0).normalizedTime;
  EXPECT_LT(n1, 1);
  // Sixty frames are more than the half second that one pass takes, so the time would fall below 0
  // if it were not held there.
  Frames(60);
  EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0) << "held at its start";
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Jump")) << "no exit time reached going back";

  a->setSpeed(0.5f);
  a->Play("Jump", 0, 0);
  // A single direct step keeps the sum free of the frame length.
  a->Update(0.25f);
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f) << "0.25 s x 0.5 x state speed 2";
}

TEST_F(AnimatorTest, StateEventsFireOncePerPassAlsoAcrossABigStep) {
  // No default state is named, so the single state is the one that plays. It has no transitions,
  // and its time runs on over the passes.
  Animator* a = Make("Animators/Walk", R"({
    "states": [{"name": "Walk", "length": 1, "loop": true,
                "events": [{"time": 0, "method": "Ping"}, {"time": 0.5, "method": "Hit", "arg": 7}]}]})");
  auto* l = a->GetComponent<Listener>();
  Frames(1, 0.125);
  EXPECT_EQ(l->calls, (std::vector<std::string>{"Ping"}));
  // Steps two to four end at 0.5, exactly on the second event, which therefore belongs to this
  // step; the following one to 0.625 must not send it again.
  Frames(3, 0.125);
  EXPECT_EQ(l->calls.size(), 2u);
  EXPECT_EQ(l->calls.back(), "Hit 7");
  Frames(1, 0.125);
  EXPECT_EQ(l->calls.size(), 2u);

  l->calls.clear();
  // The step crosses 1.0, 1.5, 2.0 and 2.5, so two passes give each event twice, in the order of
  // time.
  a->Update(2.0f);  // 0.625 -> 2.625
  EXPECT_EQ(l->calls, (std::vector<std::string>{"Ping", "Hit 7", "Ping", "Hit 7"}));
}

TEST_F(AnimatorTest, StateClipTurnsTheObjectAndADisabledAnimatorHoldsTheAngle) {
  Write("Animations/Wheel/Spin.json", R"({"wrapMode": "Loop",
    "curves": [{"property": "localEulerAngles.z", "keys": [[0, 0], [1, 360]]}],
    "events": [{"time": 0.5, "method": "Ping"}]})");
  // Okrece gives no length and takes the clip's one second. Stoji has no clip, so the wheel stands
  // still until the bool is set.
  Animator* a = Make("Animators/Wheel", R"({
    "parameters": [{"name": "pokreniTocak", "type": "bool"}],
    "states": [{"name": "Stoji"}, {"name": "Okrece", "loop": true, "clip": "Animations/Wheel/Spin"}],
    "transitions": [{"from": "Stoji", "to": "Okrece", "conditions": [{"parameter": "pokreniTocak"}]}]})");
  Transform& wheel = a->transform();
  auto* l = a->GetComponent<Listener>();
  Frames(1, 0.125);
  a->SetBool("pokreniTocak", true);
  // The frame that takes the transition already moves the new state on: two frames give 0.25 of a
  // turn, which is 90 degrees.
  Frames(2, 0.125);
  EXPECT_NEAR(wheel.localEulerAngles().z, 90, 1e-3);
  a->setSpeed(2);
  // At speed 2 the frame counts as 0.25 s, so the state goes from 0.25 to 0.5: half a turn, and
  // exactly the time of the clip's event.
  Frames(1, 0.125);
  EXPECT_NEAR(wheel.localEulerAngles().z, 180, 1e-3);
  EXPECT_EQ(l->calls, (std::vector<std::string>{"Ping"})) << "the clip's event";
  a->setEnabled(false);
  Frames(3, 0.125);
  EXPECT_NEAR(wheel.localEulerAngles().z, 180, 1e-3);
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
}

// A state that gives its length reads its clip when it first plays; one
// that takes the clip's length reads it with the controller.
TEST_F(AnimatorTest, StateClipsWithAGivenLengthAreReadWhenTheStateFirstPlays) {
  // A pattern and no valid JSON yet: DEG and EVENT are replaced before it is written to a file.
  const std::string turn = R"({"curves": [{"property": "localEulerAngles.z", "keys": [[0, 0], [1, DEG]]}],
    "events": [{"time": 0.25, "method": "EVENT"}]})";
  // Works on a copy so the pattern can be used again. The 3 and 5 are the lengths of the two marks
  // and must change with them.
  auto clip = [&](int degrees, const char* event) {
    std::string c = turn;
    c.replace(c.find("DEG"), 3, std::to_string(degrees));
    c.replace(c.find("EVENT"), 5, event);
    return c;
  };
  Write("Animations/Wheel/Slow.json", clip(90, "Ping"));
  Write("Animations/Wheel/Fast.json", clip(360, "Ping"));
  Write("Animations/Wheel/Own.json", clip(180, "Ping"));
  // Sporo and Brzo give a length, so their clips can wait; Svoje gives none, so its clip has to be
  // read now to know how long the state is. Each state has its own value of n, which lets the test
  // visit them one by one.
  Animator* a = Make("Animators/Wheels", R"({
    "parameters": [{"name": "n", "type": "int"}],
    "states": [{"name": "Stoji", "length": 1},
               {"name": "Sporo", "length": 1, "clip": "Animations/Wheel/Slow",
                "events": [{"time": 0.25, "method": "Hit", "arg": 2}]},
               {"name": "Brzo", "length": 1, "clip": "Animations/Wheel/Fast"},
               {"name": "Svoje", "clip": "Animations/Wheel/Own"}],
    "transitions": [
      {"from": "Any State", "to": "Sporo", "conditions": [{"parameter": "n", "mode": "Equals", "value": 1}]},
      {"from": "Any State", "to": "Brzo", "conditions": [{"parameter": "n", "mode": "Equals", "value": 2}]},
      {"from": "Any State", "to": "Svoje", "conditions": [{"parameter": "n", "mode": "Equals", "value": 3}]}]})");
  Frames(1, 0.125);
  // After the load: what the files say when the states first play counts.
  Write("Animations/Wheel/Slow.json", clip(45, "Ping"));
  // Rewritten too, but this must have no effect: 30 degrees would give 15 at the half, and the
  // check at the end expects 90 from the old 180.
  Write("Animations/Wheel/Own.json", clip(30, "Ping"));
  Write("Animations/Wheel/Fast.json", "{\"curves\": 5}");
  auto* l = a->GetComponent<Listener>();
  a->SetInteger("n", 1);
  // Four frames are 0.5 s, half of the turn. The new file gives 22.5 degrees; the 90 degrees it
  // held at load time would have given 45.
  Frames(4, 0.125);
  EXPECT_NEAR(a->transform().localEulerAngles().z, 45 * 0.5, 1e-3);
  // The clip's event and the state's own at the same time, the clip's first.
  EXPECT_EQ(l->calls, (std::vector<std::string>{"Ping", "Hit 2"}));

  // Empties the log so that the count below holds just the messages of the broken clip. One
  // message after four frames shows that the failed read is not reported anew in each frame.
  Log::Clear();
  a->SetInteger("n", 2);
  Frames(4, 0.125);  // broken by now: the state plays without it, said once
  EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).IsName("Brzo"), true);
  EXPECT_TRUE(Log::Contains("Animations/Wheel/Fast"));
  EXPECT_EQ(Log::Take().size(), 1u);

  a->SetInteger("n", 3);
  Frames(4, 0.125);
  EXPECT_NEAR(a->transform().localEulerAngles().z, 180 * 0.5, 1e-3) << "read with the controller";
}

TEST_F(AnimatorTest, APosedStateTakesItsPoseFromAFloatParameterOverItsClip) {
  // The y curve is flat at 1, so any other height can come only from the pose, while x grows from
  // 1 to 3 and shows that the clip itself is playing.
  Write("Animations/Cat/Talk.json", R"({"wrapMode": "Loop", "curves": [
    {"property": "localScale.y", "keys": [[0, 1], [1, 1]]}, {"property": "localScale.x", "keys": [[0, 1], [1, 3]]}]})");
  Write("Animations/Cat/Mouth.json", R"({"curves": [{"property": "localScale.y", "keys": [[0, 0.1], [1, 0.9]]}]})");
  Animator* a = Make("Animators/Talker", R"({
    "parameters": [{"name": "talk", "type": "bool"}, {"name": "mouth", "type": "float"}],
    "states": [{"name": "Quiet"}, {"name": "Talk", "loop": true, "clip": "Animations/Cat/Talk",
                "pose": {"clip": "Animations/Cat/Mouth", "parameter": "mouth"}}],
    "transitions": [{"from": "Quiet", "to": "Talk", "conditions": [{"parameter": "talk"}]}]})");
  Transform& cat = a->transform();
  a->SetBool("talk", true);
  a->SetFloat("mouth", 0.5f);
  // The step enters Talk and moves it to 0.25: x is 1 + 2 x 0.25 = 1.5. The pose clip is read at
  // the mouth value instead of the time, so 0.5 gives the middle of 0.1 and 0.9.
  Frames(1, 0.25);
  EXPECT_NEAR(cat.localScale().y, 0.5f, 1e-4);  // the pose wins over the clip
  EXPECT_NEAR(cat.localScale().x, 1.5f, 1e-4);  // and the clip moves the rest
  for (float mouth : {-3.0f, 7.0f}) {           // held to the pose clip
    a->SetFloat("mouth", mouth);
    Frames(1, 0.25);
    EXPECT_NEAR(cat.localScale().y, mouth < 0 ? 0.1f : 0.9f, 1e-4);
  }
}

// The driver's pattern: told the state's length on entry, it waits that
// long and then moves the cat on.
class ReportLength : public StateMachineBehaviour {
  // Passes the length on by method name, so the behaviour needs no knowledge of the component that
  // waits.
  void OnStateEnter(Animator& a, const AnimatorStateInfo& s, int) override {
    a.gameObject().SendMessage("StateLength", s.length);
  }
};
// Registers the class under its name, which is how the controller's behaviours list finds it.
ENGINE_STATE_BEHAVIOUR(ReportLength);

// The counter goes up once for each state entry reported, so a state entered twice would show. The
// flag holds the result of the latest finished wait.
class Waiter : public Component {
 public:
  int waits = 0;
  bool over = false;
  void StateLength(float seconds) { StartCoroutine(WaitOut(seconds)); }
  Routine WaitOut(float seconds) {
    ++waits;
    co_await WaitForSeconds{seconds};
    // Read after the wait, not before it, because the animator has moved on in the meantime. The
    // state counts as over if another one is current or if a full pass is done, so it does not
    // matter whether the exit transition has run yet.
    auto info = GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0);
    over = !info.IsName("Eat") || info.normalizedTime >= 1;
  }
};
// SendMessage finds methods by their registered names, so StateLength has to be listed here.
ENGINE_CLASS(Waiter, Component).Method(ENGINE_METHOD(Waiter, StateLength));

TEST_F(AnimatorTest, RoutineWaitingTheStateLengthFindsTheStateOver) {
  Write("Animators/Eater.json", R"({
    "parameters": [{"name": "eat", "type": "trigger"}],
    "states": [{"name": "Idle", "loop": true},
               {"name": "Eat", "length": 0.53, "behaviours": ["ReportLength"]}],
    "transitions": [{"from": "Idle", "to": "Eat", "conditions": [{"parameter": "eat"}]},
                    {"from": "Eat", "to": "Idle", "hasExitTime": true}]})");
  GameObject* go = GameObject::Create("Cat");
  auto* w = go->AddComponent<Waiter>();
  auto* a = go->AddComponent<Animator>();
  a->SetController("Animators/Eater");
  Frames(3);
  a->SetTrigger("eat");
  // Stops as soon as the routine has its answer, with 60 frames as the limit. The flag is written
  // once per wait: a routine that woke too early would leave it false, and the loop would run out.
  for (int i = 0; i < 60 && !(w->waits == 1 && w->over); ++i) Frames(1);
  EXPECT_EQ(w->waits, 1);
  EXPECT_TRUE(w->over);
}

TEST_F(AnimatorTest, BadControllersAreReportedAndLeaveTheAnimatorIdle) {
  // Each case pairs a controller with a piece of the message it must log; a piece is enough, so
  // the rest of the wording can change.
  struct Case { const char* json; const char* why; };
  const Case cases[] = {
      {"{not json", "not valid JSON"},
      {R"({"states": []})", "states is a list of at least one state"},
      {R"({"states": [{"name": "A", "length": -1}]})", "length is a number of seconds above 0"},
      {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B"}]})", "no state \"B\""},
      {R"({"states": [{"name": "A"}], "transitions": [{"from": "Any State", "to": "A",
          "conditions": [{"parameter": "x"}]}]})", "undeclared parameter \"x\""},
      {R"({"parameters": [{"name": "n", "type": "int"}], "states": [{"name": "A"}],
          "transitions": [{"from": "Any State", "to": "A", "conditions": [{"parameter": "n", "mode": "True"}]}]})",
       "mode is Equals, NotEquals, Greater or Less"},
      {R"({"states": [{"name": "A"}], "transitions": [{"from": "Any State", "to": "A"}]})", "fire in every frame"},
      {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A"}]})", "fire in every frame"},
      {R"({"parameters": [{"name": "n", "type": "vector"}], "states": [{"name": "A"}]})", "type is int"},
      {R"({"parameters": [{"name": "n", "type": "int"}], "states": [{"name": "A",
          "pose": {"clip": "Animations/Cat/Mouth", "parameter": "n"}}]})", "pose parameter n is no float parameter"},
      {R"({"states": [{"name": "A", "pose": {"clip": "Animations/Cat/Mouth"}}]})", "pose needs a \"clip\" and a \"parameter\""},
      {R"({"parameters": [{"name": "f", "type": "float"}], "states": [{"name": "A",
          "pose": {"clip": "Animations/Cat/None", "parameter": "f"}}]})", "Animations/Cat/None"},
  };
  int i = 0;
  for (const auto& c : cases) {
    // Without this a message from an earlier case could satisfy the check of a later one.
    Log::Clear();
    std::string path = "Animators/Bad" + std::to_string(i++);
    Animator* a = Make(path, c.json);
    EXPECT_FALSE(a->isInitialized()) << c.json;
    EXPECT_TRUE(Log::Contains(c.why)) << c.json;
    // A refused controller leaves no state to enter, so these calls must do nothing and the
    // current state's name stays empty.
    a->Play("A", 0, 0);
    a->SetInteger("n", 1);
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).name, "");
  }
  GameObject::Create("Lost")->AddComponent<Animator>()->SetController("Animators/Missing");
  EXPECT_TRUE(Log::Contains("Animators/Missing: no such resource"));
  // The refused animators are still in the scene, and ordinary frames must run over them.
  Frames(2);
}

}  // namespace

namespace {

// A plain test without the asset folder fixture, so it sets the assets folder and steps the
// runtime itself. The folder comes from the environment, or is "assets" under the working
// directory, and must be set before the controller is loaded.
TEST(ShippedControllers, ButtonPressesAndReleases) {
  const char* assets = std::getenv("PURRNOVA_ASSETS");
  AssetsFolder::Set(assets ? assets : "assets");
  auto* a = GameObject::Create("PlayDugme")->AddComponent<Animator>();
  a->SetController("Animators/Button");
  ASSERT_TRUE(a->isInitialized());
  ASSERT_TRUE(a->HasParameter("DugmePritisnuto"));
  // Written with a small first letter although the check above uses a capital one: both name the
  // same parameter. A single step has to be enough to change state, both for the press and for the
  // release.
  a->SetBool("dugmePritisnuto", true);
  Runtime::Step(1.0 / 60);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Pressed"));
  a->SetBool("dugmePritisnuto", false);
  Runtime::Step(1.0 / 60);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Normal"));
}

}  // namespace
