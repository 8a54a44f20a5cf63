/*
 * Answers point and ray queries over the live 2D colliders and runs the physics step. Queries
 * build world shapes on the spot, so they see transforms changed since the last step. The step
 * moves the bodies first, then takes one snapshot of the shapes, tests them pair by pair and
 * compares the overlapping pairs with those of the step before. Listeners hear of the new pairs
 * last, once the scan is over.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "engine/base/ProcessState.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

Vector2 Physics2D::gravity{0, -9.81f};

ENGINE_STATICS(Physics2D).Static("gravity", &Physics2D::gravity);

namespace {
struct State {
  std::set<std::pair<long, long>> contacts;  // collider ids, smaller first
};
State& S() {
  static State s;
  return s;
}
// Contacts must go with a reset: a leftover pair whose ids came up again would pass for an old
// contact and its enter call would be lost.
const bool kReg = ProcessState::Register([] {
  S() = State{};
  Physics2D::gravity = {0, -9.81f};
});
const int kHook = Runtime::AddHook(FramePhase::Physics, [](double dt) { Physics2D::Step(static_cast<float>(dt)); });

template <class T, class F>
void ForEachLive(F&& f) {
  World::Get().ForEachLive([&](Component& c) {
    if (auto* t = ComponentAs<T>(&c)) f(*t);
  });
}

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

float Depth(const Collider2D& c) { return c.transform().position().z; }

void Tell(Collider2D& receiver, Collider2D& other) {
  // Checked for each call, since a listener told earlier in the same step may have destroyed
  // either collider.
  if (receiver.destroyed() || other.destroyed()) return;
  auto comps = receiver.gameObject().components();  // a listener may add more
  for (auto& c : comps) {
    if (c->destroyed()) continue;
    if (auto* l = ComponentAs<TriggerListener2D>(c.get())) l->OnTriggerEnter2D(&other);
  }
}
}  // namespace

GameObject* RaycastHit2D::gameObject() const { return collider ? &collider->gameObject() : nullptr; }
Transform* RaycastHit2D::transform() const { return collider ? &collider->transform() : nullptr; }

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
  std::vector<Collider2D*> out;
  if (!Finite(point)) return out;
  ForEachLive<Collider2D>([&](Collider2D& c) {
    if (LayerMask::Contains(layerMask, c.gameObject().layer()) && c.OverlapPoint(point)) out.push_back(&c);
  });
  // Colliders at equal z keep the order in which the world lists them.
  std::stable_sort(out.begin(), out.end(), [](Collider2D* a, Collider2D* b) { return Depth(*a) < Depth(*b); });
  return out;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
  auto all = OverlapPointAll(point, layerMask);
  return all.empty() ? nullptr : all.front();
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
  RaycastHit2D best;
  // Written as a negation so that a NaN distance is turned away along with negative ones.
  if (!Finite(origin) || !(distance >= 0)) return best;
  Vector2 d = direction.normalized();
  bool pointOnly = d.sqrMagnitude() == 0 || distance == 0;
  float bestDepth = 0;
  ForEachLive<Collider2D>([&](Collider2D& c) {
    if (!LayerMask::Contains(layerMask, c.gameObject().layer())) return;
    Shape2D s = c.worldShape();
    RaycastHit2D h;
    // This must come before RayEntry, which expects an origin outside: from within, a box would
    // report the far side and a circle a miss.
    if (s.Contains(origin)) {
      h.distance = 0;
      h.point = origin;
      // No outline is crossed here, so the normal just faces back along the ray.
      h.normal = -d;
    } else {
      if (pointOnly) return;
      Vector2 n;
      float t = s.RayEntry(origin, d, n);
      if (t < 0 || t > distance) return;
      h.distance = t;
      h.point = origin + d * t;
      h.normal = n;
    }
    h.collider = &c;
    float z = Depth(c);
    // Equal distances fall to the lower z, which matters when several colliders hold the origin
    // and all report 0.
    if (!best || h.distance < best.distance || (h.distance == best.distance && z < bestDepth)) {
      best = h;
      bestDepth = z;
    }
  });
  return best;
}

void Physics2D::Step(float dt) {
  Vector2 g = Finite(gravity) ? gravity : Vector2{};
  ForEachLive<Rigidbody2D>([&](Rigidbody2D& b) {
    if (b.simulated) b.Step(dt, g);
  });

  struct Entry {
    Collider2D* collider;
    Shape2D shape;
    Rigidbody2D* body;
  };
  // Each shape is built once here rather than once per pair; the loop below makes n(n-1)/2 pairs,
  // so 100 colliders mean 4950.
  std::vector<Entry> live;
  ForEachLive<Collider2D>([&](Collider2D& c) {
    Rigidbody2D* b = c.attachedRigidbody();
    if (b && !b->simulated) return;  // a body switched off takes its colliders out
    live.push_back({&c, c.worldShape(), b});
  });

  std::set<std::pair<long, long>> now;
  std::vector<std::pair<Collider2D*, Collider2D*>> entered;
  for (size_t i = 0; i < live.size(); ++i)
    for (size_t j = i + 1; j < live.size(); ++j) {
      const Entry &a = live[i], &b = live[j];
      if (!a.collider->isTrigger && !b.collider->isTrigger) continue;
      if (!a.body && !b.body) continue;
      // Two missing bodies were ruled out just above, so equal pointers here mean one real body.
      if (a.body == b.body) continue;  // parts of one body
      if (!a.shape.Overlaps(b.shape)) continue;
      long ia = a.collider->instanceId(), ib = b.collider->instanceId();
      // Sorting the ids makes the key independent of list order: 7 and 3 give (3, 7) either way
      // round.
      std::pair<long, long> key = std::minmax(ia, ib);
      now.insert(key);
      if (!S().contacts.count(key)) entered.push_back({a.collider, b.collider});
    }
  // Replacing the set, rather than adding to it, forgets pairs that have parted, so they count as
  // new when they meet again.
  S().contacts = std::move(now);
  for (auto& [a, b] : entered) {
    Tell(*a, *b);
    Tell(*b, *a);
  }
}

}  // namespace engine
