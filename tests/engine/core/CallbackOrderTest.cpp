// What game code does inside its own steps: destroy, deactivate, load a
// scene, stop routines, make objects. None of it may leave the engine
// holding a freed object or run a step twice or out of order.
#include <algorithm>
#include <cmath>
#include <functional>

#include "CoreFixture.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace engine;
using coretest::Recorder;
using coretest::Trace;

namespace {

int Count(const std::string& line) { return static_cast<int>(std::count(Trace().begin(), Trace().end(), line)); }
// The length is checked first, since the subtraction is unsigned and would wrap for a line shorter
// than the tail.
int CountEnding(const std::string& tail) {
  return static_cast<int>(std::count_if(Trace().begin(), Trace().end(), [&](const std::string& s) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
  }));
}

class Callbacks : public coretest::SceneFolder {};

// ---------------------------------------------------------------- routines

struct Nest : Component {
  // Chooses how Inner stops everything: by deactivating the object or by StopAllCoroutines.
  bool deactivate = false;
  int after = 0;
  Routine Outer() {
    co_await Inner();
    ++after;
  }
  Routine Inner() {
    // Either way Outer is stopped too, although it is only waiting for Inner and StartCoroutine
    // has not yet returned. The engine must not free a frame that is still executing here.
    if (deactivate) gameObject().SetActive(false);
    else StopAllCoroutines();
    co_await nullptr;
    ++after;
  }
};

TEST_F(Callbacks, NestedRoutineThatStopsItsParentBeforeItsFirstWait) {
  for (bool deactivate : {false, true}) {
    auto* n = GameObject::Create("N")->AddComponent<Nest>();
    n->deactivate = deactivate;
    RoutineHandle outer = n->StartCoroutine(n->Outer());
    // The handle already reports the end when StartCoroutine returns, without a frame in between.
    EXPECT_FALSE(outer.Running()) << deactivate;
    Frames(2);
    EXPECT_EQ(n->after, 0) << deactivate;
  }
}

struct Gate : Component {
  bool ready = false;
  int passed = 0;
  Routine Wait() {
    // The engine is in the middle of evaluating this predicate when the routine that owns it is
    // stopped, so the predicate and its captures must last until it returns.
    co_await WaitUntil{[this] {
      gameObject().SetActive(false);  // stops this very routine
      return ready;
    }};
    ++passed;
  }
};

TEST_F(Callbacks, WaitPredicateThatStopsItsOwnRoutine) {
  auto* g = GameObject::Create("G")->AddComponent<Gate>();
  RoutineHandle h = g->StartCoroutine(g->Wait());
  Frames(1);
  EXPECT_FALSE(h.Running());
  EXPECT_FALSE(g->gameObject().activeSelf());
  // Activating the object again does not bring the stopped routine back, even though its condition
  // would now hold.
  g->ready = true;
  g->gameObject().SetActive(true);
  Frames(2);
  EXPECT_EQ(g->passed, 0);
}

TEST_F(Callbacks, ResetWhileRoutinesInvocationsAndDestroysArePending) {
  struct Busy : Component {
    Routine Outer() {
      co_await Inner();
    }
    Routine Inner() {
      // Nothing completes this operation, so Inner, and Outer through it, are still waiting when
      // the reset comes.
      auto op = std::make_shared<AsyncOperation>();
      co_await op;
    }
    void Ping() {}
  };
  auto* b = GameObject::Create("B")->AddComponent<Busy>();
  b->StartCoroutine(b->Outer());
  // The lambda captures nothing. The closure itself is gone after this statement, and a capture
  // used after the wait would refer to it.
  b->StartCoroutine([]() -> Routine { co_await WaitForSeconds{5}; }());
  // Due only in three seconds, so the request is still pending after the single frame below.
  Destroy(&b->gameObject(), 3);
  Frames(1);
  ProcessState::ResetAll();
  auto* r = GameObject::Create("After")->AddComponent<Recorder>();
  Frames(2);
  EXPECT_EQ(GameObject::Find("B"), nullptr);
  // Exactly one update per frame: what was pending before the reset neither blocks nor repeats the
  // steps of new objects.
  EXPECT_EQ(Count("After.Update"), 2);
  (void)r;
}

