// The playing frame: the arena into the scene target in a fixed draw order,
// the brightness pass onto the back buffer, the HUD, then the present. Every
// per-kind world matrix of the game is made here, from the object's body.
//
// The opaque models come first, nearest first, then the ground and
// background, then the sky: every one writes its colour whole (alpha 1), so
// the order does not change the picture, and the depth test rejects a
// hidden fragment before it is shaded. What blends comes after all of them:
// first the models faded because they stand near the eye (the player with
// the camera pulled in close, the enemies between the eye and the player),
// farthest first, so what they cover shows through.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "arena_world/arena_world.h"
#include "gfx/post_process.h"
#include "player/player_controller.h"
#include "player/weapon.h"
#include "scene/near_eye_fading.h"
#include "scene/renderer.h"
#include "ui/ui_manager.h"

namespace {

constexpr float kFrustumFar = 10000.0f;
constexpr float kModelScale = 0.035f;  // the cyborg and its decoy are modelled in centimetres
constexpr float kEnemyLineReach = 5.0f;
// From here on a robot stands under 65 of the scene's rows at the smallest scale.
constexpr float kFarDetailDistance = 30.0f;
constexpr float kFireClockStep = 0.01f, kFireClockWrap = 1000.0f;

// Everything one frame's draws share.
struct SceneDraw {
  gpu::DeviceContext* context;
  ShaderSet& shaders;
  xm::mat4 view, projection;
  LightingBuffer lighting;
  const Frustum& frustum;
  DebugRenderer& debugLines;
  bool debugDraw;
  glm::vec3 particleRight;  // the camera's horizontal right, which particle squares face along
  glm::vec3 eye;            // the drawing camera's position, for nearest-first order
  glm::vec3 viewForward;    // the unit direction it looks along
  bool farDetail = false;   // robots beyond kFarDetailDistance take their less detailed meshes

