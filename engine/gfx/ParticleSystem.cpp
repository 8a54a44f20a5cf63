/*
 * Steps the enabled particle systems once per frame from a hook in the Animate phase. OnEnable and
 * OnDisable keep a shared list of live systems, which the hook walks with the frame's scaled time.
 * Simulate first ages and moves the particles already out, then emits new ones through Emit and
 * Spawn, and sends collision messages last. One collision test, set from outside, serves all
 * systems.
 */
#include "engine/gfx/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/base/ProcessState.h"
#include "engine/base/Random.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {
// Plain pointers that own nothing; OnDisable and OnDestroy must remove a system before it goes
// away, or the frame hook would step a dead one.
std::vector<ParticleSystem*>& Live() {
  static std::vector<ParticleSystem*> v;
  return v;
}
ParticleCollisionTest& CollisionTest() {
  static ParticleCollisionTest t;
  return t;
}
const bool kReset = ProcessState::Register([] { Live().clear(); });

const int kHook = Runtime::AddHook(FramePhase::Animate, [](double) {
  float dt = Time::deltaTime();
  // A copy, because a step sends messages whose receivers may enable or disable systems and so
  // change the list during the walk.
  auto systems = Live();
  for (ParticleSystem* s : systems) {
    // A step may switch other systems off; skip those.
    if (std::find(Live().begin(), Live().end(), s) == Live().end()) continue;
    s->Simulate(dt);
  }
});

bool Finite(float v) { return std::isfinite(v); }
}  // namespace

int ParticleSystem::Cap() const { return std::clamp(maxParticles, 0, kMaxParticlesCap); }

void ParticleSystem::Play() {
  // A call while already playing keeps the clock and the fraction of a particle still owed.
  if (!playing_) {
    time_ = 0;
    emitDebt_ = 0;
  }
  playing_ = true;
  emitting_ = true;
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  emitting_ = false;
  if (clear) Clear();
}

void ParticleSystem::Emit(int count) {
  // Particles beyond the cap are dropped, not queued: with 998 alive and a cap of 1000, Emit(5)
  // makes two.
  for (int i = 0; i < count && particleCount() < Cap(); ++i) Spawn();
}

int ParticleSystem::SheetTile() const {
  if (!sheetEnabled) return 0;
  int total = std::max(1, numTilesX) * std::max(1, numTilesY);
  float f = Finite(sheetFrame) ? sheetFrame : 0;
  // The small addition keeps t / n from rounding down to the tile before. With 16 tiles, 5/16
  // gives 5.0001 and so tile 5; a frame of 1 gives 16 and is held to 15.
  return std::clamp(static_cast<int>(std::floor(f * total + 1e-4f)), 0, total - 1);
}

void ParticleSystem::Spawn() {
  Particle p;
  // The square root spreads directions over the cone instead of crowding its axis: a random 0.25
  // gives half the angle, 12.5 of 25 degrees, so a quarter of the particles fall in the inner
  // half.
  float angle = Clamp(shapeAngle, 0, 90) * kDeg2Rad * std::sqrt(Random::Value());
  float around = Random::Range(0.0f, 2 * kPi);
  Vector3 dir{std::sin(angle) * std::cos(around), std::sin(angle) * std::sin(around), std::cos(angle)};
  Vector2 disc = Random::InsideUnitCircle() * std::max(0.0f, shapeRadius);
  Vector3 offset{disc.x, disc.y, 0};
  // A world particle takes the transform once, at birth, and no longer follows the object; a local
  // one is carried along, as WorldPosition applies the current transform.
  if (simulationSpace == ParticleSpace::World) {
    p.position = transform().TransformPoint(offset);
    p.velocity = transform().rotation() * dir * startSpeed;
  } else {
    p.position = offset;
    p.velocity = dir * startSpeed;
  }
  p.color = startColor;
  p.size = startSize;
  p.lifetime = std::max(0.0f, startLifetime);
  p.tile = SheetTile();
  particles_.push_back(p);
}

Vector3 ParticleSystem::WorldPosition(const Particle& p) const {
  return simulationSpace == ParticleSpace::World ? p.position : transform().TransformPoint(p.position);
}

