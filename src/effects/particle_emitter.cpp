#include "effects/particle_emitter.h"

#include "effects/particle_slots.h"
#include "platform/random.h"

bool ParticleEmitter::InitializeBurst(gpu::Device* device, std::string_view texturePath,
                                      const glm::vec3& emitterPosition, const glm::vec3& particleColor,
                                      bool smallBurstOption, bool flashOption, bool fadeToGreyOption) {
  smallBurst = smallBurstOption;
  flash = flashOption;
  fadeToGrey = fadeToGreyOption;
  looping = false;
  particleSize = 0.2f;
  burstSize = static_cast<float>(BurstCapacity(smallBurst, flash) - 1);
  emitTimer = 2.0f;
  capacity = BurstCapacity(smallBurst, flash);
  return Initialize(device, texturePath, emitterPosition, particleColor);
}

// A burst emits once, so it never holds more than its batch: a flash's 30
// particles need no room for a smoke's 500.
int ParticleEmitter::BurstCapacity(bool smallBurst, bool flash) { return (smallBurst ? 25 : flash ? 30 : 500) + 1; }

bool ParticleEmitter::InitializeStatus(gpu::Device* device, std::string_view texturePath,
                                       const glm::vec3& emitterPosition, const glm::vec3& particleColor,
                                       bool loopingOption) {
  looping = loopingOption;
  smallBurst = flash = fadeToGrey = false;
  particleSize = 0.3f;
  burstSize = 1.0f;
  emitTimer = 1.0f;
  capacity = kStatusCapacity;
  return Initialize(device, texturePath, emitterPosition, particleColor);
}

bool ParticleEmitter::Initialize(gpu::Device* device, std::string_view texturePath,
                                 const glm::vec3& emitterPosition, const glm::vec3& particleColor) {
  finished = false;
  position = emitterPosition;
  color = particleColor;
  particles.assign(static_cast<std::size_t>(capacity), Particle{});
  particleCount = 0;
  return batch.Initialize(device, texturePath, capacity);
}

void ParticleEmitter::Shutdown() {
  batch.Shutdown();
  particles = {};
  particleCount = 0;
}

// The batch starts around a point scaled down from the emitter's position
// (the drawing adds the position again). Scattered particles get a random
// velocity of up to 0.5 per axis, six draws each, x before y before z.
void ParticleEmitter::EmitBatch(float horizontalScale, float life, bool scattered) {
  const glm::vec3 start(position.x * horizontalScale, position.y * 0.1f, position.z * horizontalScale);
  for (int emitted = 0; emitted < static_cast<int>(burstSize); ++emitted) {
    Particle particle;
    particle.position = start;
    particle.color = color;
    if (scattered) particle.velocity = platform::RandomSpreadVector(platform::PictureRand) * 0.5f;
    particle.alive = true;
    particle.size = particleSize;
    particle.life = life;
    InsertByDepth(particles, particleCount, particle);
  }
}

bool ParticleEmitter::UploadVertices(gpu::DeviceContext* context) {
  return batch.Rebuild(context, particles, particleCount, [](const Particle& particle) { return particle.size; });
}
