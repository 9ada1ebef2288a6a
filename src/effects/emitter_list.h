// A list of short-lived particle emitters (the game's smoke and flash bursts,
// the hit sparks) that owns them and keeps the finished ones for reuse: a
// new emitter takes the records, vertices and GPU buffers of a spare of its
// capacity instead of allocating its own, so a stream of shots allocates nothing once the
// list has held its busiest moment's worth.
//
// Emitters are listed in the order they were added; pointers stay valid
// until DropFinished or Clear hands them back. Spares are released with the
// list. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "effects/particle_emitter.h"

class EmitterList {
 public:
  EmitterList() = default;
  EmitterList(const EmitterList&) = delete;
  EmitterList& operator=(const EmitterList&) = delete;
  ~EmitterList();

  // A burst or a status emitter initialised as ParticleEmitter's Initialize*
  // does, appended to the list. It is listed even when its texture or
  // buffers could not be made (it then simulates and draws nothing).
  ParticleEmitter& AddBurst(gpu::Device* device, std::string_view texturePath, const glm::vec3& at,
                            const glm::vec3& color, bool smallBurst, bool flash, bool fadeToGrey);
  ParticleEmitter& AddStatus(gpu::Device* device, std::string_view texturePath, const glm::vec3& at,
                             const glm::vec3& color, bool looping);

  // Makes spare bursts of one kind (default or flash, with the texture at
  // texturePath) until there are at least `count` of it, so that the first
  // busy moment of a game reuses them instead of creating buffers in the
  // frame it happens in.
  void PrepareBursts(gpu::Device* device, std::string_view texturePath, bool flash, std::size_t count);

  // Finished emitters leave the list and become spares; the rest keep their order.
  void DropFinished();
  // Every emitter leaves the list and becomes a spare.
  void Clear();

  const std::vector<ParticleEmitter*>& Live() const { return live; }
  auto begin() const { return live.begin(); }
  auto end() const { return live.end(); }
  std::size_t size() const { return live.size(); }
  bool empty() const { return live.empty(); }
  ParticleEmitter* operator[](std::size_t i) const { return live[i]; }
  // How many emitters wait for reuse, bursts and status ones together.
  std::size_t SpareCount() const;

 private:
  using Spares = std::vector<std::unique_ptr<ParticleEmitter>>;
  ParticleEmitter& Take(int capacity);
  void Retire(ParticleEmitter* emitter);

  std::vector<ParticleEmitter*> live;  // owned
  std::map<int, Spares> spares;        // by capacity: a spare is reused for a kind of its size

};