void ParticleSystem::Simulate(float dt) {
  // Written as !(dt > 0) so that NaN is refused along with zero and negative steps.
  if (!(dt > 0) || !Finite(dt)) return;
  // Motion, ageing and collisions of the particles already out.
  Vector3 g = Vector3::down() * (kGravity * (Finite(gravityModifier) ? gravityModifier : 0));
  // Gravity points down in the world, so it is turned into the object's axes for local particles.
  if (simulationSpace == ParticleSpace::Local) g = Quaternion::Inverse(transform().rotation()) * g;
  const bool testHits = collisionEnabled && CollisionTest();
  std::vector<Ref<GameObject>> hits;
  // Returning true removes the particle. Hits are only collected here, one for each particle that
  // hits, because a receiver that changed particles_ would break this walk.
  std::erase_if(particles_, [&](Particle& p) {
    p.age += dt;
    if (p.age >= p.lifetime) return true;
    Vector3 from = testHits ? WorldPosition(p) : Vector3{};
    // Velocity changes before position: from rest, a 0.1 s step at full gravity gives speed 0.981
    // and a move of 0.0981.
    p.velocity += g * dt;
    p.position += p.velocity * dt;
    if (!testHits) return false;
    ParticleHit hit = CollisionTest()(from, WorldPosition(p), collisionLayerMask);
    if (!hit.object) return false;
    hits.emplace_back(hit.object);
    return collisionKills;
  });

  // Then this step's new particles, at the emitter.
  if (playing_ && emitting_) {
    time_ += dt;
    float emitTime = dt;
    if (!loop && time_ >= duration) {
      // Only the part of the step inside the duration emits: with duration 5, a step of 0.3 from
      // 4.9 reaches 5.2 and emits for 0.1.
      emitTime = std::max(0.0f, dt - (time_ - duration));
      emitting_ = false;
    } else if (loop && duration > 0) {
      time_ = std::fmod(time_, duration);
    }
    if (emissionEnabled && Finite(emissionRate) && emissionRate > 0) {
      // A hair over a whole particle counts as one, so that ten steps of
      // a tenth of a second at 10 per second give ten.
      emitDebt_ += emissionRate * emitTime + 1e-4f;
      int n = static_cast<int>(std::min(emitDebt_, float(kMaxParticlesCap)));
      // Takes the added hair back, so that it does not build up over many steps. At 10 per second,
      // a step of 0.25 s gives 2.5001: two particles leave and 0.5 is still owed.
      emitDebt_ -= n + 1e-4f;
      Emit(n);
      // Without this, debt would pile up while the system is full and burst out once places come
      // free.
      if (particleCount() >= Cap()) emitDebt_ = 0;
    }
  }
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;

  // Messages last: a receiver may clear or stop this system.
  Ref<GameObject> self(&gameObject());
  // Only the locals hits and self are used from here on, as a receiver may destroy this system;
  // the refs are asked again before each message.
  for (auto& h : hits) {
    GameObject* o = h.get();
    if (o && !o->destroyed()) o->SendMessage("OnParticleCollision", Value(self.get()), false);
    if (self && !self->destroyed()) self->SendMessage("OnParticleCollision", Value(o), false);
  }
}

Bounds ParticleSystem::bounds() const {
  if (particles_.empty()) return Renderer::bounds();
  // Starts at a particle rather than the origin, which may lie far outside. The largest half size
  // then pads all sides: sizes 1 and 3 pad by 1.5.
  Bounds b(WorldPosition(particles_[0]), Vector3{});
  float half = 0;
  for (auto& p : particles_) {
    b.Encapsulate(WorldPosition(p));
    half = std::max(half, p.size * 0.5f);
  }
  b.extents += Vector3(half, half, half);
  return b;
}

void ParticleSystem::SetCollisionTest(ParticleCollisionTest test) { CollisionTest() = std::move(test); }
bool ParticleSystem::HasCollisionTest() { return static_cast<bool>(CollisionTest()); }

void ParticleSystem::OnEnable() {
  // A second entry in the list would step the system twice per frame.
  if (std::find(Live().begin(), Live().end(), this) == Live().end()) Live().push_back(this);
  if (playOnAwake && !playing_) Play();
}

void ParticleSystem::OnDisable() { std::erase(Live(), this); }
void ParticleSystem::OnDestroy() { std::erase(Live(), this); }

ENGINE_CLASS(ParticleSystem, Renderer)
    .Field(ENGINE_FIELD(ParticleSystem, playOnAwake))
    .Field(ENGINE_FIELD(ParticleSystem, loop))
    .Field(ENGINE_FIELD(ParticleSystem, duration))
    .Field(ENGINE_FIELD(ParticleSystem, startLifetime))
    .Field(ENGINE_FIELD(ParticleSystem, startSpeed))
    .Field(ENGINE_FIELD(ParticleSystem, startSize))
    .Field(ENGINE_FIELD(ParticleSystem, startColor))
    .Field(ENGINE_FIELD(ParticleSystem, gravityModifier))
    .Field(ENGINE_FIELD(ParticleSystem, maxParticles))
    .Field(ENGINE_FIELD(ParticleSystem, simulationSpace))
    .Field(ENGINE_FIELD(ParticleSystem, emissionEnabled))
    .Field(ENGINE_FIELD(ParticleSystem, emissionRate))
    .Field(ENGINE_FIELD(ParticleSystem, shapeAngle))
    .Field(ENGINE_FIELD(ParticleSystem, shapeRadius))
    .Field(ENGINE_FIELD(ParticleSystem, sheetEnabled))
    .Field(ENGINE_FIELD(ParticleSystem, numTilesX))
    .Field(ENGINE_FIELD(ParticleSystem, numTilesY))
    .Field(ENGINE_FIELD(ParticleSystem, sheetFrame))
    .Field(ENGINE_FIELD(ParticleSystem, collisionEnabled))
    .Field(ENGINE_FIELD(ParticleSystem, collisionLayerMask))
    .Field(ENGINE_FIELD(ParticleSystem, collisionKills))
    .Method(ENGINE_METHOD(ParticleSystem, Play))
    .Method(ENGINE_METHOD(ParticleSystem, Stop))
    .Method(ENGINE_METHOD(ParticleSystem, Clear));

}  // namespace engine