struct Holder : Component {
  // The token is taken by value and so lives in the routine's frame. It is freed exactly when the
  // frame is.
  Routine Hold(std::shared_ptr<int> token) {
    co_await WaitForSeconds{10};
    (void)token;
  }
};

TEST_F(Callbacks, AWorldGoingAwayFreesTheFramesOfItsWaitingRoutines) {
  auto* h = GameObject::Create("H")->AddComponent<Holder>();
  auto token = std::make_shared<int>(1);
  std::weak_ptr<int> seen = token;
  {
    World w;  // as the process's own goes when the program ends
    // The token is moved in, leaving the frame as its only owner. The routine waits ten seconds
    // and never resumes, so only the end of the World can release it.
    EXPECT_TRUE(w.Start(h, "", h->Hold(std::move(token))));
    EXPECT_FALSE(seen.expired());
  }
  EXPECT_TRUE(seen.expired());
}

// ------------------------------------------------------------- destruction

// Makes things while its object is being destroyed.
struct Spawner : Component {
  int when = 0;  // see the table in the test
  void Make() {
    // Half of the number picks what is made, and its parity picks the step: 2 adds a component in
    // OnDisable, 3 does so in OnDestroy.
    if (when <= 1) GameObject::Create("Spawned", &transform())->AddComponent<Recorder>();
    else if (when <= 3) gameObject().AddComponent<Recorder>();
    else GameObject::Create("Spawned")->AddComponent<Recorder>();  // a root of the active scene
  }
  void OnDisable() override {
    if (when % 2 == 0) Make();
  }
  void OnDestroy() override {
    if (when % 2 == 1) Make();
  }
};
// Lets the scene files below create the type by name and set its field.
ENGINE_CLASS(Spawner, Component).Field(ENGINE_FIELD(Spawner, when));

TEST_F(Callbacks, WhatDestroyStepsMakeGoesWithTheDyingObjects) {
  Write("scenes/a.json", R"({"objects": [{"name": "Host", "components": [{"type": "Spawner", "when": 4}]}]})");
  Write("scenes/b.json", R"({"objects": [{"name": "Host", "components": [{"type": "Spawner", "when": 5}]}]})");
  Write("scenes/c.json", R"({"objects": [{"name": "Other"}]})");
  Scenes({"a", "b", "c"});
  // 0/1: a child in OnDisable/OnDestroy; 2/3: a component on the object;
  // 4/5: a root while the scene unloads.
  for (int when = 0; when < 6; ++when) {
    Trace().clear();
    if (when < 4) {
      auto* s = GameObject::Create("Host")->AddComponent<Spawner>();
      s->when = when;
      Destroy(&s->gameObject());
      Frames(1);
    } else {
      // Case 4 loads scene a and case 5 scene b. Loading scene c right after unloads the host,
      // which makes its new root in the middle of the unload.
      ASSERT_TRUE(SceneManager::LoadNow(when - 4));
      ASSERT_TRUE(SceneManager::LoadNow(2));
    }
    EXPECT_EQ(GameObject::Find("Spawned"), nullptr) << when;
    EXPECT_EQ(GameObject::Find("Host"), nullptr) << when;
    EXPECT_TRUE(GameObject::FindObjectsOfType<Recorder>().empty()) << when;
    Frames(1);
    // Whatever woke up also went through its destroy step.
    EXPECT_EQ(CountEnding(".Awake"), CountEnding(".OnDestroy")) << when;
    EXPECT_EQ(CountEnding(".OnEnable"), CountEnding(".OnDisable")) << when;
  }
}

