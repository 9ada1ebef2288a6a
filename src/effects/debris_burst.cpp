#include "effects/debris_burst.h"

#include <algorithm>
#include <cstdlib>

#include "platform/random.h"
#include "platform/xmath.h"
#include "world/world_lists.h"

namespace {

constexpr float kPieceLifetime = 30.0f;  // steps
constexpr float kFinishedAt = -100.0f;   // timer value that ends the burst

}  // namespace

DebrisBurst::DebrisBurst()
    : pieces(static_cast<std::size_t>(capacity)),
      liveBits(static_cast<std::size_t>(capacity), false),
      lifetimes(static_cast<std::size_t>(capacity), 0.0f) {
  for (GameObject*& piece : pieces) piece = new GameObject;
}

DebrisBurst::~DebrisBurst() { Release(); }

bool DebrisBurst::Initialize(gpu::Device* device, const std::string& meshPath, const glm::vec3& position,
                             const glm::vec3& /*direction*/) {
  spawnPosition = position;
  for (GameObject* piece : pieces) {
    if (!piece->LoadModel(meshPath, device)) return false;
  }
  return true;
}

void DebrisBurst::Step(float dt) {
  RemoveExpired();
  timer -= 1.0f;
  if (timer <= kFinishedAt) finished = true;
  if (timer == 0.0f && emitCount > 0.0f) Emit();
  Move();
  for (GameObject* piece : pieces) piece->Update(dt);
}

// One scan: a freed slot takes the next slot's piece, which is looked at
// only in the next step, so pieces that expire together leave over a few
// steps and keep flying meanwhile.
void DebrisBurst::RemoveExpired() {
  for (int32_t i = 0; i < Slots(); ++i) {
    if (!liveBits[i] || lifetimes[i] > 0.0f) continue;
    liveBits[i] = false;
    --liveCount;
    for (int32_t j = i; j < Slots() - 1; ++j) CopySlot(j + 1, j);
    // The last slot was copied down, not emptied: free it so a full burst
    // does not hold its last piece twice.
    liveBits[Slots() - 1] = false;
  }
}

// Never more pieces than free slots, whatever emitCount says.
void DebrisBurst::Emit() {
  const int32_t throws = std::min(static_cast<int32_t>(emitCount), Slots() - liveCount);
  for (int32_t n = 0; n < throws; ++n) Throw();
}

// Into the first free slot, as an ordered insertion: the slots from there
// to the new live count move up by one first.
void DebrisBurst::Throw() {
  const auto freeSlot = std::find(liveBits.begin(), liveBits.end(), false);
  const int32_t slot = static_cast<int32_t>(freeSlot - liveBits.begin());
  ++liveCount;
  for (int32_t j = std::min(liveCount - 1, Slots() - 2); j >= slot; --j) CopySlot(j, j + 1);

  RigidbodyVolume& body = *pieces[slot]->body;
  body.position = spawnPosition;
  const float x = platform::RandomSpread(platform::PictureRand);
  const float y = platform::RandomSpread(platform::PictureRand);
  const float z = platform::RandomSpread(platform::PictureRand);
  body.velocity = {x, y, z};
  body.mass = 1.0f;
  liveBits[slot] = true;
  lifetimes[slot] = kPieceLifetime;
}

// Live pieces fill slots 0 to liveCount - 1; they move by their velocity per
// step, not per second.
void DebrisBurst::Move() {
  for (int32_t i = 0; i < std::min(liveCount, Slots()); ++i) {
    RigidbodyVolume& body = *pieces[i]->body;
    body.position += body.velocity;
    lifetimes[i] -= 1.0f;
  }
}

void DebrisBurst::CopySlot(int32_t from, int32_t to) {
  pieces[to]->body->position = pieces[from]->body->position;
  pieces[to]->body->velocity = pieces[from]->body->velocity;
  liveBits[to] = liveBits[from];
  lifetimes[to] = lifetimes[from];
}

void DebrisBurst::Draw(gpu::DeviceContext* context, StaticProgram& program, const glm::mat4& view,
                       const glm::mat4& projection, const LightingBuffer& sceneLighting) const {
  LightingBuffer lighting = sceneLighting;
  lighting.pointA = sceneLighting.pointColorA;
  lighting.pointB = sceneLighting.pointColorB;
  lighting.pointColorA = sceneLighting.pointA;
  lighting.pointColorB = sceneLighting.pointB;
  for (int32_t i = 0; i < Slots(); ++i) {
    GameObject& piece = *pieces[i];
    if (!liveBits[i] || !piece.model->HasBuffers()) continue;
    piece.BindModel(context);
    program.Render(context, piece.model->GetIndexCount(), xm::Translation(piece.body->position), view, projection,
                   piece.model->GetTexture(0), lighting);
  }
}

void DebrisBurst::Release() {
  ReleaseObjects(pieces);
  liveBits.clear();
  lifetimes.clear();
  liveCount = 0;
}

void RemoveFinishedBursts(DebrisList& debris) {
  std::erase_if(debris, [](DebrisBurst* burst) {
    if (burst && !burst->IsFinished()) return false;
    delete burst;
    return true;
  });
}

void DestroyBursts(DebrisList& debris) {
  for (DebrisBurst* burst : debris) delete burst;
  debris.clear();
}
