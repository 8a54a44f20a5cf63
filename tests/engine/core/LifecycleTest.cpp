/*
 * Takes scenes, objects and components through loads, frames, switches and destruction, and
 * compares the recorded steps with the exact order expected. Many of the tests write small JSON
 * scenes, load them with LoadNow and advance time by hand, which tells apart what happens in the
 * load, during a frame and at its end. The trace is shared, so it is cleared just before the
 * action under test. Other tests cover lookups, messages, templates, reading ahead, async loads
 * and the release of resident file pages.
 */
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "CoreFixture.h"
#include "engine/base/LoaderPages.h"
#include "engine/base/Log.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace engine;
using coretest::Recorder;
using coretest::Trace;

// Registering the class lets scene files name it and set these four fields, and lets messages
// reach Hit and HitBy by name. The hits counter is not registered, so only code can change it.
ENGINE_CLASS(Recorder, Component)
    .Field(ENGINE_FIELD(Recorder, label))
    .Field(ENGINE_FIELD(Recorder, friendObject))
    .Field(ENGINE_FIELD(Recorder, friendRecorder))
    .Field(ENGINE_FIELD(Recorder, numbers))
    .Method(ENGINE_METHOD(Recorder, Hit))
    .Method(ENGINE_METHOD(Recorder, HitBy));

namespace {

class Lifecycle : public coretest::SceneFolder {};

// C refers by path to B, which is inactive, so the reference has to resolve to an object whose
// creation step has not run.
const char* kTwoRooms = R"({
  "objects": [
    {"name": "A", "components": [{"type": "Recorder"}],
     "children": [{"name": "B", "active": false, "components": [{"type": "Recorder"}]}]},
    {"name": "C", "components": [{"type": "Recorder", "friendObject": "A/B", "numbers": [1, 2]}]}
  ]})";

TEST_F(Lifecycle, SceneLoadRunsCreationAndEnableBeforeStartsAndTheLoadedEvent) {
  Write("scenes/one.json", kTwoRooms);
  Scenes({"one"});
  SceneManager::sceneLoaded().Add([](int i) { Trace().push_back("loaded " + std::to_string(i)); });
  ASSERT_TRUE(SceneManager::LoadNow(0));
  Frames(1);
  // The first row comes from the load alone: each object is created and enabled before the next
  // one is created. The second row is the one frame, in which all starts run before the first
  // update.
  std::vector<std::string> want = {"A.Awake", "A.OnEnable", "C.Awake", "C.OnEnable", "loaded 0",
                                   "A.Start", "C.Start",    "A.Update", "C.Update"};
  EXPECT_EQ(Trace(), want);

  // B was inactive: activating it runs its creation, then its start next frame.
  Trace().clear();
  auto* c = GameObject::Find("C")->GetComponent<Recorder>();
  ASSERT_TRUE(c->friendObject);
  EXPECT_EQ(c->friendObject->name(), "B");
  EXPECT_EQ(c->numbers, (std::vector<int>{1, 2}));
  c->friendObject->SetActive(true);
  c->friendObject->SetActive(true);  // already active: nothing more
  EXPECT_EQ(Trace(), (std::vector<std::string>{"B.Awake", "B.OnEnable"}));
  Trace().clear();
  Frames(1);
  // B takes its place between A and C, as in the file, although it became active last.
  EXPECT_EQ(Trace(), (std::vector<std::string>{"B.Start", "A.Update", "B.Update", "C.Update"}));

  // Switching off a parent disables the subtree; components do not update.
  Trace().clear();
  GameObject::Find("A")->SetActive(false);
  EXPECT_EQ(Trace(), (std::vector<std::string>{"A.OnDisable", "B.OnDisable"}));
  // B's own active flag is still on; it is hidden because its parent is off.
  EXPECT_EQ(GameObject::Find("B"), nullptr);
  Trace().clear();
  Frames(1);
  EXPECT_EQ(Trace(), (std::vector<std::string>{"C.Update"}));
}