TEST_F(Callbacks, SceneFileFaultAfterItsTemplatesLeavesNothingBehind) {
  // The templates are valid and are read first, so T already exists when the number in place of
  // the object list stops the load.
  Write("scenes/bad.json",
        R"({"templates": [{"name": "T", "components": [{"type": "Recorder"}]}], "objects": 3})");
  Scenes({"bad"});
  std::string error;
  EXPECT_FALSE(SceneManager::LoadNow(0, &error));
  EXPECT_NE(error.find("must be a list"), std::string::npos) << error;
  EXPECT_EQ(GameObject::Find("T"), nullptr);
  EXPECT_EQ(GameObject::FindObjectOfType<Recorder>(), nullptr);
  // A leftover from the failed load would be touched by this frame.
  Frames(1);
}

// Hides and shows its parent when it goes, as a list does to lay itself out again.
struct ParentToggler : Component {
  void OnDestroy() override {
    // The parent link still has to be there in OnDestroy. Hiding and showing the parent walks its
    // children again, including the one that is on its way out.
    GameObject& p = transform().parent()->gameObject();
    p.SetActive(false);
    p.SetActive(true);
  }
};

TEST_F(Callbacks, ADestroyedObjectIsNotCreatedAgainWhenItsParentFlickers) {
  GameObject* list = GameObject::Create("List");
  GameObject* item = GameObject::Create("X", &list->transform());
  item->AddComponent<Recorder>();
  item->AddComponent<ParentToggler>();
  Frames(1);
  Trace().clear();
  Destroy(item);
  Frames(1);
  // One OnDisable and one OnDestroy, with no OnEnable between or after them: the parent's return
  // must pass over the dying child.
  EXPECT_EQ(Trace(), (std::vector<std::string>{"X.OnDisable", "X.OnDestroy"}));
  EXPECT_EQ(list->transform().childCount(), 0);
}

struct Waiter : Component {
  int resumed = 0;
  Routine Wait() {
    co_await WaitForSeconds{0.05f};
    ++resumed;
  }
  void Ping() { ++resumed; }
};
// Invoke finds Ping by its name through this registration.
ENGINE_CLASS(Waiter, Component).Method(ENGINE_METHOD(Waiter, Ping));

TEST_F(Callbacks, DestroyTwiceAndDestroyWithRoutinesAndInvocationsPending) {
  GameObject* a = GameObject::Create("A");
  auto* w = a->AddComponent<Waiter>();
  // A second component of the same type shows that pending work is cancelled per component, not
  // per object or per name.
  auto* keep = a->AddComponent<Waiter>();
  w->StartCoroutine(w->Wait());
  w->Invoke("Ping", 0.05f);
  keep->Invoke("Ping", 0.05f);
  Destroy(w);
  // The repeated request must have no further effect; the component is destroyed once.
  Destroy(w);
  Frames(6);
  EXPECT_EQ(a->GetComponent<Waiter>(), keep);
  // Only its own Ping has run. Had the call meant for w landed here, the count would be 2.
  EXPECT_EQ(keep->resumed, 1);
  Destroy(a);
  // This delayed request outlasts the object it names, so when it comes due it must find nothing
  // to do.
  Destroy(a, 1);
  a->SetActive(false);  // destroyed this frame: still answers
  a->SetActive(true);
  Frames(90);
  EXPECT_EQ(GameObject::Find("A"), nullptr);
  EXPECT_TRUE(World::Get().invocations.empty());
}

// ---------------------------------------------------------------- activity

struct Flicker : Component {
  // Limits the reactivation to the first time; without it OnDisable would undo every
  // SetActive(false).
  bool once = true;
  void OnEnable() override { Trace().push_back("F.OnEnable"); }
  void OnDisable() override {
    Trace().push_back("F.OnDisable");
    if (once) {
      once = false;
      gameObject().SetActive(true);
    }
  }
};

