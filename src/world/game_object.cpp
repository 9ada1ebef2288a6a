/*
 * Ties a model, a set of clips and a physics body into one object and plays the current clip.
 * AddClip fills the clip list, currentClip points into that list, and Update moves that clip's
 * time on before evaluating its pose. After Release the model is null, which loading and binding
 * both test for.
 */
#include "world/game_object.h"

#include "world/limb_table.h"

namespace {

// Per Update call, not per second: 40 updates make one unit of phase.
constexpr float kPhaseStep = 0.025f;

}  // namespace

GameObject::GameObject() : model(std::make_unique<Model>()), body(std::make_unique<RigidbodyVolume>()) {}

bool GameObject::LoadModel(const std::string& path, gpu::Device* device) {
  return model && model->Load(path, device);
}

void GameObject::BindModel(gpu::DeviceContext* context) {
  if (model && model->HasBuffers()) model->Bind(context);
}

void GameObject::Release() {
  if (model) model->Release();
  // Cleared along with the clips it points into, so a later Update returns early instead of
  // reading a freed clip.
  currentClip = nullptr;
  clips.clear();
  hitSpheres.clear();
  model.reset();
  body.reset();
}

void GameObject::Update(float dt) {
  countdown -= dt;
  phase += kPhaseStep;
  if (!currentClip) return;
  currentClip->AdvanceTime(dt);
  currentClip->Evaluate(currentClip->playbackTime);
}

void GameObject::AddClip(const std::string& path, std::size_t slot) {
  clips.emplace_back();
  if (slot >= clips.size()) clips.resize(slot + 1);
  std::unique_ptr<AnimationClip>& entry = clips[slot];
  // Compared before the assignment below frees the old clip; without the re-pointing, currentClip
  // would dangle once its slot is reloaded.
  const bool replacesCurrent = entry && entry.get() == currentClip;
  entry = std::make_unique<AnimationClip>(path);
  if (replacesCurrent) currentClip = entry.get();
  limbOfJoint = BuildLimbTable(entry->Parents());
}

void GameObject::AddHitSphere(const glm::vec3& center, float radius) { hitSpheres.push_back({radius, center}); }

HitSphere GameObject::GetHitSphere(int i) const {
  if (hitSpheres.empty()) return {};
  if (i < 0) return hitSpheres.front();
  if (static_cast<std::size_t>(i) >= hitSpheres.size()) return hitSpheres.back();
  return hitSpheres[static_cast<std::size_t>(i)];
}