TEST_F(Lifecycle, LoadingAnotherSceneUnloadsTheFirst) {
  Write("scenes/one.json", kTwoRooms);
  Write("scenes/two.json", R"({"objects": [{"name": "D", "components": [{"type": "Recorder"}]}]})");
  Scenes({"one", "two"});
  ASSERT_TRUE(SceneManager::LoadNow(0));
  Frames(1);
  // A load asked for in a frame happens at its end.
  struct Loader : Component {
    void Update() override { SceneManager::LoadScene(1); }
  };
  GameObject::Create("loader")->AddComponent<Loader>();
  Trace().clear();
  Frames(1);
  EXPECT_EQ(SceneManager::activeBuildIndex(), 1);
  // The old scene is taken down completely before D is created. B leaves no lines because it was
  // never created, and D has no start yet because the load comes after this frame's starts.
  std::vector<std::string> want = {"A.Update", "C.Update", "A.OnDisable", "A.OnDestroy",
                                   "C.OnDisable", "C.OnDestroy", "D.Awake", "D.OnEnable"};
  EXPECT_EQ(Trace(), want);
  EXPECT_EQ(GameObject::Find("A"), nullptr);
  EXPECT_NE(GameObject::Find("D"), nullptr);
  EXPECT_EQ(SceneManager::activeName(), "two");
}

TEST_F(Lifecycle, DestroyIsAtTheEndOfTheFrameAndLookupsForgetAtOnce) {
  GameObject* a = GameObject::Create("Same");
  GameObject* b = GameObject::Create("Same");
  auto* r = a->AddComponent<Recorder>();
  Ref<GameObject> ref(a);
  EXPECT_EQ(GameObject::Find("Same"), a);  // first in creation order
  Trace().clear();
  Destroy(a);
  EXPECT_EQ(GameObject::Find("Same"), b);
  EXPECT_TRUE(ref);  // still there until the frame ends
  EXPECT_TRUE(Trace().empty());
  Frames(1);
  EXPECT_FALSE(ref);
  // Destroyed before its first frame: it never started.
  EXPECT_EQ(Trace(), (std::vector<std::string>{"Same.OnDisable", "Same.OnDestroy"}));
  (void)r;

  // Delayed destroy follows scaled time.
  GameObject* c = GameObject::Create("Later");
  Ref<GameObject> cref(c);
  // Due after 0.5 s: 20 frames reach 0.333 s and 40 frames reach 0.667 s, so the object must go
  // during the second batch. The room on both sides keeps rounding of the step out of the result.
  Destroy(c, 0.5f);
  Frames(20);  // a third of a second
  EXPECT_TRUE(cref);
  Frames(20);
  EXPECT_FALSE(cref);
}

// Switches its own object off in its creation step.
struct Shy : Recorder {
  void Awake() override {
    Recorder::Awake();
    // This runs in the middle of the object's own creation, so whoever is creating the components
    // has to look at the active state again after each creation step.
    gameObject().SetActive(false);
  }
};
ENGINE_CLASS(Shy, Recorder);

TEST_F(Lifecycle, ACreationStepThatSwitchesItsObjectOffStopsTheRestUntilItComesOn) {
  Write("scenes/one.json", R"({"objects": [
      {"name": "Box", "components": [{"type": "Recorder", "label": "first"}, {"type": "Shy", "label": "shy"},
                                     {"type": "Recorder", "label": "after"}],
       "children": [{"name": "Kid", "components": [{"type": "Recorder"}]}]},
      {"name": "Other", "components": [{"type": "Recorder"}]}]})");
  Scenes({"one"});
  ASSERT_TRUE(SceneManager::LoadNow(0));
  // What was enabled before it is disabled again; what comes after it on
  // the object and below it is not even created.
  EXPECT_EQ(Trace(), (std::vector<std::string>{"first.Awake", "first.OnEnable", "shy.Awake", "first.OnDisable",
                                               "Other.Awake", "Other.OnEnable"}));
  Trace().clear();
  Frames(2);  // nothing of the box starts or updates
  EXPECT_EQ(Trace(), (std::vector<std::string>{"Other.Start", "Other.Update", "Other.Update"}));

  // Switched on, it goes on where it stopped; its own creation step does not run again.
  GameObject* box = SceneManager::GetActiveScene()->roots[0].get();
  ASSERT_EQ(box->name(), "Box");
  Trace().clear();
  // "first" and "shy" have had their creation step and are only enabled; "after" and Kid get both
  // steps now. Kid comes last because the object's own components go before its children.
  box->SetActive(true);
  EXPECT_EQ(Trace(), (std::vector<std::string>{"first.OnEnable", "shy.OnEnable", "after.Awake", "after.OnEnable",
                                               "Kid.Awake", "Kid.OnEnable"}));
  Trace().clear();
  Frames(1);
  // "first" was enabled during the load but switched off before any frame, so its start is still
  // owed and runs now. Other started earlier and only updates.
  EXPECT_EQ(Trace(), (std::vector<std::string>{"first.Start", "shy.Start", "after.Start", "Kid.Start", "first.Update",
                                               "shy.Update", "after.Update", "Kid.Update", "Other.Update"}));

  // Added by code to an active object: created, never enabled.
  Trace().clear();
  GameObject* late = GameObject::Create("Late");
  // The creation step runs inside AddComponent, so Late is already off when the call returns. With
  // no label set, the trace shows the object's name.
  late->AddComponent<Shy>();
  Frames(1);
  EXPECT_FALSE(late->activeSelf());
  EXPECT_EQ(Trace(), (std::vector<std::string>{"Late.Awake", "first.Update", "shy.Update", "after.Update",
                                               "Kid.Update", "Other.Update"}));
}

