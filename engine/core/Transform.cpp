/*
 * Keeps an object's local position, rotation and scale, and derives world values from them through
 * the parent chain. Setters store local values and mark the subtree stale; the world matrix is
 * rebuilt only when read. World-space setters convert into the parent's space and end in the local
 * setters, so stamps and stale marks are handled there. Reparenting and sibling order work on the
 * lists held by the parent or the scene.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <string_view>

#include "engine/core/ChangeStamp.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Transform::Transform(GameObject* owner) : owner_(owner), stamp_(ChangeStamp::Next()) {}

const std::string& Transform::name() const { return owner_->name(); }

void Transform::MarkDirty() {
  if (dirty_) return;  // children of a dirty transform are dirty already
  dirty_ = true;
  for (auto& c : children_) c->transform_.MarkDirty();
}

// Setting what is there already changes nothing: animations write every
// frame, and an unchanged object keeps its stamp.
void Transform::setLocalPosition(Vector3 p) {
  if (!(p == localPosition_)) stamp_ = ChangeStamp::Next();
  localPosition_ = p;
  // Clearing the flag first gets MarkDirty past its early return, so the children are visited even
  // when this transform was already dirty.
  dirty_ = false;
  MarkDirty();
}
void Transform::setLocalRotation(Quaternion q) {
  // Normalized before the comparison, so a rescaled form of the stored rotation is not taken for a
  // change merely because of its length.
  q = q.normalized();
  if (!(q == localRotation_)) stamp_ = ChangeStamp::Next();
  localRotation_ = q;
  dirty_ = false;
  MarkDirty();
}
void Transform::setLocalScale(Vector3 s) {
  if (!(s == localScale_)) stamp_ = ChangeStamp::Next();
  localScale_ = s;
  dirty_ = false;
  MarkDirty();
}

// The newest stamp on the way to the root, so a moved ancestor shows here without writing to its
// descendants: own stamp 5 under a parent stamped 9 gives 9.
uint64_t Transform::changeStamp() const {
  uint64_t s = stamp_;
  for (GameObject* p = parent_; p; p = p->transform_.parent_) s = std::max(s, p->transform_.stamp_);
  return s;
}

const Matrix4x4& Transform::localToWorldMatrix() const {
  if (dirty_) {
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    // The parent's matrix is brought up to date first, so a clean transform has clean ancestors;
    // MarkDirty's early return relies on this.
    world_ = parent_ ? parent_->transform_.localToWorldMatrix() * local : local;
    dirty_ = false;
  }
  return world_;
}

Vector3 Transform::position() const {
  const Matrix4x4& m = localToWorldMatrix();
  return {m.at(0, 3), m.at(1, 3), m.at(2, 3)};
}

void Transform::setPosition(Vector3 p) {
  setLocalPosition(parent_ ? parent_->transform_.InverseTransformPoint(p) : p);
}

// Composed from the local rotations rather than taken from the matrix, so scale cannot distort it.
Quaternion Transform::rotation() const {
  Quaternion q = localRotation_;
  for (GameObject* p = parent_; p; p = p->transform_.parent_) q = p->transform_.localRotation_ * q;
  return q;
}

void Transform::setRotation(Quaternion q) {
  setLocalRotation(parent_ ? Quaternion::Inverse(parent_->transform_.rotation()) * q : q);
}

// A product per axis that ignores rotation between the levels, so skew from a rotated, unevenly
// scaled parent is not expressed.
Vector3 Transform::lossyScale() const {
  Vector3 s = localScale_;
  for (GameObject* p = parent_; p; p = p->transform_.parent_) s = Vector3::Scale(s, p->transform_.localScale_);
  return s;
}

void Transform::Translate(Vector3 d, bool worldSpace) {
  setPosition(position() + (worldSpace ? d : TransformDirection(d)));
}

void Transform::Rotate(Vector3 euler, bool worldSpace) {
  Quaternion r = Quaternion::Euler(euler);
  // A world turn multiplies from the left, a local one from the right.
  if (worldSpace) setRotation(r * rotation());
  else setLocalRotation(localRotation_ * r);
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
  Quaternion r = Quaternion::AngleAxis(degrees, axis);
  // Swings the offset from the point: with the point at the origin, (1,0,0) turned 180 degrees
  // about y lands at (-1,0,0).
  setPosition(point + r * (position() - point));
  setRotation(r * rotation());
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
  Vector3 d = target - position();
  // A target closer than about 0.000001 units gives no usable direction, so the rotation stays.
  if (d.sqrMagnitude() < 1e-12f) return;
  setRotation(Quaternion::LookRotation(d, worldUp));
}

Transform* Transform::parent() const { return parent_ ? &parent_->transform_ : nullptr; }

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent()) t = t->parent();
  return t;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return &children_[index]->transform_;
}

Transform* Transform::Find(const std::string& path) const {
  // Animations look their paths up every frame: no copies of the parts.
  const Transform* cur = this;
  std::string_view rest = path;
  while (!rest.empty()) {
    const size_t cut = rest.find('/');
    const std::string_view part = rest.substr(0, cut);
    rest = cut == std::string_view::npos ? std::string_view{} : rest.substr(cut + 1);
    // Empty parts are skipped, so "A//B" finds the same as "A/B"; an empty path finds nothing.
    if (part.empty()) continue;
    const Transform* next = nullptr;
    // The first live child of that name is taken, with no return to a later namesake if the rest
    // of the path fails.
    for (auto& c : cur->children_)
      if (!c->destroyed() && c->name() == part) { next = &c->transform_; break; }
    if (!next) return nullptr;
    cur = next;
  }
  return cur != this ? const_cast<Transform*>(cur) : nullptr;
}

int Transform::GetSiblingIndex() const {
  const auto& list = parent_ ? parent_->transform_.children_
                             : (owner_->scene() ? owner_->scene()->roots : children_);
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == owner_) return static_cast<int>(i);
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  auto* list = parent_ ? &parent_->transform_.children_ : (owner_->scene() ? &owner_->scene()->roots : nullptr);
  if (!list) return;
  // A template is in no list of siblings.
  auto at = std::find_if(list->begin(), list->end(), [this](auto& p) { return p.get() == owner_; });
  if (at == list->end()) return;
  int cur = static_cast<int>(at - list->begin());
  if (index < 0) index = 0;
  if (index >= static_cast<int>(list->size())) index = static_cast<int>(list->size()) - 1;
  auto held = (*list)[cur];
  list->erase(list->begin() + cur);
  // The index counts after the removal: in [A,B,C], moving A to 1 gives [B,A,C]. The clamp above
  // keeps it within the shortened list.
  list->insert(list->begin() + index, held);
}

// Relies on the clamp in SetSiblingIndex to bring the large index down to the last place.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// A transform counts as a child of itself, which also makes SetParent refuse itself as parent.
bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent())
    if (t == &other) return true;
  return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent()) return;
  if (newParent && newParent->IsChildOf(*this)) return;  // would make a loop
  // World values are read before Detach, while the old parent chain still defines them.
  Vector3 pos = position();
  Quaternion rot = rotation();
  Vector3 scale = lossyScale();
  World& w = World::Get();
  Scene* scene = owner_->scene();
  auto held = w.Detach(owner_);
  if (!held) return;
  stamp_ = ChangeStamp::Next();
  // Without a new parent the object becomes a root of its own scene, or of the default scene if it
  // had none or was in the persistent one.
  w.Attach(std::move(held), newParent, newParent ? nullptr : (scene && !scene->persistent ? scene : w.defaultScene()));
  if (worldPositionStays) {
    SetPositionAndRotation(pos, rot);
    Vector3 ps = newParent ? newParent->lossyScale() : Vector3::one();
    // World scale 6 under a parent scale of 3 becomes local 2; under 0 the 6 is kept, avoiding a
    // division by zero.
    auto div = [](float a, float b) { return b == 0 ? a : a / b; };
    setLocalScale({div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)});
  }
  w.Refresh(*owner_);
}

void Transform::DetachChildren() {
  while (!children_.empty()) children_.back()->transform_.SetParent(nullptr, true);
}

}  // namespace engine
