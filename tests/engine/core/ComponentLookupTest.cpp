/*
 * Checks component and child lookups against plain C++ casts and hand-written lists of expected
 * results. Small classes with different base layouts go through ComponentAs, GetComponent,
 * GetComponents and the InChildren variants, and Transform::Find runs over a table of paths. The
 * objects are made in code, without a scene file or a frame step, so a destroyed component must
 * vanish from the lookups before any frame has ended.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"

using namespace engine;

namespace {

struct Base : Component {};
struct Derived : Base {};
struct Other : Component {};
struct Listener {
  virtual ~Listener() = default;
  virtual int Heard() const = 0;
};
// The listener part before and after the component part, so that the cast
// moves the pointer both ways.
struct HearsFirst : Listener, Component {
  int Heard() const override { return 1; }
};
struct HearsAfter : Component, Listener {
  int Heard() const override { return 2; }
};

// T need not be a Component. For Listener the dynamic_cast is a sideways cast that succeeds only
// for the two classes having both bases, and ComponentAs must give the same null or the same
// shifted pointer.
template <class T>
void SameAsDynamicCast(const std::vector<Component*>& all) {
  for (int pass = 0; pass < 2; ++pass)  // the second pass answers from what the first kept
    for (Component* c : all) EXPECT_EQ(ComponentAs<T>(c), dynamic_cast<T*>(c)) << typeid(*c).name() << " pass " << pass;
}

TEST(ComponentLookup, CastsAnswerAsDynamicCastForEveryClass) {
  auto* o = GameObject::Create("Cat");
  std::vector<Component*> all = {o->AddComponent<Other>(), o->AddComponent<Derived>(), o->AddComponent<Base>(),
                                 o->AddComponent<HearsFirst>(), o->AddComponent<HearsAfter>()};
  SameAsDynamicCast<Base>(all);
  SameAsDynamicCast<Derived>(all);
  SameAsDynamicCast<Other>(all);
  SameAsDynamicCast<Listener>(all);
  SameAsDynamicCast<HearsAfter>(all);
  EXPECT_EQ(ComponentAs<Base>(static_cast<Component*>(nullptr)), nullptr);

  // Derived classes count, in the order they were added, destroyed ones not.
  EXPECT_EQ(o->GetComponent<Base>(), all[1]);
  EXPECT_EQ(o->GetComponents<Base>(), (std::vector<Base*>{static_cast<Base*>(all[1]), static_cast<Base*>(all[2])}));
  std::vector<int> heard;
  for (Listener* l : o->GetComponents<Listener>()) heard.push_back(l->Heard());
  EXPECT_EQ(heard, (std::vector<int>{1, 2}));
  Destroy(all[1]);
  EXPECT_EQ(o->GetComponent<Base>(), all[2]);
  EXPECT_EQ(o->GetComponent<Derived>(), nullptr);
  Destroy(*o);
}

TEST(ComponentLookup, ChildrenAreSearchedDepthFirstInOrderAndInactiveOnesWhenAsked) {
  auto* root = GameObject::Create("Room");
  auto* a = GameObject::Create("A", &root->transform());
  auto* a1 = GameObject::Create("A1", &a->transform());
  auto* b = GameObject::Create("B", &root->transform());
  auto* off = GameObject::Create("Off", &root->transform());
  // Components are added in the order B, A1, Room, Off, unlike the tree order, so the expected
  // lists below can only come from walking the tree.
  Base* inB = b->AddComponent<Base>();
  Base* inA1 = a1->AddComponent<Derived>();
  Base* inRoot = root->AddComponent<Base>();
  Base* inOff = off->AddComponent<Base>();
  off->SetActive(false);
  Base* gone = a->AddComponent<Base>();
  // The component on A itself is gone, so the single lookup from A has to go on down to A1.
  Destroy(gone);

  EXPECT_EQ(root->GetComponentsInChildren<Base>(), (std::vector<Base*>{inRoot, inA1, inB}));
  EXPECT_EQ(root->GetComponentsInChildren<Base>(true), (std::vector<Base*>{inRoot, inA1, inB, inOff}));
  EXPECT_EQ(a->GetComponentInChildren<Base>(), inA1);
  EXPECT_EQ(off->GetComponentInChildren<Base>(), nullptr);
  EXPECT_EQ(off->GetComponentInChildren<Base>(true), inOff);
  EXPECT_EQ(root->GetComponentInChildren<Other>(true), nullptr);
  Destroy(*root);
}

TEST(ComponentLookup, PathsFindDescendantsPartByPart) {
  auto* root = GameObject::Create("Cat");
  auto* head = GameObject::Create("Head", &root->transform());
  auto* ear = GameObject::Create("Ear", &head->transform());
  // Empty parts between slashes are skipped, so "Head//Ear" reads as "Head/Ear", while a path with
  // no parts at all finds nothing. Each part names a direct child of the one before: "Ear" alone
  // is a grandchild and is not found.
  struct Case {
    const char* path;
    Transform* found;
  } cases[] = {{"Head", &head->transform()}, {"Head/Ear", &ear->transform()}, {"Head//Ear", &ear->transform()},
               {"/Head/", &head->transform()}, {"", nullptr}, {"/", nullptr}, {"Ear", nullptr},
               {"Head/Tail", nullptr}};
  for (const auto& c : cases) EXPECT_EQ(root->transform().Find(c.path), c.found) << '"' << c.path << '"';
  Destroy(*root);
}

}  // namespace