// Keeps a single instance across scene loads: the first to wake takes the static slot and makes
// its object persistent, and a later one destroys its own object. The statics outlive a test, so
// the test resets them before it loads anything.
struct Lonely : Component {
  static inline Lonely* instance = nullptr;
  static inline int afterDestroy = 0;
  void Awake() override {
    if (instance == nullptr) {
      instance = this;
      DontDestroyOnLoad(&gameObject());
    } else {
      // The object stays until the frame ends, so the member code after this call still has a live
      // component to run on.
      Destroy(&gameObject());
    }
    ++afterDestroy;  // the rest of the creation step still runs
  }
  void OnDestroy() override {
    // A copy on its way out must leave the slot alone, or it would empty it while the persistent
    // instance still lives.
    if (instance == this) instance = nullptr;
  }
};
ENGINE_CLASS(Lonely, Component);

TEST_F(Lifecycle, PersistentObjectSurvivesLoadsAndALaterCopyDestroysItself) {
  Lonely::instance = nullptr;
  Lonely::afterDestroy = 0;
  Write("scenes/first.json", R"({"objects": [{"name": "Hub", "components": [{"type": "Lonely"}]},
                                              {"name": "Room"}]})");
  Write("scenes/second.json", R"({"objects": [{"name": "Other"}]})");
  Scenes({"first", "second"});
  ASSERT_TRUE(SceneManager::LoadNow(0));
  Lonely* hub = Lonely::instance;
  ASSERT_NE(hub, nullptr);
  ASSERT_TRUE(SceneManager::LoadNow(1));
  Frames(1);
  EXPECT_EQ(Lonely::instance, hub);
  EXPECT_NE(GameObject::Find("Hub"), nullptr);
  EXPECT_EQ(GameObject::Find("Room"), nullptr);
  ASSERT_TRUE(SceneManager::LoadNow(0));  // the first scene again makes a copy
  // The copy's destroy is only pending after the load; this frame carries it out before the
  // objects are counted.
  Frames(1);
  EXPECT_EQ(Lonely::instance, hub);
  // One count comes from the hub's creation step and one from the copy's, which shows that the
  // copy ran to the end of its step.
  EXPECT_EQ(Lonely::afterDestroy, 2);
  EXPECT_EQ(GameObject::FindObjectsOfType<Lonely>().size(), 1u);
}

// The current instance of a class, filled by its enable step and never
// emptied by it.
struct Current : Component {
  // There is no OnDestroy to empty the slot as in Lonely: the slot itself must read as empty once
  // its component has been freed.
  static inline InstanceSlot<Current> instance;
  void OnEnable() override { instance = this; }
};

TEST_F(Lifecycle, AnInstanceSlotKeepsTheNewestAndForgetsAFreedComponent) {
  auto* first = GameObject::Create("First")->AddComponent<Current>();
  EXPECT_EQ(Current::instance, first);
  auto* second = GameObject::Create("Second")->AddComponent<Current>();
  Current::instance.Clear(first);  // a copy on its way out: the newest stays
  EXPECT_EQ(Current::instance, second);
  Destroy(&second->gameObject());
  EXPECT_TRUE(Current::instance);  // there until the frame ends
  Frames(1);
  // The first component is still alive, but the slot does not fall back to it.
  EXPECT_FALSE(Current::instance);
  Current::instance = first;
  Current::instance.Clear(first);
  EXPECT_EQ(Current::instance, nullptr);
}