  // Every texture a mesh names is opaque (the content holds no cut-out
  // texel in them), so the models drawn with their mesh's texture take the
  // programs without the discard while the point lights are dark.
  bool PointLightsDark() const {
    return glm::vec3(lighting.pointColorA) == glm::vec3(0.0f) && glm::vec3(lighting.pointColorB) == glm::vec3(0.0f);
  }
  StaticProgram& OpaqueStatic() const {
    return PointLightsDark() ? shaders.staticOpaqueProgram : shaders.staticProgram;
  }
  CelProgram& OpaqueCel() const { return PointLightsDark() ? shaders.celOpaqueProgram : shaders.celProgram; }
};

// The view's right axis (its first column) flattened onto the ground: the
// edge along which upright particle squares face the camera. A camera looking
// straight up or down keeps the squares in the x-y plane.
glm::vec3 HorizontalRight(const xm::mat4& view) {
  const glm::vec3 right(view[0][0], 0.0f, view[2][0]);
  const float length = glm::length(right);
  return length > 1e-6f ? right / length : glm::vec3(1.0f, 0.0f, 0.0f);
}

xm::mat4 BodyTranslation(const GameObject& object) {
  return object.body ? xm::Translation(object.body->position) : xm::mat4(1.0f);
}

glm::vec3 BodyPosition(const GameObject& object) { return object.body ? object.body->position : glm::vec3(0.0f); }

// The body's render orientation, then its position.
xm::mat4 OrientedBodyWorld(const GameObject& object) {
  if (!object.body) return xm::mat4(1.0f);
  return xm::Multiply(xm::mat4(object.body->renderRotation), xm::Translation(object.body->position));
}

std::span<const glm::mat4> ClipPose(const AnimationClip* clip) {
  if (!clip) return {};
  return clip->palette;
}

void DrawStatic(const SceneDraw& scene, StaticProgram& program, GameObject& object, const xm::mat4& world) {
  if (!object.model || !object.model->HasBuffers()) return;
  object.BindModel(scene.context);
  program.Render(scene.context, object.model->GetIndexCount(), world, scene.view, scene.projection,
                 object.model->GetTexture(0), scene.lighting);
}

// The objects in view, nearest the camera first.
template <class Object, class Visible>
std::vector<Object*> NearestFirst(const SceneDraw& scene, const std::vector<Object*>& objects, Visible visible) {
  std::vector<std::pair<float, Object*>> byDistance;
  for (Object* object : objects)
    if (visible(*object)) byDistance.emplace_back(glm::distance(scene.eye, BodyPosition(*object)), object);
  std::stable_sort(byDistance.begin(), byDistance.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Object*> sorted;
  for (const auto& entry : byDistance) sorted.push_back(entry.second);
  return sorted;
}

bool SphereVisible(const SceneDraw& scene, const GameObject& object, int sphere) {
  const HitSphere hit = object.GetHitSphere(sphere);
  return scene.frustum.CheckSphere(hit.radius, hit.center);
}

void MarkHitSpheres(const SceneDraw& scene, const GameObject& object) {
  if (!scene.debugDraw) return;
  for (const HitSphere& hit : object.hitSpheres) scene.debugLines.AddSphereCross(hit.center, hit.radius);
}

// The floor is drawn one unit above the physics floor (y = 0), where the
// player's body rests and its feet stand. Tall things on the physics floor
// (barrels, trees) only sink a little into it; a mud pit, a few hundredths
// thick, would vanish under it, so it lies on the drawn floor instead.
constexpr float kDrawnFloorHeight = 1.0f;

// Barrels and mud pits: culled by sphere 0, drawn where their body sits,
// raised by `lift`.
template <class Object>
void DrawFixedObjects(const SceneDraw& scene, const std::vector<Object*>& objects, float lift = 0.0f) {
  for (Object* object : objects) {
    if (!SphereVisible(scene, *object, 0)) continue;
    DrawStatic(scene, scene.OpaqueStatic(), *object, xm::Translation(BodyPosition(*object) + glm::vec3(0.0f, lift, 0.0f)));
    MarkHitSpheres(scene, *object);
  }
}

// A tree is tall: it stays while either its trunk foot (sphere 0) or its
// crown (sphere 4) is in view.
void DrawTrees(const SceneDraw& scene, const std::vector<GameObject*>& trees) {
  const auto inView = [&](const GameObject& tree) {
    return SphereVisible(scene, tree, 4) || SphereVisible(scene, tree, 0);
  };
  for (GameObject* tree : NearestFirst(scene, trees, inView)) {
    DrawStatic(scene, scene.OpaqueStatic(), *tree, BodyTranslation(*tree));
    MarkHitSpheres(scene, *tree);
  }
}

void DrawEmitter(const SceneDraw& scene, const ParticleEmitter& emitter) {
  emitter.Bind(scene.context);
  scene.shaders.particleProgram.Render(scene.context, static_cast<uint32_t>(emitter.GetIndexCount()),
                                       xm::Translation(emitter.GetPosition()), scene.view, scene.projection,
                                       emitter.GetTexture());
}

void DrawStatusEmitter(const SceneDraw& scene, ParticleEmitter* emitter) {
  if (!emitter) return;
  DrawEmitter(scene, *emitter);
  emitter->FaceAlong(scene.particleRight);
  emitter->StepStatus(scene.context);
}

// An enemy turned to face `target` on the ground plane: rows right, up,
// forward and its position one unit down (the models stand on their origin).
// An enemy on the target itself has no forward and collapses to a point.
xm::mat4 EnemyFacing(const glm::vec3& enemy, const glm::vec3& target) {
  auto normalizeOrZero = [](const glm::vec3& v) {
    const float length = glm::length(v);
    return length > 0.0f ? v / length : glm::vec3(0.0f);
  };
  const glm::vec3 forward = normalizeOrZero({target.x - enemy.x, 0.0f, target.z - enemy.z});
  const glm::vec3 right = normalizeOrZero(glm::cross(glm::vec3(0, 1, 0), forward));
  const glm::vec3 up = normalizeOrZero(glm::cross(forward, right));
  xm::mat4 facing(1.0f);
  facing[0] = glm::vec4(right, 0.0f);
  facing[1] = glm::vec4(up, 0.0f);
  facing[2] = glm::vec4(forward, 0.0f);
  facing[3] = glm::vec4(enemy.x, enemy.y - 1.0f, enemy.z, 1.0f);
  return facing;
}

// World of a pickup: spinning by its phase and bobbing one unit around its body.
xm::mat4 PickupWorld(const GameObject& pickup) {
  const xm::mat4 bob = xm::Translation(0.0f, std::sin(pickup.phase * 2.5f + 1.5f), 0.0f);
  return xm::Multiply(xm::Multiply(bob, xm::RotationY(pickup.phase)), BodyTranslation(pickup));
}

// The enemy's mesh, or its less detailed one when the frame takes those and
// the enemy stands far enough from the eye for the difference not to show.
const Model& EnemyMesh(const SceneDraw& scene, const Enemy& enemy, const glm::vec3& position) {
  const Model* far = enemy.model->FarDetail();
  const bool useFar = scene.farDetail && far && far->HasBuffers() &&
                      glm::distance(scene.eye, position) > kFarDetailDistance;
  return useFar ? *far : *enemy.model;
}

void DrawEnemy(const SceneDraw& scene, Enemy& enemy, const Player& player, gpu::ShaderResourceView* webbed,
               float opacity) {
  const glm::vec3 position = BodyPosition(enemy);
  const bool chasesDecoy = player.decoyActive && player.decoy && !enemy.Row().boss;
  const glm::vec3 target = chasesDecoy ? BodyPosition(*player.decoy) : BodyPosition(player);
  const xm::mat4 world = xm::Multiply(xm::Scaling(enemy.Row().drawScale), EnemyFacing(position, target));
  if (enemy.model && enemy.model->HasBuffers()) {
    const Model& mesh = EnemyMesh(scene, enemy, position);
    mesh.Bind(scene.context);
    const DrawFlags flags{enemy.IsHitFlashing(), enemy.Row().bombShading,
                          enemy.IsFrozen(), enemy.IsLowHealth(), opacity};
    scene.OpaqueCel().Render(scene.context, mesh.GetIndexCount(), world, scene.view, scene.projection,
                             mesh.GetTexture(0), webbed, scene.lighting, ClipPose(enemy.currentClip), flags);
  }
  if (scene.debugDraw) {
    MarkHitSpheres(scene, enemy);
    const glm::vec3 from = BodyPosition(player);
    const bool far = glm::distance(from, position) > kEnemyLineReach;
    scene.debugLines.AddLine(from, position, far ? glm::vec4(1, 0, 0, 1) : glm::vec4(0, 1, 0, 1));
  }
}

// The enemies in view that are drawn whole (`faded` false, nearest first) or
// faded because they stand nearer the eye than the player (farthest first).
void DrawEnemies(const SceneDraw& scene, const std::vector<Enemy*>& enemies, const Player& player,
                 gpu::ShaderResourceView* webbed, bool faded) {
  const auto opacity = [&](const Enemy& enemy) {
    return EnemyOpacity(scene.eye, scene.viewForward, BodyPosition(enemy), BodyPosition(player));
  };
  const auto drawnNow = [&](const Enemy& enemy) {
    return SphereVisible(scene, enemy, 0) && (opacity(enemy) < 1.0f) == faded;
  };
  std::vector<Enemy*> drawn = NearestFirst(scene, enemies, drawnNow);
  if (faded) std::reverse(drawn.begin(), drawn.end());
  for (Enemy* enemy : drawn) DrawEnemy(scene, *enemy, player, webbed, opacity(*enemy));
}

// The frost around each frozen enemy in view, in the enemies' order.
void DrawFreezeEffects(const SceneDraw& scene, Direct3DContext& d3d, const std::vector<Enemy*>& enemies) {
  for (Enemy* enemy : enemies) {
    if (!SphereVisible(scene, *enemy, 0)) continue;
    d3d.SetBlendAlphaIndependent();
    DrawStatusEmitter(scene, enemy->freezeEffect.get());
    d3d.SetBlendAlpha();
  }
}

// A shot's texture may be a cut-out flash: bullets keep the discard.
void DrawBullets(const SceneDraw& scene, const std::vector<Bullet*>& bullets) {
  for (Bullet* bullet : bullets) DrawStatic(scene, scene.shaders.staticProgram, *bullet, OrientedBodyWorld(*bullet));
}

void DrawPickups(const SceneDraw& scene, const std::vector<Pickup*>& pickups) {
  for (Pickup* pickup : pickups) DrawStatic(scene, scene.OpaqueStatic(), *pickup, PickupWorld(*pickup));
}

void DrawDebris(const SceneDraw& scene, const DebrisList& debris, float dt) {
  for (DebrisBurst* burst : debris) {
    burst->Draw(scene.context, scene.OpaqueStatic(), scene.view, scene.projection, scene.lighting);
    burst->Step(dt);
  }
}

void DrawDecoy(const SceneDraw& scene, const Player& player, float dt) {
  if (!player.decoyActive || !player.decoy) return;
  GameObject& decoy = *player.decoy;
  if (!decoy.model || !decoy.model->HasBuffers()) return;
  decoy.BindModel(scene.context);
  const xm::mat4 world = xm::Multiply(xm::Scaling(kModelScale), BodyTranslation(decoy));
  scene.shaders.hologramProgram.Render(scene.context, decoy.model->GetIndexCount(), world, scene.view,
                                       scene.projection, decoy.model->GetTexture(0), scene.lighting,
                                       ClipPose(decoy.currentClip), dt);
}

// With the free camera on, the player stands at the origin and its camera
// stays put; otherwise the camera follows the player's shoulder. Returns the
// player's world.
xm::mat4 PlacePlayerCamera(bool freeCameraActive, FreeCamera& freeCamera, Camera& playerCamera,
                           const xm::mat4& baseWorld, const Player& player) {
  if (freeCameraActive) {
    freeCamera.ComputeView();
    return baseWorld;
  }
  FollowPlayer(playerCamera, player);
  return PlayerWorld(player);
}

// The sky cube seen from inside: its front faces are culled. Drawn after
// every opaque model, it shades only where none of them stands.
void DrawSky(const SceneDraw& scene, Direct3DContext& d3d, GameObject& sky) {
  scene.context->RSSetState(d3d.frontCullRasterizer.get());
  if (sky.model && sky.model->HasBuffers()) {
    sky.BindModel(scene.context);
    scene.shaders.skyboxProgram.Render(scene.context, sky.model->GetIndexCount(), xm::mat4(1.0f), scene.view,
                                       scene.projection, scene.shaders.skyTexture.get());
  }
  scene.context->RSSetState(d3d.backCullRasterizer.get());
}

// The ground, the background and the escape pods share the ground's place.
void DrawFixedScene(const SceneDraw& scene, GameObject& ground, GameObject& background, GameObject& escapePods) {
  const xm::mat4 world = BodyTranslation(ground);
  DrawStatic(scene, scene.OpaqueStatic(), ground, world);
  DrawStatic(scene, scene.OpaqueStatic(), background, world);
  DrawStatic(scene, scene.OpaqueStatic(), escapePods, world);
}

// The cyborg with its two-layer pose, then the gun in its hand on the same
// world, both with the web overlay as their second texture.
void DrawPlayer(const SceneDraw& scene, Direct3DContext& d3d, Player& player, const xm::mat4& playerWorld,
                gpu::ShaderResourceView* webOverlay, float opacity) {
  const DrawFlags flags{.opacity = opacity};
  const xm::mat4 world = xm::Multiply(xm::Multiply(xm::Scaling(kModelScale), xm::RotationY(std::numbers::pi_v<float>)),
                                      playerWorld);
  scene.context->RSSetState(d3d.backCullRasterizer.get());
  d3d.SetBlendAlphaIndependent();
  if (player.model && player.model->HasBuffers()) {
    player.BindModel(scene.context);
    scene.OpaqueCel().Render(scene.context, player.model->GetIndexCount(), world, scene.view, scene.projection,
                             player.model->GetTexture(0), webOverlay, scene.lighting, player.jointMatrices, flags);
  }
  d3d.SetBlendAlpha();
  Weapon* weapon = player.currentWeapon;
  if (!weapon || !weapon->model->HasBuffers()) return;
  weapon->model->Bind(scene.context);
  scene.OpaqueCel().Render(scene.context, weapon->model->GetIndexCount(), world, scene.view, scene.projection,
                           weapon->model->GetTexture(0), webOverlay, scene.lighting, ClipPose(weapon->currentClip),
                           flags);
}

// Smoke bursts, the player's status effects, the hit sparks, then the rain.
void DrawParticles(const SceneDraw& scene, const ArenaWorld& world, RainEmitter& rain, float totalSeconds) {
  for (ParticleEmitter* smoke : world.smokeEffects) {
    DrawEmitter(scene, *smoke);
    smoke->FaceAlong(scene.particleRight);
    smoke->StepBurst(scene.context);
  }
  DrawStatusEmitter(scene, world.webEffect.get());
  DrawStatusEmitter(scene, world.poisonEffect.get());
  DrawStatusEmitter(scene, world.player->frostEffect.get());
  for (ParticleEmitter* hit : world.hitEffects) DrawStatusEmitter(scene, hit);
  rain.Bind(scene.context);
  scene.shaders.particleProgram.Render(scene.context, static_cast<uint32_t>(rain.GetIndexCount()),
                                       xm::Translation(rain.GetPosition()), scene.view, scene.projection,
                                       rain.GetTexture());
  rain.FaceAlong(scene.particleRight);
  rain.Step(totalSeconds, scene.context);
}

}  // namespace

bool Renderer::RenderGame(const ArenaWorld& world, float totalSeconds, float dt) {
  fireClock += kFireClockStep;
  if (fireClock > kFireClockWrap) fireClock = 0.0f;
  if (!initialized) return true;
  static const FrameProbe kNoProbe;
  const FrameProbe& probe = frameProbe ? *frameProbe : kNoProbe;
  gpu::DeviceContext* context = d3d->GetDeviceContext();
  const SceneExtent extent = ScaledExtent(screenWidth, screenHeight, renderScale);
  context->RSSetViewports(
      {0.0f, 0.0f, static_cast<float>(extent.width), static_cast<float>(extent.height), 0.0f, 1.0f});
  sceneTarget.SetRenderTarget(context, d3d->depthStencilView.get());
  // Only the depth: the sky and the opaque scene write every pixel of the
  // colour before anything blends over it.
  context->ClearDepthStencilView(*d3d->depthStencilView, gpu::ClearDepth, 1.0f, 0);
  probe.Mark("clear");

  // The views the cameras stored last frame: the picture lags them by one.
  const xm::mat4 view = debugCameraActive ? freeCamera->viewMatrix : playerCamera->viewMatrix;
  const xm::mat4 frustumView = playerCamera->viewMatrix;
  cameraPosition = view[3];
  const xm::mat4 eyeToWorld = glm::inverse(view);
  SceneDraw scene{context,         *shaders,
                  view,            d3d->projectionMatrix,
                  SceneLighting(), *frustum,
                  debugLines,      debugDrawActive,
                  HorizontalRight(view), glm::vec3(eyeToWorld[3]),
                  glm::normalize(glm::vec3(eyeToWorld[2]))};
  // Only the smallest render scale, where Auto ends when larger ones miss
  // its frame time, draws the far robots in less detail.
  scene.farDetail = renderScale <= kMinRenderScale;

  if (!probe.floorOnly) {
    Player& player = *world.player;
    const std::vector<Enemy*>& enemies = world.spawner->GetEnemies();
    frustum->Rebuild(kFrustumFar, d3d->projectionMatrix, frustumView);
    const xm::mat4 playerWorld = PlacePlayerCamera(debugCameraActive, *freeCamera, *playerCamera, baseWorld, player);
    const float playerOpacity = debugCameraActive ? 1.0f : PlayerOpacity(playerCamera->distance);
    if (playerOpacity == 1.0f) DrawPlayer(scene, *d3d, player, playerWorld, webOverlayTexture.get(), 1.0f);
    if (debugDrawActive) {
      debugLines.AddBox(player.hurtBox.center, player.hurtBox.halfExtents);
      debugLines.Draw(context, shaders->debugLineProgram, xm::mat4(1.0f), view, d3d->projectionMatrix);
    }
    probe.Mark("player and gun");
    DrawEnemies(scene, enemies, player, webbedTexture.get(), false);
    probe.Mark("robots");
    DrawTrees(scene, world.arena->trees);
    probe.Mark("trees");
    DrawDebris(scene, world.debris, dt);
    DrawFixedObjects(scene, world.explosiveBarrels);
    DrawFixedObjects(scene, world.freezeBarrels);
    DrawPickups(scene, world.pickups);
    DrawFixedObjects(scene, world.mudPits, kDrawnFloorHeight);
    probe.Mark("debris, barrels, pickups, mud");
    DrawFixedScene(scene, *ground, *background, *escapePods);
    probe.Mark("ground, background, pods");
    DrawSky(scene, *d3d, *sky);
    probe.Mark("sky");
    if (playerOpacity < 1.0f) DrawPlayer(scene, *d3d, player, playerWorld, webOverlayTexture.get(), playerOpacity);
    DrawEnemies(scene, enemies, player, webbedTexture.get(), true);
    probe.Mark("faded near the eye");
    DrawBullets(scene, world.projectiles);
    DrawFreezeEffects(scene, *d3d, enemies);
    DrawDecoy(scene, player, dt);
    probe.Mark("bullets, frost, decoy");
    DrawParticles(scene, world, rainEmitter, totalSeconds);
    probe.Mark("particles and rain");
    if (!DrawFires(world.barrelFires, player, view)) return false;
    probe.Mark("fires");
  }

  context->RSSetViewports(d3d->viewport);
  ApplyPostProcessing(*d3d, shaders->postProcessProgram, screenQuad, sceneTarget, screenWidth, screenHeight,
                      brightness, extent);
  probe.Mark("brightness pass");
  d3d->SetBlendAlpha();
  if (!debugCameraActive && !probe.floorOnly) DrawOverlay();
  probe.Mark("HUD");
  d3d->SetBackBufferTarget();
  d3d->EndScene();
  ClearBackBufferForNextFrame(*d3d);
  probe.Mark("present");
  return true;
}
