#pragma once
// Particles simulated on the CPU once per frame (after the components'
// Update, on scaled time), so that the renderer and tests find them with
// positions, colours and sizes. Particles leave from the object's position
// in a cone around its forward (+z) axis, fall with gravityModifier times
// the standard gravity and die at the end of their lifetime.
//
// Collisions: when collisionEnabled is set and a collision test is
// connected (the physics module connects one), each particle's step from
// its old to its new world position is tested; on a hit the hit object
// gets the message "OnParticleCollision" with this system's object, and
// this system's object gets it with the hit object. With collisionKills
// (the default) the particle dies there.
#include <functional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/gfx/Renderer.h"

namespace engine {

class GameObject;

struct Particle {
  Vector3 position;  // in the simulation space
  Vector3 velocity;
  Color color = Color::white();
  float size = 1;
  float lifetime = 1;  // total seconds
  float age = 0;       // seconds lived
  int tile = 0;        // texture-sheet tile
  float remaining() const { return lifetime - age; }
};

enum class ParticleSpace { Local = 0, World = 1 };

// What a particle moving from `from` to `to` (world points) hits first:
// the collider's object and the point; a null object for nothing.
struct ParticleHit {
  GameObject* object = nullptr;
  Vector3 point;
};
using ParticleCollisionTest = std::function<ParticleHit(Vector3 from, Vector3 to, int layerMask)>;

class ParticleSystem : public Renderer {
 public:
  static constexpr float kGravity = 9.81f;
  static constexpr int kMaxParticlesCap = 100000;

  bool playOnAwake = true;
  bool loop = true;
  float duration = 5;
  float startLifetime = 5;
  float startSpeed = 5;
  float startSize = 1;
  Color startColor = Color::white();
  float gravityModifier = 0;
  int maxParticles = 1000;
  ParticleSpace simulationSpace = ParticleSpace::Local;
  bool emissionEnabled = true;
  float emissionRate = 10;  // particles per second
  float shapeAngle = 25;  // degrees
  float shapeRadius = 0;
  bool sheetEnabled = false;
  int numTilesX = 1;
  int numTilesY = 1;
  float sheetFrame = 0;  // 0..1 over all tiles: tile t of n is t / n
  bool collisionEnabled = false;
  int collisionLayerMask = -1;
  bool collisionKills = true;

  // Starts (or resumes) emitting from the start of the duration when it
  // was stopped.
  void Play();
  // Stops emitting; the living particles run out their lifetimes unless
  // `clear` is set.
  void Stop(bool clear = false);
  void Clear() { particles_.clear(); }
  // `count` particles at once (within maxParticles), playing or not.
  void Emit(int count);
  // Emitting, or a non-looping run that has not ended yet.
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return playing_ && emitting_; }
  bool isStopped() const { return !playing_ && particles_.empty(); }
  // Seconds into the current duration.
  float time() const { return time_; }

  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  Vector3 WorldPosition(const Particle& p) const;
  // The tile new particles show, from sheetFrame (0 when the sheet is off).
  int SheetTile() const;

  // One step of `dt` seconds (the frame does this; tests may too).
  void Simulate(float dt);

  Bounds bounds() const override;

  // The collision test every system uses. It is wiring, like a frame hook:
  // it stays across process resets. Null disconnects.
  static void SetCollisionTest(ParticleCollisionTest test);
  static bool HasCollisionTest();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Spawn();
  int Cap() const;

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  float time_ = 0;
  float emitDebt_ = 0;
};

}  // namespace engine