// A persistent hub that saves in its disable step and, on its way out,
// asks for the first scene again.
struct LeavingHub : Recorder {
  // Does two awkward things in the middle of the unload: it asks for a load, which must not
  // happen, and it makes a new object, which must be torn down as well.
  void OnDisable() override {
    Recorder::OnDisable();
    SceneManager::LoadScene(0);
    GameObject::Create("Straggler")->AddComponent<Recorder>();
  }
};

TEST_F(Lifecycle, QuitUnloadsEverySceneInLoadOrderThenThePersistentObjects) {
  Write("scenes/one.json", R"({"objects": [
      {"name": "A", "components": [{"type": "Recorder"}],
       "children": [{"name": "A1", "components": [{"type": "Recorder"}]}]},
      {"name": "B", "components": [{"type": "Recorder"}]}]})");
  Scenes({"one"});
  ASSERT_TRUE(SceneManager::LoadNow(0));
  GameObject* hub = GameObject::Create("Hub");
  hub->AddComponent<LeavingHub>();
  DontDestroyOnLoad(hub);
  // Adds a second scene by hand, with no build index and no file, while "one" stays loaded. E is
  // created in it because it is now the active scene, and so goes after A and B.
  World::Get().activeScene = World::Get().NewScene("second", -1, "");
  GameObject::Create("E")->AddComponent<Recorder>();
  Frames(1);
  Trace().clear();

  SceneManager::UnloadAll();
  // What the hub's step made goes too, in a round of its own.
  std::vector<std::string> want = {"A.OnDisable",         "A1.OnDisable",        "A.OnDestroy",
                                   "A1.OnDestroy",        "B.OnDisable",         "B.OnDestroy",
                                   "E.OnDisable",         "E.OnDestroy",         "Hub.OnDisable",
                                   "Straggler.Awake",     "Straggler.OnEnable",  "Hub.OnDestroy",
                                   "Straggler.OnDisable", "Straggler.OnDestroy"};
  // Within one root the whole subtree is disabled before any of it is destroyed, so A and A1 both
  // get OnDisable before either gets OnDestroy. Only then does the next root begin.
  EXPECT_EQ(Trace(), want);
  EXPECT_TRUE(World::Get().objects.empty());
  EXPECT_TRUE(World::Get().scenes.empty());
  Frames(1);  // the load the hub asked for is dropped
  EXPECT_EQ(SceneManager::GetActiveScene(), nullptr);
  EXPECT_TRUE(World::Get().objects.empty());
}

TEST_F(Lifecycle, InstantiateCopiesTheTreeAndRunsItsCreationInside) {
  GameObject* tmpl = GameObject::Create("Plate");
  GameObject* child = GameObject::Create("Food", &tmpl->transform());
  auto* r = tmpl->AddComponent<Recorder>();
  r->label = "plate";
  // The reference points inside the tree being copied, which is what makes the remapping below
  // visible.
  r->friendObject = Ref<GameObject>(child);
  r->numbers = {7};
  tmpl->transform().setPosition({1, 2, 3});
  Trace().clear();
  GameObject* copy = Instantiate(tmpl, Vector3{5, 0, 0}, Quaternion::identity());
  EXPECT_EQ(copy->name(), "Plate(Clone)");
  // The label reads "plate" already in the creation step, so the fields are copied before any step
  // runs; otherwise the trace would show the object's name, "Plate(Clone)". Both steps are done
  // when Instantiate returns.
  EXPECT_EQ(Trace(), (std::vector<std::string>{"plate.Awake", "plate.OnEnable"}));
  auto* rc = copy->GetComponent<Recorder>();
  EXPECT_EQ(rc->numbers, std::vector<int>{7});
  ASSERT_TRUE(rc->friendObject);
  EXPECT_EQ(rc->friendObject.get(), &copy->transform().GetChild(0)->gameObject());  // remapped
  // The position passed in replaces the {1, 2, 3} of the original.
  EXPECT_EQ(copy->transform().position(), (Vector3{5, 0, 0}));
  EXPECT_EQ(copy->transform().Find("Food")->gameObject().name(), "Food");
}