TEST_F(Callbacks, ReactivatedInsideItsOwnDisableStepStaysWhole) {
  GameObject* o = GameObject::Create("B");
  o->AddComponent<Flicker>();
  auto* r = o->AddComponent<Recorder>();
  Trace().clear();
  o->SetActive(false);
  EXPECT_TRUE(o->activeInHierarchy());
  // Flicker comes first and turns the object on again before the Recorder has its turn. The
  // interrupted walk must then stop: the Recorder was never disabled, so it gets neither step.
  EXPECT_EQ(Trace(), (std::vector<std::string>{"F.OnDisable", "F.OnEnable"}));
  Trace().clear();
  o->SetActive(false);
  // Flicker no longer reacts, so the walk reaches both components in the order they were added.
  EXPECT_EQ(Trace(), (std::vector<std::string>{"F.OnDisable", "B.OnDisable"}));
  (void)r;
}

TEST_F(Callbacks, SiblingOrderOfASceneTemplateTouchesNoRoot) {
  // With no roots, index 1 lies outside the list; with two, a mistaken move would change their
  // order.
  for (const char* objects : {"[]", R"([{"name": "R1"}, {"name": "R2"}])"}) {
    Write("scenes/t.json", std::string(R"({"templates": [{"name": "T"}], "objects": )") + objects + "}");
    Scenes({"t"});
    ASSERT_TRUE(SceneManager::LoadNow(0));
    Scene* s = SceneManager::GetActiveScene();
    GameObject* t = s->FindTemplate("T");
    ASSERT_NE(t, nullptr);
    std::vector<GameObject*> before;
    // Compares the objects' addresses, so a swap or a replacement would show even if the names
    // matched.
    for (auto& r : s->roots) before.push_back(r.get());
    t->transform().SetAsFirstSibling();
    t->transform().SetSiblingIndex(1);
    std::vector<GameObject*> after;
    for (auto& r : s->roots) after.push_back(r.get());
    EXPECT_EQ(after, before) << objects;
  }
}

// ------------------------------------------------------------ scene loads

struct Jumper : Component {
  int at = 0;  // 0 Awake, 1 OnEnable, 2 OnDestroy
  int to = 1;
  // Each step reports its own number and only the one chosen in the scene file asks for the load.
  void Go(int step) {
    if (step == at) SceneManager::LoadScene(to);
  }
  void Awake() override { Go(0); }
  void OnEnable() override { Go(1); }
  void OnDestroy() override { Go(2); }
};
ENGINE_CLASS(Jumper, Component).Field(ENGINE_FIELD(Jumper, at)).Field(ENGINE_FIELD(Jumper, to));

TEST_F(Callbacks, SceneLoadAskedForDuringALoadWaitsForTheFrameEnd) {
  for (int at = 0; at < 3; ++at) {
    // A jump from OnDestroy happens while scene 0 gives way to scene 1, so its target has to be a
    // third scene.
    int to = at == 2 ? 2 : 1;
    Write("scenes/a.json", R"({"objects": [{"name": "J", "components": [{"type": "Jumper", "at": )" +
                               std::to_string(at) + R"(, "to": )" + std::to_string(to) + "}]}]}");
    Write("scenes/b.json", R"({"objects": [{"name": "D", "components": [{"type": "Recorder"}]}]})");
    Write("scenes/c.json", R"({"objects": [{"name": "E", "components": [{"type": "Recorder"}]}]})");
    Scenes({"a", "b", "c"});
    std::vector<int> loaded;
    // The listener of the previous turn refers to a vector that no longer exists, so it is removed
    // before anything loads.
    SceneManager::sceneLoaded().Clear();
    SceneManager::sceneLoaded().Add([&loaded](int i) { loaded.push_back(i); });
    // For the OnDestroy case two loads are needed to reach the step: the expected list is 0, 1
    // before the frame and 0, 1, 2 after it.
    std::vector<int> first = at == 2 ? std::vector<int>{0, 1} : std::vector<int>{0};
    for (int i : first) ASSERT_TRUE(SceneManager::LoadNow(i));
    // The request made inside the load has not been carried out yet; a nested load would already
    // have added its entry.
    EXPECT_EQ(loaded, first) << at;
    EXPECT_EQ(SceneManager::activeBuildIndex(), first.back()) << at;
    Frames(1);
    first.push_back(to);
    EXPECT_EQ(loaded, first) << at;
    EXPECT_EQ(SceneManager::activeBuildIndex(), to) << at;
  }
}

