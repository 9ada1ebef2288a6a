// The per-frame steps of the two emitter modes.
#include "effects/particle_emitter.h"
#include "effects/particle_slots.h"

namespace {

constexpr float kBurstLife = 30.0f;
constexpr float kFlashLife = 5.0f;
constexpr float kBurstFinishedAt = -100.0f;  // timer value after step 102
constexpr float kStatusLife = 20.0f;
constexpr float kStatusFinishedAt = -12.0f;  // timer value after step 13
constexpr float kStatusGrowth = 0.05f;
constexpr float kGreyStep = 0.019f;

// Red falls and green and blue rise by one step each until they pass 0.5:
// the red smoke of explosions turns grey.
void FadeTowardGrey(glm::vec3& color) {
  if (color.r > 0.5f) color.r -= kGreyStep;
  if (color.g < 0.5f) color.g += kGreyStep;
  if (color.b < 0.5f) color.b += kGreyStep;
}

}  // namespace

bool ParticleEmitter::StepBurst(gpu::DeviceContext* context) {
  RemoveExpired(particles, particleCount);
  emitTimer -= 1.0f;
  if (emitTimer <= kBurstFinishedAt) finished = true;
  if (emitTimer == 0.0f && burstSize > 0.0f) EmitBatch(0.03f, flash ? kFlashLife : kBurstLife, true);

  const float shrink = flash ? 0.09f : 0.009f;  // the size follows the life left
  for (int i = 0; i < particleCount; ++i) {
    Particle& particle = particles[static_cast<std::size_t>(i)];
    particle.position += particle.velocity;
    particle.size = particle.life * shrink;
    if (fadeToGrey) FadeTowardGrey(particle.color);
    particle.life -= 1.0f;
  }
  return UploadVertices(context);
}

bool ParticleEmitter::StepStatus(gpu::DeviceContext* context) {
  RemoveExpired(particles, particleCount);
  emitTimer -= 1.0f;
  if (!looping && emitTimer <= kStatusFinishedAt) finished = true;
  if (emitTimer == 0.0f) EmitBatch(0.007f, kStatusLife, false);

  for (int i = 0; i < particleCount; ++i) {
    Particle& particle = particles[static_cast<std::size_t>(i)];
    particle.position += particle.velocity;
    particle.size += kStatusGrowth;
    particle.life -= 1.0f;
    if (looping && particle.life <= 1.0f) {  // the sprite restarts in place
      particle.size = particleSize;
      particle.life = kStatusLife;
    }
  }
  return UploadVertices(context);
}