TEST_F(Lifecycle, HierarchyLookupsAndReparenting) {
  GameObject* root = GameObject::Create("Root");
  GameObject* a = GameObject::Create("a", &root->transform());
  GameObject* b = GameObject::Create("b", &a->transform());
  GameObject* c = GameObject::Create("c", &root->transform());
  a->SetActive(false);
  EXPECT_EQ(root->transform().Find("a/b"), &b->transform());  // finds inactive children
  EXPECT_EQ(GameObject::Find("b"), nullptr);                  // global lookup does not
  // An inactive child keeps its place among its siblings: a is 0 and c is 1 until c is moved to
  // the front.
  EXPECT_EQ(root->transform().GetChild(1), &c->transform());
  c->transform().SetAsFirstSibling();
  EXPECT_EQ(c->transform().GetSiblingIndex(), 0);
  root->transform().setPosition({10, 0, 0});
  b->transform().setLocalPosition({1, 0, 0});
  // The root stands at x 10 and a adds nothing, so b's local 1 gives 11. Under c, which adds
  // nothing either, the same world x means the local value is still 1.
  EXPECT_NEAR(b->transform().position().x, 11, 1e-5);
  b->transform().SetParent(&c->transform(), true);  // keeps world pose
  EXPECT_NEAR(b->transform().position().x, 11, 1e-5);
  EXPECT_TRUE(b->activeInHierarchy());  // c is active
  root->transform().setLocalScale({2, 2, 2});
  // The root's scale stretches what is below it but not its own position: 10 + 2 * 1 = 12.
  EXPECT_NEAR(b->transform().position().x, 12, 1e-4);
  // Passing false keeps the local values rather than the world pose, so without a parent the local
  // 1 becomes the world x.
  b->transform().SetParent(nullptr, false);
  EXPECT_NEAR(b->transform().position().x, 1, 1e-4);  // local values kept
  c->setTag("Bubble");
  EXPECT_EQ(GameObject::FindWithTag("Bubble"), c);
}

TEST_F(Lifecycle, MessagesReachActiveObjectsOnly) {
  GameObject* root = GameObject::Create("Root");
  GameObject* kid = GameObject::Create("Kid", &root->transform());
  GameObject* off = GameObject::Create("Off", &root->transform());
  auto* r1 = root->AddComponent<Recorder>();
  auto* r2 = kid->AddComponent<Recorder>();
  auto* r3 = off->AddComponent<Recorder>();
  off->SetActive(false);
  EXPECT_TRUE(root->SendMessage("Hit"));
  EXPECT_EQ(r1->hits, 1);
  EXPECT_EQ(r2->hits, 0);
  // SendMessage stayed on the one object, while this goes down the tree: the root has 1 + 3 = 4,
  // Kid 0 + 3 = 3, and Off keeps 0 because it is inactive.
  root->BroadcastMessage("HitBy", 3);
  EXPECT_EQ(r1->hits, 4);
  EXPECT_EQ(r2->hits, 3);
  EXPECT_EQ(r3->hits, 0);
  EXPECT_FALSE(root->SendMessage("Nobody"));
  EXPECT_TRUE(Log::Contains("SendMessage Nobody has no receiver"));
  // The component does have a Hit method; the message fails because the object is inactive.
  EXPECT_FALSE(off->SendMessage("Hit"));
}

TEST_F(Lifecycle, SceneFileFaultsAreClearErrorsAndChangeNothing) {
  struct Case {
    const char* text;
    // Looked for as a part of the error text, not as the whole of it. In the first case the stray
    // comma is the 15th character of the second line, hence "2:15".
    const char* fault;
  } cases[] = {
      {"{\n  \"objects\": [,]\n}", "bad.json:2:15: syntax error while parsing value - unexpected ','"},
      {"[]", "must hold a JSON object"},
      {R"({"objects": {}})", "\"objects\" must be a list"},
      {R"({"objects": [{"active": true}]})", "without a \"name\""},
      {R"({"objects": [{"name": 5}]})", "without a \"name\""},
      {R"({"objects": [{"name": "X", "colour": [1, 1, 1]}]})", "X: unknown key \"colour\""},
      {R"({"objects": [{"name": "X", "components": [{"type": "Nope"}]}]})", "no component class named \"Nope\""},
      {R"({"objects": [{"name": "X", "components": [{"type": "Recorder", "nofield": 1}]}]})", "no field \"nofield\""},
      {R"({"objects": [{"name": "X", "components": [{"type": "Recorder", "label": 5}]}]})", "expected a text"},
      {R"({"objects": [{"name": "X", "components": [{"type": "Recorder", "friendObject": "Y/Z"}]}]})", "no object at \"Y/Z\""},
      {R"({"objects": [{"name": "X", "components": [{"type": "Recorder", "friendRecorder": "Y"}]}, {"name": "Y"}]})",
       "Recorder on Y"},
      {R"({"objects": [{"name": "X", "position": [1]}]})", "\"position\""},
      {R"({"objects": [{"name": "X", "layer": 99}]})", "\"layer\" must be 0 to 31"},
  };
  Write("scenes/good.json", R"({"objects": [{"name": "Good", "components": [{"type": "Recorder"}]}]})");
  for (auto& c : cases) {
    Write("scenes/bad.json", c.text);
    // Each round loads the good scene afresh, so every fault is met from the same state, and the
    // trace is cleared of that load before the bad one is tried.
    Scenes({"good", "bad"});
    ASSERT_TRUE(SceneManager::LoadNow(0));
    Trace().clear();
    std::string error;
    EXPECT_FALSE(SceneManager::LoadNow(1, &error)) << c.text;
    EXPECT_NE(error.find(c.fault), std::string::npos) << error;
    EXPECT_NE(error.find("bad.json"), std::string::npos) << error;
    EXPECT_TRUE(Trace().empty()) << c.text;  // no step ran, the good scene stays
    EXPECT_NE(GameObject::Find("Good"), nullptr);
  }
  std::string error;
  // The list holds two scenes, so 7 is past its end: that must be an error and not a crash.
  EXPECT_FALSE(SceneManager::LoadNow(7, &error));
  EXPECT_NE(error.find("no scene with build index 7"), std::string::npos);
}