// Leaves the scene from whatever the host calls between frames.
struct Leaver : Component {
  void OnApplicationPause(bool) override { Leave(); }
  void OnApplicationFocus(bool) override { Leave(); }
  void OnApplicationQuit() override { Leave(); }
  void Leave() { SceneManager::LoadScene(1); }
};
// Makes Leave reachable by name for SendMessage and BroadcastMessage.
ENGINE_CLASS(Leaver, Component).Method(ENGINE_METHOD(Leaver, Leave));

TEST_F(Callbacks, HostCallsBetweenFramesMayLoadAScene) {
  // Recorders stand after the Leaver on the same object, on its child and on a later root. They
  // may still be due a call when the load is asked for, so scene a has to outlive the whole round
  // of calls.
  Write("scenes/a.json", R"({"objects": [
      {"name": "P", "components": [{"type": "Leaver"}, {"type": "Recorder"}],
       "children": [{"name": "K", "components": [{"type": "Recorder"}]}]},
      {"name": "Q", "components": [{"type": "Recorder"}]}]})");
  Write("scenes/b.json", R"({"objects": [{"name": "D"}]})");
  Scenes({"a", "b"});
  std::vector<std::pair<const char*, std::function<void()>>> calls = {
      {"pause", [] { Runtime::ApplicationPause(true); }},
      {"focus", [] { Runtime::ApplicationFocus(false); }},
      {"quit", [] { Runtime::ApplicationQuit(); }},
      {"message", [] { GameObject::Find("P")->SendMessage("Leave"); }},
      {"broadcast", [] { GameObject::Find("P")->BroadcastMessage("Leave"); }},
  };
  for (auto& [what, call] : calls) {
    ASSERT_TRUE(SceneManager::LoadNow(0));
    Frames(1);
    call();
    // No frame runs in between: the load is finished by the time the host's call returns.
    EXPECT_EQ(SceneManager::activeBuildIndex(), 1) << what;
    EXPECT_NE(GameObject::Find("D"), nullptr) << what;
  }
}

TEST(MessageValues, FloatsOutOfIntRangeClampInsteadOfWrapping) {
  EXPECT_EQ(Value(1e20f).AsInt(), 2147483647);
  // Written as a subtraction because 2147483648 does not fit in an int before the minus is
  // applied.
  EXPECT_EQ(Value(-1e20f).AsInt(), -2147483647 - 1);
  EXPECT_EQ(Value(std::nanf("")).AsInt(), 0);
  // The fraction is cut towards zero, so the result is -2 and not -3.
  EXPECT_EQ(Value(-2.7f).AsInt(), -2);
}

// ------------------------------------------------------------- copies

struct Plain : Component {};  // not registered: a copy leaves it out

TEST_F(Callbacks, InstantiateOfAComponentAnswersItsOwnCopy) {
  GameObject* a = GameObject::Create("A");
  a->AddComponent<Plain>();
  a->AddComponent<Recorder>()->label = "r";
  GameObject* b = GameObject::Create("B");
  auto* gone = b->AddComponent<Recorder>();
  gone->label = "gone";
  b->AddComponent<Recorder>()->label = "kept";
  Destroy(gone);
  for (GameObject* o : {a, b}) {
    // Original and copy cannot be paired by place in the component list. On A the unregistered
    // Plain is missing from the copy, and on B a destroyed Recorder stands before the kept one.
    Recorder* original = o->GetComponent<Recorder>();
    Recorder* copy = Instantiate(original);
    ASSERT_NE(copy, nullptr) << o->name();
    EXPECT_NE(&copy->gameObject(), o);
    EXPECT_EQ(copy->label, original->label);
  }
}

