/*
 * Plays keyframe clips on scene objects and checks where the object stands, which events reach the
 * listener and in what order, and when playback ends. Clips come either from JSON written by the
 * test or from code that builds them and adds them under a name. Time moves by whole runtime
 * frames or by one direct Update. The frame step of 0.125 s is exact in binary, so eight frames
 * make exactly one second.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/base/Log.h"
#include "engine/core/Resources.h"
#include "tests/engine/anim/AnimFixture.h"

using namespace engine;
using animtest::Listener;

namespace {

// The options strip: rises 10 units in a second; events at its start, on
// the way and at its end.
const char* kStrip = R"({
  "name": "Open",
  "curves": [{"path": "", "property": "localPosition.y", "keys": [[0, 0], [1, 10]]}],
  "events": [{"time": 0, "method": "Ping"}, {"time": 0.3, "method": "Hit", "arg": 7},
             {"time": 1, "method": "Hit", "arg": "open"}]
})";

class AnimationTest : public animtest::AssetFolder {
 protected:
  // Both stay null until Strip has run; tests with other clips build their own object and leave
  // them unset.
  Animation* anim = nullptr;
  Listener* calls = nullptr;
  // Writes the clip before the template that names it is instantiated. Automatic play is off, so
  // no event fires until a test calls Play. Returns void because the ASSERT macros return from the
  // function they stand in.
  void Strip() {
    Write("Animations/Strip/Open.json", kStrip);
    Write("Templates/Strip.json", R"({"name": "Strip", "components": [{"type": "Listener"},
      {"type": "Animation", "clip": "Animations/Strip/Open", "playAutomatically": false}]})");
    GameObject* go = Instantiate(Resources::LoadTemplate("Templates/Strip"));
    ASSERT_TRUE(go);
    anim = go->GetComponent<Animation>();
    calls = go->GetComponent<Listener>();
    ASSERT_TRUE(anim && calls);
  }
  float Y() const { return anim->transform().localPosition().y; }
};

TEST_F(AnimationTest, EventsFireOnceAtTheirTimesAlsoWhenAStepJumpsThem) {
  Strip();
  ASSERT_EQ(anim->defaultClip(), "Open");
  EXPECT_FLOAT_EQ(anim->State("Open").length(), 1);
  ASSERT_TRUE(anim->Play("Open"));
  Frames(1, 0.125);
  EXPECT_EQ(calls->calls, (std::vector<std::string>{"Ping"}));
  Frames(1, 0.125);  // 0.25
  EXPECT_EQ(calls->calls.size(), 1u);
  // This step passes the event at 0.3, and the height is 10 x 0.375 = 3.75.
  Frames(1, 0.125);  // 0.375
  EXPECT_EQ(calls->calls.back(), "Hit 7");
  EXPECT_FLOAT_EQ(Y(), 3.75f);
  // 0.375 + 5 x 0.125 = 1.0: the event on the last instant still fires, playback ends in that same
  // frame and the object keeps the last key's height.
  Frames(5, 0.125);  // 1.0: the end
  EXPECT_EQ(calls->calls, (std::vector<std::string>{"Ping", "Hit 7", "Hit \"open\""}));
  EXPECT_FALSE(anim->IsPlaying("Open"));
  EXPECT_FLOAT_EQ(Y(), 10);
  Frames(4, 0.125);
  EXPECT_EQ(calls->calls.size(), 3u);

  calls->calls.clear();
  anim->Play("Open");
  // One step of 5 s runs past the whole 1 s clip, yet each event comes once and in time order.
  anim->Update(5);
  EXPECT_EQ(calls->calls, (std::vector<std::string>{"Ping", "Hit 7", "Hit \"open\""}));
  EXPECT_FALSE(anim->isPlaying());
}

TEST_F(AnimationTest, LoopFiresItsEventsInEveryCycle) {
  GameObject* go = GameObject::Create("Lights");
  auto* l = go->AddComponent<Listener>();
  auto* a = go->AddComponent<Animation>();
  auto clip = std::make_shared<AnimationClip>();
  clip->wrapMode = ClipWrapMode::Loop;
  // There is no curve to give this clip a length, so it is set by hand.
  clip->setLength(1);
  // The events are added out of time order but fire sorted by time.
  clip->AddEvent(0.75f, "Hit", 1);
  clip->AddEvent(0.25f, "Ping");
  a->AddClip(clip, "Blink");
  a->Play("Blink");
  // 2.5 cycles meet the events at 0.25, 0.75, 1.25, 1.75 and 2.25, so Ping comes three times and
  // Hit twice. The normalized time keeps counting cycles instead of wrapping to 0.5.
  a->Update(2.5f);
  EXPECT_EQ(l->calls, (std::vector<std::string>{"Ping", "Hit 1", "Ping", "Hit 1", "Ping"}));
  EXPECT_TRUE(a->IsPlaying("Blink"));
  EXPECT_FLOAT_EQ(a->State("Blink").normalizedTime(), 2.5f);
}

TEST_F(AnimationTest, ClipBuiltAtRunTimeFromPositionCurvesWithAnEvent) {
  GameObject* board = GameObject::Create("GameField");
  auto* l = board->AddComponent<Listener>();
  auto* a = board->AddComponent<Animation>();
  const float x = -2.4f, y = 3;
  auto clip = std::make_shared<AnimationClip>();
  EXPECT_TRUE(clip->SetCurve("", "localPosition.x", AnimationCurve({{0, x + 15}, {0.7f, x - 0.2f}, {0.8f, x}})));
  EXPECT_TRUE(clip->SetCurve("", "localPosition.y", AnimationCurve::Linear(0, y, 1, y)));
  // A property that cannot be animated is refused by the return value, and the two curves already
  // set stay usable.
  EXPECT_FALSE(clip->SetCurve("", "material.color", AnimationCurve::Linear(0, 0, 1, 1)));
  clip->AddEvent(1.0f, "Ping");
  a->AddClip(clip, "appear");
  ASSERT_TRUE(a->Play("appear"));
  EXPECT_FLOAT_EQ(board->transform().localPosition().x, x + 15) << "the first key as the clip starts";
  EXPECT_FLOAT_EQ(board->transform().localPosition().y, y);

  // Halfway between x - 0.2 at 0.7 and x at 0.8 lies x - 0.1: the keys are joined by straight
  // lines.
  Frames(6, 0.125);  // 0.75, between the last two keys
  EXPECT_NEAR(board->transform().localPosition().x, x - 0.1f, 1e-4);
  Frames(1, 0.125);  // 0.875: settled, event still ahead
  EXPECT_FLOAT_EQ(board->transform().localPosition().x, x);
  EXPECT_TRUE(l->calls.empty());
  Frames(1, 0.125);  // 1.0
  EXPECT_EQ(l->calls, (std::vector<std::string>{"Ping"}));
  EXPECT_FALSE(a->isPlaying());
  Frames(3, 0.125);
  EXPECT_EQ(l->calls.size(), 1u);
}

TEST_F(AnimationTest, PlaysBackwardsFromTheEnd) {
  Strip();
  anim->Play("Open");
  Frames(8, 0.125);
  ASSERT_FLOAT_EQ(Y(), 10);
  calls->calls.clear();

  AnimationState& s = anim->State("Open");
  // Playing backwards needs a start at the end, so the time is set to 1 along with the speed; Play
  // keeps that position.
  s.setSpeed(-1);
  s.setNormalizedTime(1);
  anim->Play("Open");
  EXPECT_FLOAT_EQ(Y(), 10);
  Frames(4, 0.125);
  EXPECT_FLOAT_EQ(Y(), 5);
  EXPECT_TRUE(calls->calls.empty()) << "leaving the end does not fire the end again";
  // From 0.5 down to 0 the events are met in reverse, 0.3 before 0, and reaching 0 ends the clip.
  Frames(4, 0.125);
  EXPECT_FLOAT_EQ(Y(), 0);
  EXPECT_EQ(calls->calls, (std::vector<std::string>{"Hit 7", "Ping"}));
  EXPECT_FALSE(anim->IsPlaying("Open"));

  s.setSpeed(1);
  anim->Play("Open");
  Frames(4, 0.125);
  EXPECT_FLOAT_EQ(Y(), 5) << "forwards again from its start";
}

TEST_F(AnimationTest, QueueStopRewindAndMissingClips) {
  GameObject* go = GameObject::Create("Menu");
  auto* a = go->AddComponent<Animation>();
  for (const char* n : {"a", "b"}) {
    auto c = std::make_shared<AnimationClip>();
    c->SetCurve("", "localScale.x", AnimationCurve::Linear(0, 1, 0.5f, 2));
    a->AddClip(c, n);
  }
  EXPECT_EQ(a->GetClipCount(), 2);
  a->Play("a");
  a->PlayQueued("b");
  EXPECT_TRUE(a->IsPlaying("a"));
  EXPECT_FALSE(a->IsPlaying("b"));
  // Clip a lasts 0.5 s, which is four frames; the fifth frame belongs to b, hence its time of
  // 0.125.
  Frames(5, 0.125);
  EXPECT_FALSE(a->IsPlaying("a"));
  EXPECT_TRUE(a->IsPlaying("b"));
  EXPECT_FLOAT_EQ(a->State("b").time(), 0.125f) << "the queued clip starts from its start";

  a->Rewind("b");
  EXPECT_EQ(a->State("b").time(), 0);
  EXPECT_TRUE(a->IsPlaying("b"));
  a->Stop();
  EXPECT_FALSE(a->isPlaying());

  EXPECT_FALSE(a->Play("nope"));
  // Asking for an unknown clip's state still gives something that can be written to, so callers
  // need no check first.
  a->State("nope").setSpeed(-1);
  EXPECT_TRUE(Log::Contains("has no clip nope"));
  EXPECT_FALSE(a->Play()) << "no default clip";
}

TEST_F(AnimationTest, BadClipFilesAreErrorsNotCrashes) {
  struct Case { const char* json; const char* why; };
  const Case cases[] = {
      {"[1, 2", "not valid JSON"},
      {R"({"wrapMode": "Sometimes"})", "wrapMode is one of"},
      {R"({"curves": [{"property": "localPosition.w", "keys": [[0, 1]]}]})", "no animated property"},
      {R"({"curves": [{"property": "localPosition.x", "keys": [[0, 1, 2]]}]})", "a key is a [time, value] pair"},
      {R"({"events": [{"time": 1}]})", "an event needs"},
      {R"({"events": [{"time": 1, "method": "Hit", "arg": [1]}]})", "arg is a number, text or bool"},
  };
  int i = 0;
  for (const auto& c : cases) {
    // Each case gets its own path; Bad0, the broken JSON, is used again after the loop through a
    // component.
    std::string path = "Animations/Bad" + std::to_string(i++);
    Write(path + ".json", c.json);
    std::string error;
    EXPECT_FALSE(AnimationClip::Load(path, &error)) << c.json;
    EXPECT_NE(error.find(c.why), std::string::npos) << error;
  }
  auto* a = GameObject::Create("Broken")->AddComponent<Animation>();
  a->clip = "Animations/Bad0";
  EXPECT_FALSE(a->Play());
  EXPECT_EQ(a->GetClipCount(), 0);
}

}  // namespace