TEST_F(Lifecycle, AFileReadAheadServesItsLoadOnlyWhileItReadsTheSame) {
  Write("scenes/one.json", R"({"objects": [{"name": "One"}]})");
  Write("scenes/two.json", R"({"objects": [{"name": "Two"}]})");
  Scenes({"one", "two"});
  SceneManager::ReadAhead(1);
  ASSERT_TRUE(SceneManager::LoadNow(1));
  EXPECT_NE(GameObject::Find("Two"), nullptr);

  // Changed since, the file is parsed again: its new objects, or its fault.
  // (A read not done yet by the change would find the new text anyway.)
  auto readAhead = [](int index) {
    SceneManager::ReadAhead(index);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  };
  // The scene "two" is still the active one here, so the text kept for "one" is old by the time
  // its load comes.
  readAhead(0);
  Write("scenes/one.json", R"({"objects": [{"name": "Changed"}]})");
  ASSERT_TRUE(SceneManager::LoadNow(0));
  EXPECT_NE(GameObject::Find("Changed"), nullptr);
  readAhead(1);
  Write("scenes/two.json", "{\n  \"objects\": [,]\n}");
  std::string error;
  EXPECT_FALSE(SceneManager::LoadNow(1, &error));
  // The position belongs to the new text, so the sound version read ahead did not hide the fault.
  EXPECT_NE(error.find("two.json:2:15"), std::string::npos) << error;
}

TEST_F(Lifecycle, AsyncLoadReportsProgressAndWaitsForActivation) {
  Write("scenes/one.json", R"({"objects": [{"name": "One"}]})");
  Write("scenes/two.json", R"({"objects": [{"name": "Two"}]})");
  Scenes({"one", "two"});
  ASSERT_TRUE(SceneManager::LoadNow(0));
  auto op = SceneManager::LoadSceneAsync("two");
  // Set before the first frame, as the load could otherwise finish within the five frames below.
  op->allowSceneActivation = false;
  Frames(5);
  EXPECT_FALSE(op->isDone());
  // Progress stops at 0.9 while activation is held back, and the old scene stays in place. Once
  // allowed, a single frame completes the switch.
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_NE(GameObject::Find("One"), nullptr);
  op->allowSceneActivation = true;
  Frames(1);
  EXPECT_TRUE(op->isDone());
  EXPECT_NE(GameObject::Find("Two"), nullptr);
  EXPECT_EQ(SceneManager::activeBuildIndex(), 1);
}

}  // namespace

#include "engine/core/LayerMask.h"

namespace {
TEST_F(Lifecycle, ChildByTagAndLayerMasks) {
  GameObject* food = GameObject::Create("Food");
  GameObject* a = GameObject::Create("a", &food->transform());
  GameObject* shadow = GameObject::Create("shadow", &a->transform());
  shadow->setTag("senkaHrana");
  a->SetActive(false);
  // The tagged object is a grandchild below an inactive parent. By default the search includes
  // inactive objects; passing false leaves them out, and nothing remains to be found.
  EXPECT_EQ(food->FindChildWithTag("senkaHrana"), shadow);
  EXPECT_EQ(food->FindChildWithTag("senkaHrana", false), nullptr);
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  LayerMask::SetLayerName(8, "Cat");
  // Names combine into one bit per layer, 32 + 256 = 288 here. An unknown name such as "Nope" adds
  // no bit and does not spoil the others.
  EXPECT_EQ(LayerMask::GetMask({"UI", "Cat", "Nope"}), (1 << 5) | (1 << 8));
  EXPECT_TRUE(LayerMask::Contains(LayerMask::kEverything, 31));
}
}  // namespace