// A component whose Component base is not its first base.
struct Facet {
  // The virtual destructor and the field give this base a size of its own, so the Component part
  // of a derived class does not start at the object's address.
  virtual ~Facet() = default;
  int facet = 0;
};
// Going between Component and Linked needs a pointer adjustment; treating the address as the same
// would read the Facet part as the component.
struct Linked : Facet, Component {
  Ref<Linked> partner;
};
ENGINE_CLASS(Linked, Component).Field(ENGINE_FIELD(Linked, partner));

// A registered class's fields and methods reached through a class that
// puts another base first.
struct FacetedRecorder : Facet, Recorder {};
// Names no fields of its own: label, numbers and HitBy are reached through the registration of
// Recorder.
ENGINE_CLASS(FacetedRecorder, Recorder);

TEST_F(Callbacks, BaseFieldsAndMethodsReachTheirOwnPartOfADerivedClass) {
  Write("scenes/f.json", R"({"objects": [{"name": "F",
      "components": [{"type": "FacetedRecorder", "label": "faceted", "numbers": [4]}]}]})");
  Scenes({"f"});
  ASSERT_TRUE(SceneManager::LoadNow(0));
  auto* r = GameObject::Find("F")->GetComponent<FacetedRecorder>();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->label, "faceted");
  EXPECT_EQ(r->numbers, std::vector<int>{4});
  // Must still be 0 after the fields are filled. A write that took the object's address for that
  // of its Recorder part could land here.
  EXPECT_EQ(r->facet, 0);
  r->gameObject().SendMessage("HitBy", 3);
  EXPECT_EQ(r->hits, 3);
  EXPECT_EQ(r->facet, 0);
  auto* copy = Instantiate(r);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->label, "faceted");
}

TEST_F(Callbacks, CopiedReferencesPointIntoTheCopyForEveryComponentLayout) {
  GameObject* root = GameObject::Create("Root");
  GameObject* child = GameObject::Create("Child", &root->transform());
  Linked* top = root->AddComponent<Linked>();
  Linked* below = child->AddComponent<Linked>();
  top->partner = Ref<Linked>(below);
  GameObject* copy = Instantiate(root);
  Linked* copyTop = copy->GetComponent<Linked>();
  Linked* copyBelow = copy->transform().GetChild(0)->gameObject().GetComponent<Linked>();
  ASSERT_NE(copyBelow, nullptr);
  // The reference is redirected to the matching child within the copy. Pointing at the original's
  // child would tie the two trees together.
  EXPECT_EQ(copyTop->partner.get(), copyBelow);
}

}  // namespace

namespace {
TEST(TemplateAssets, DestroyingATemplateIsRefusedAndCopiesStayWhole) {
  engine::Log::Clear();
  auto tmpl = engine::GameObject::MakeDetached("Plate");
  engine::World::Get().MarkTemplate(*tmpl);
  engine::GameObject* food = engine::GameObject::Create("Food");
  // Detach hands over Food, which Attach then places under the template. From here on it counts as
  // part of the template although it was created as an ordinary scene object.
  engine::World::Get().Attach(engine::World::Get().Detach(food), &tmpl->transform(), nullptr);
  engine::Destroy(tmpl.get());
  engine::Destroy(food);
  // Requests to destroy are carried out during a step, so the refusal is checked only after one
  // has run.
  engine::Runtime::Step(1.0 / 60);
  EXPECT_FALSE(tmpl->destroyed());
  EXPECT_FALSE(food->destroyed());
  EXPECT_TRUE(engine::Log::Contains("Destroying a template is not permitted"));
  engine::GameObject* copy = engine::Instantiate(tmpl.get());
  ASSERT_NE(copy, nullptr);
  // The copy must still contain Food, which shows that the refused request did not damage the
  // template's tree.
  EXPECT_NE(copy->transform().Find("Food"), nullptr);
  // Destroy is refused for a template, so it is let go through Discard instead.
  engine::World::Get().Discard(tmpl);
}
}  // namespace
