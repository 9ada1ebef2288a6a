/*
 * Moves emitters between two owners: the raw pointers in live, and stacks of unique_ptr in spares,
 * keyed by slot capacity. Take pops a spare or makes a new emitter and appends it to live, then
 * the Add functions initialise it. DropFinished and Clear send emitters back through Retire.
 * Between calls an emitter sits on one side only, so the destructor deletes just the live ones and
 * the map frees the rest.
 */
#include "effects/emitter_list.h"

#include <algorithm>

EmitterList::~EmitterList() {
  for (ParticleEmitter* emitter : live) {
    emitter->Shutdown();
    delete emitter;
  }
}

ParticleEmitter& EmitterList::AddBurst(gpu::Device* device, std::string_view texturePath, const glm::vec3& at,
                                       const glm::vec3& color, bool smallBurst, bool flash, bool fadeToGrey) {
  ParticleEmitter& emitter = Take(ParticleEmitter::BurstCapacity(smallBurst, flash));
  emitter.InitializeBurst(device, texturePath, at, color, smallBurst, flash, fadeToGrey);
  return emitter;
}

ParticleEmitter& EmitterList::AddStatus(gpu::Device* device, std::string_view texturePath, const glm::vec3& at,
                                        const glm::vec3& color, bool looping) {
  ParticleEmitter& emitter = Take(ParticleEmitter::kStatusCapacity);
  emitter.InitializeStatus(device, texturePath, at, color, looping);
  return emitter;
}

void EmitterList::PrepareBursts(gpu::Device* device, std::string_view texturePath, bool flash, std::size_t count) {
  Spares& kind = spares[ParticleEmitter::BurstCapacity(false, flash)];
  while (kind.size() < count) {
    auto spare = std::make_unique<ParticleEmitter>();
    // A spare that fails to initialise is freed here and ends the loop, which would otherwise
    // never reach count.
    if (!spare->InitializeBurst(device, texturePath, glm::vec3(0.0f), glm::vec3(0.0f), false, flash, false)) return;
    kind.push_back(std::move(spare));
  }
}

std::size_t EmitterList::SpareCount() const {
  std::size_t count = 0;
  for (const auto& [capacity, kind] : spares) count += kind.size();
  return count;
}

ParticleEmitter& EmitterList::Take(int capacity) {
  Spares& kind = spares[capacity];
  std::unique_ptr<ParticleEmitter> emitter;
  if (kind.empty()) {
    emitter = std::make_unique<ParticleEmitter>();
  } else {
    emitter = std::move(kind.back());
    kind.pop_back();
  }
  live.push_back(emitter.release());
  return *live.back();
}

void EmitterList::Retire(ParticleEmitter* emitter) {
  // Capacity() still holds what the last initialisation set, such as 26 for a small burst, the
  // same key Take was given.
  spares[emitter->Capacity()].emplace_back(emitter);
}

void EmitterList::DropFinished() {
  // The predicate runs once per emitter, so none is retired twice.
  std::erase_if(live, [this](ParticleEmitter* emitter) {
    if (!emitter->IsFinished()) return false;
    Retire(emitter);
    return true;
  });
}

void EmitterList::Clear() {
  for (ParticleEmitter* emitter : live) Retire(emitter);
  live.clear();
}