namespace {
TEST_F(Lifecycle, SceneObjectsMayComeFromTemplateFiles) {
  Write("parts/hud.json", R"({"name": "Hud", "tag": "HudTag", "position": [1, 2, 3],
                              "components": [{"type": "Recorder", "label": "hud"}],
                              "children": [{"name": "Coins"}]})");
  Write("parts/nested.json", R"({"template": "parts/hud", "name": "Outer"})");
  // Keys beside "template" are laid over the file: the position replaces [1, 2, 3], while the
  // children are added, so Hud ends up with both Coins and Diamonds. The nested template passes
  // the same parts on under the name Outer.
  Write("scenes/main.json", R"({"objects": [
      {"template": "parts/hud", "position": [0, 0, 9], "children": [{"name": "Diamonds"}]},
      {"template": "parts/nested"}]})");
  Scenes({"main"});
  ASSERT_TRUE(SceneManager::LoadNow(0));
  GameObject* hud = GameObject::Find("Hud");
  ASSERT_NE(hud, nullptr);
  EXPECT_EQ(hud->tag(), "HudTag");
  EXPECT_EQ(hud->transform().localPosition(), (Vector3{0, 0, 9}));
  EXPECT_NE(hud->transform().Find("Coins"), nullptr);
  EXPECT_NE(hud->transform().Find("Diamonds"), nullptr);
  EXPECT_NE(GameObject::Find("Outer/Coins"), nullptr);
  EXPECT_EQ(hud->GetComponent<Recorder>()->label, "hud");

  Write("scenes/bad.json", R"({"objects": [{"template": "parts/missing"}]})");
  Scenes({"main", "bad"});
  std::string error;
  EXPECT_FALSE(SceneManager::LoadNow(1, &error));
  EXPECT_NE(error.find("no template file \"parts/missing\""), std::string::npos) << error;
  // A template that names itself would expand for ever; a limit on the depth turns it into an
  // error.
  Write("parts/loop.json", R"({"template": "parts/loop"})");
  Write("scenes/bad.json", R"({"objects": [{"template": "parts/loop"}]})");
  EXPECT_FALSE(SceneManager::LoadNow(1, &error));
  EXPECT_NE(error.find("nest too deep"), std::string::npos) << error;
}
}  // namespace

namespace {
// Template files are parsed on threads while the objects are built; the
// build takes each as it comes to it, some already read, some being read,
// some not started. Whatever the timing, the scene comes out the same.
TEST_F(Lifecycle, ManyTemplateFilesBuildTheSameSceneEveryTime) {
  std::string objects;
  for (int i = 0; i < 24; ++i) {
    std::string n = std::to_string(i);
    // Leaves of every size, so that the threads take them in another order.
    std::string pad(size_t(i % 5) * 4000, ' ');
    Write("parts/leaf" + n + ".json", R"({"name": "Leaf)" + n + R"(", "children": [{"name": "Inner"}])" + pad + "}");
    // Each mid takes the leaf of its own number and the next one, with 23 wrapping round to 0, so
    // every leaf file is used by two parents.
    Write("parts/mid" + n + ".json", R"({"name": "Mid)" + n + R"(", "children": [{"template": "parts/leaf)" + n +
                                          R"("}, {"template": "parts/leaf)" + std::to_string((i + 1) % 24) + R"("}]})");
    objects += std::string(i ? "," : "") + R"({"template": "parts/mid)" + n + R"("})";
  }
  Write("scenes/many.json", R"({"objects": [)" + objects + "]}");
  Scenes({"many"});
  // Loading the same index again replaces the scene, so each round gives the threads another
  // chance to finish in a different order.
  for (int round = 0; round < 8; ++round) {
    ASSERT_TRUE(SceneManager::LoadNow(0));
    for (int i = 0; i < 24; ++i) {
      std::string mid = "Mid" + std::to_string(i) + "/";
      ASSERT_NE(GameObject::Find(mid + "Leaf" + std::to_string(i) + "/Inner"), nullptr) << round << " " << i;
      ASSERT_NE(GameObject::Find(mid + "Leaf" + std::to_string((i + 1) % 24) + "/Inner"), nullptr) << round << " " << i;
    }
  }
}
}  // namespace

