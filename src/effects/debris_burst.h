// DebrisBurst: the pieces of a blown-off robot head. Ten copies of one mesh
// wait hidden at the kill position; on the burst's second step nine of them
// are thrown in random directions, fly in straight lines (no gravity, no
// collisions, never registered with a PhysicsWorld) and vanish after 30
// steps. The renderer draws a burst's live pieces and then steps it once per
// frame, so every count here is in frames: velocities are world units per
// step, lifetimes and the timer count steps. A burst reports finished on its
// 102nd step and its owner then destroys it.
//
// Random directions come from platform::Rand, six draws per piece in a fixed
// order, so a seeded game throws every burst the same way again.
//
// Ownership: the burst owns its pieces (bare GameObjects); Release (also run
// by the destructor) releases and deletes them, after which the burst draws
// nothing and stepping it only moves the timer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gfx/shader_constants.h"
#include "gfx/shader_program_lit.h"
#include "platform/gpu.h"
#include "world/game_object.h"

class DebrisBurst {
 public:
  // Creates the pieces with empty models; Initialize loads them.
  DebrisBurst();
  ~DebrisBurst();
  DebrisBurst(const DebrisBurst&) = delete;
  DebrisBurst& operator=(const DebrisBurst&) = delete;

  // Loads the mesh into every piece and keeps `position` as the spawn point.
  // The direction callers pass (the head's travel) is not used: the spread is
  // random. False at the first piece whose mesh does not load; the pieces
  // stay, and those without a mesh draw nothing.
  bool Initialize(gpu::Device* device, const std::string& meshPath, const glm::vec3& position,
                  const glm::vec3& direction);
  // One frame: expired pieces are removed, the timer runs (the single
  // emission happens when it reaches 0), live pieces move by their velocity
  // and age by one; then every piece's Update(dt) runs.
  void Step(float dt);
  // Each live piece at its position with the static lit program. The point
  // lights reach the program swapped: their colours in the position places
  // and their positions in the colour places of `sceneLighting`, which keeps
  // the scene's point lights off the debris.
  void Draw(gpu::DeviceContext* context, StaticProgram& program, const glm::mat4& view, const glm::mat4& projection,
            const LightingBuffer& sceneLighting) const;
  bool IsFinished() const { return finished; }
  // Releases and deletes every piece and empties the slot arrays; safe twice.
  void Release();

  float emitCount = 9.0f;  // pieces thrown by the emission, at most the free slots
  float timer = 2.0f;      // steps; the emission happens when it reaches 0
  glm::vec3 spawnPosition{0.0f};
  const int32_t capacity = 10;
  int32_t liveCount = 0;
  std::vector<GameObject*> pieces;  // owned, one per slot; position and velocity live in the bodies
  std::vector<bool> liveBits;       // set while the slot's piece is live
  std::vector<float> lifetimes;     // steps left for each slot's piece
  bool finished = false;            // the timer has reached -100

 private:
  int32_t Slots() const { return static_cast<int32_t>(pieces.size()); }
  void RemoveExpired();
  void Emit();
  void Throw();
  void Move();
  // Copies a slot's piece state (position, velocity, live bit, lifetime).
  void CopySlot(int32_t from, int32_t to);
};

// The game's debris list: owning pointers, destroyed on removal.
using DebrisList = std::vector<DebrisBurst*>;
// Destroys the finished bursts and erases their entries; the rest keep
// their order.
void RemoveFinishedBursts(DebrisList& debris);
// Destroys every burst and empties the list (the world's tear-down).
void DestroyBursts(DebrisList& debris);
