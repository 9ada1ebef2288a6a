// A small CPU particle effect, drawn by the renderer with the particle
// program at world = translation to GetPosition(). Two modes, chosen by the
// initialisation:
//  - a burst emits one batch on its second step, lets it fly apart in
//    straight lines and is finished after its 102nd step (smoke, muzzle
//    flashes, the freeze-barrel burst, pickup bursts);
//  - a status emitter shows one square sprite that grows and, when looping,
//    restarts in place; a non-looping one is finished on its 13th step.
//
// Steps count frames: lives are steps, velocities world units per step, and
// random draws come from std::rand in a fixed order (a seeded game
// replays). Each step rebuilds and uploads the vertices; nothing is
// allocated after initialisation, and initialising an emitter again in the
// mode it had keeps its records and buffers (EmitterList reuses finished
// ones). The owner calls the step of its mode once per drawn frame, and
// Shutdown before deleting the emitter; the texture pointer stays valid
// until then.
#pragma once

#include <string_view>
#include <vector>

#include "effects/particle_batch.h"
#include "effects/particle_records.h"
#include "platform/gpu.h"

class ParticleEmitter {
 public:
  // A burst of 500 particles, 25 with smallBurst, else 30 with flash (short
  // lived, larger); fadeToGrey turns a red smoke grey as it spreads.
  bool InitializeBurst(gpu::Device* device, std::string_view texturePath, const glm::vec3& emitterPosition,
                       const glm::vec3& particleColor, bool smallBurst, bool flash, bool fadeToGrey);
  bool InitializeStatus(gpu::Device* device, std::string_view texturePath, const glm::vec3& emitterPosition,
                        const glm::vec3& particleColor, bool looping);

  // One step of the matching mode; false only when the vertices cannot be
  // uploaded (the previous ones are drawn again).
  bool StepBurst(gpu::DeviceContext* context);
  bool StepStatus(gpu::DeviceContext* context);

  void Bind(gpu::DeviceContext* context) const { batch.Bind(context); }
  // The squares of the next steps face along this horizontal right.
  void FaceAlong(const glm::vec3& right) { batch.FaceAlong(right); }
  glm::vec3 GetPosition() const { return position; }
  gpu::ShaderResourceView* GetTexture() const { return batch.GetTexture(); }
  // The indices of the live particles' squares, as the last step uploaded them.
  int GetIndexCount() const { return batch.GetIndexCount(); }
  bool IsFinished() const { return finished; }
  // The particle slots the emitter holds: a burst's batch and one more (501
  // for a default burst, 26 small, 31 flash), or a status emitter's 2.
  int Capacity() const { return capacity; }
  static int BurstCapacity(bool smallBurst, bool flash);
  static constexpr int kStatusCapacity = 2;
  void Shutdown();

  // What the last step left: live particles packed at the front.
  int GetParticleCount() const { return particleCount; }
  const std::vector<Particle>& GetParticles() const { return particles; }
  const std::vector<ParticleVertex>& GetVertices() const { return batch.GetVertices(); }

  // Owners move a status emitter by writing it (an enemy's snow follows it).
  glm::vec3 position{0.0f};

 private:
  bool Initialize(gpu::Device* device, std::string_view texturePath, const glm::vec3& emitterPosition,
                  const glm::vec3& particleColor);
  void EmitBatch(float horizontalScale, float life, bool scattered);
  bool UploadVertices(gpu::DeviceContext* context);

  glm::vec3 color{0.0f};
  float particleSize = 0.0f;
  float burstSize = 0.0f;
  float emitTimer = 0.0f;
  int capacity = 0;
  int particleCount = 0;
  std::vector<Particle> particles;
  ParticleBatch batch;
  bool finished = false;
  bool smallBurst = false;
  bool looping = false;
  bool flash = false;
  bool fadeToGrey = false;
};