namespace {
// Runs what a test gives it in its update step.
class Switcher : public Component {
 public:
  std::function<void()> onUpdate;
  void Update() override {
    if (onUpdate) onUpdate();
  }
};
}  // namespace

TEST_F(Lifecycle, EachUpdateWalkSeesTheSwitchesMadeEarlierInIt) {
  auto* s = GameObject::Create("S")->AddComponent<Switcher>();
  auto* b = GameObject::Create("B")->AddComponent<Recorder>();
  auto* c = GameObject::Create("C")->AddComponent<Recorder>();
  // This first frame gets the starts of B and C out of the way, so that later traces show only
  // updates and switches.
  Runtime::Step(1.0 / 60);
  c->gameObject().SetActive(false);
  EXPECT_EQ(GameObject::FindObjectsOfType<Recorder>(), std::vector<Recorder*>{b});
  Trace().clear();
  Runtime::Step(1.0 / 60);
  EXPECT_EQ(Trace(), (std::vector<std::string>{"B.Update"}));

  // Earlier in the walk, S switches B off and C on: C updates in this very
  // frame, B does not; a component S makes starts in the next one.
  Recorder* made = nullptr;
  // S was created first and updates first, so its switches are made before the walk reaches B and
  // C.
  s->onUpdate = [&] {
    b->gameObject().SetActive(false);
    c->gameObject().SetActive(true);
    if (!made) made = GameObject::Create("D")->AddComponent<Recorder>();
    s->onUpdate = nullptr;
  };
  Trace().clear();
  Runtime::Step(1.0 / 60);
  // C has no start line because it started before it was switched off.
  EXPECT_EQ(Trace(), (std::vector<std::string>{"B.OnDisable", "C.OnEnable", "D.Awake", "D.OnEnable", "C.Update"}));
  Trace().clear();
  Runtime::Step(1.0 / 60);
  EXPECT_EQ(Trace(), (std::vector<std::string>{"D.Start", "C.Update", "D.Update"}));

  // Disabled or destroyed, a component drops out of the lookups at once.
  c->setEnabled(false);
  EXPECT_EQ(GameObject::FindObjectsOfType<Recorder>(), std::vector<Recorder*>{made});
  Destroy(made->gameObject());
  // Each of the three is left out for its own reason: B's object is inactive, C is disabled and D
  // is destroyed.
  EXPECT_TRUE(GameObject::FindObjectsOfType<Recorder>().empty());
}

namespace {
// KiB of the program's and its libraries' files resident now.
long ResidentFileKiB() {
  std::ifstream status("/proc/self/status");
  // "RssFile:" is 8 characters long, so substr(8) begins at the padding before the number; stol
  // skips the blanks and stops at the unit. Without such a line the function gives -1, which fails
  // the check on the starting size.
  for (std::string line; std::getline(status, line);)
    if (line.rfind("RssFile:", 0) == 0) return std::stol(line.substr(8));
  return -1;
}
}  // namespace

TEST_F(Lifecycle, AReadOnFirstUseGivesTheCodeBackHalfASecondLaterNotBefore) {
  // 90 frames are 1.5 s, three times the half second after which pages are given back.
  for (int i = 0; i < 90; ++i) Runtime::Step(1.0 / 60);  // nothing left to give back from the set-up
  // Noted on another thread, as the drawing threads read a room's meshes.
  std::thread([] { LoaderPages::NoteLoad(); }).join();
  Runtime::Step(1.0 / 60);
  const long before = ResidentFileKiB();
  ASSERT_GT(before, 256);
  // With the frame before the measurement this makes 29 frames, 0.483 s, still short of the half
  // second. The two frames further down bring it to 31, or 0.517 s, just past it.
  for (int i = 0; i < 28; ++i) Runtime::Step(1.0 / 60);
  EXPECT_GT(ResidentFileKiB(), before / 2);
  for (int i = 0; i < 2; ++i) Runtime::Step(1.0 / 60);
  // The bound is half and not near zero, because the code that is running has to be resident
  // itself.
  EXPECT_LT(ResidentFileKiB(), before / 2) << before;
}
