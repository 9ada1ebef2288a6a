// The generated models and clips, read from the game directory through the
// game's own readers: every listed file loads, skeletons fit the skinning
// palette, the player's joint layout suits its two-layer blend, every gun
// clip matches its player clip, and every model, posed and placed by its draw
// rule, has the size its hit spheres and bodies imply; the textures the
// meshes name are opaque, as the playing frame's opaque programs need.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <string>

#include "gfx/animation_clip.h"
#include "gfx/mesh_reader.h"
#include "platform/image_dds.h"

// The inventory and texture list are the generator's own data; compiling
// them in keeps the test walking exactly what the generator writes.
#include "../../tools/content/inventory_models.cpp"
#include "../../tools/content/model_textures.cpp"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

MeshData LoadMesh(const std::string& path) {
  MeshData mesh;
  std::string error;
  EXPECT_TRUE(ReadMeshFile(path, mesh, error)) << path << ": " << error;
  return mesh;
}

// Which clip skins each skinned mesh (the others are static).
std::string SkinningClip(const std::string& mesh) {
  static const std::pair<const char*, const char*> pairs[] = {
      {"Assets/Pistol_Idle.mesh", "Assets/Pistol_Idle.anim"},
      {"Assets/PistolIdle.mesh", "Assets/PistolIdle.anim"},
      {"Assets/SubMGunIdle.mesh", "Assets/SubMGunIdle.anim"},
      {"Assets/MachineGunIdle.mesh", "Assets/MachineGunIdle.anim"},
      {"Assets/RobotAttack.mesh", "Assets/RobotMove.anim"},
      {"Assets/RobotAttackFar.mesh", "Assets/RobotMove.anim"},
      {"Assets/BombEnemy.mesh", "Assets/BombEnemy.anim"},
      {"Assets/BombEnemyFar.mesh", "Assets/BombEnemy.anim"},
      {"Assets/LazerFlyingEnemy.mesh", "Assets/LazerFlyingEnemy.anim"},
      {"Assets/GunFlyingEnemy.mesh", "Assets/GunFlyingEnemy.anim"},
      {"Assets/RocketFlyingEnemy.mesh", "Assets/RocketFlyingEnemy.anim"},
      {"Assets/SpiderWalking.mesh", "Assets/SpiderWalking.anim"},
  };
  for (const auto& [m, c] : pairs) {
    if (mesh == m) return c;
  }
  return "";
}

// A robot's far mesh is the same model in less detail: at most 75 % of the
// triangles, the same texture, every joint of the full mesh and no other,
// and bounds within 3 % of the full mesh's size on every side, so that its
// outline holds where it is drawn.
TEST(ContentModels, FarRobotMeshesAreTheSameModelInLessDetail) {
  for (const char* name : {"Assets/RobotAttack", "Assets/BombEnemy"}) {
    SCOPED_TRACE(name);
    const MeshData full = LoadMesh(std::string(name) + ".mesh"), far = LoadMesh(std::string(name) + "Far.mesh");
    ASSERT_FALSE(far.indices.empty());
    EXPECT_LE(far.indices.size(), full.indices.size() * 3 / 4);
    EXPECT_EQ(far.texturePaths[0], full.texturePaths[0]);
    const auto joints = [](const MeshData& mesh) {
      std::set<int> used;
      for (const ModelVertex& v : mesh.vertices) used.insert(v.joints[0]);
      return used;
    };
    EXPECT_EQ(joints(far), joints(full));
    const auto bounds = [](const MeshData& mesh) {
      glm::vec3 low(1e9f), high(-1e9f);
      for (const ModelVertex& v : mesh.vertices) {
        low = glm::min(low, glm::vec3(v.position[0], v.position[1], v.position[2]));
        high = glm::max(high, glm::vec3(v.position[0], v.position[1], v.position[2]));
      }
      return std::pair{low, high};
    };
    const auto [fullLow, fullHigh] = bounds(full);
    const auto [farLow, farHigh] = bounds(far);
    const float tolerance = 0.03f * glm::length(fullHigh - fullLow);
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(farLow[axis], fullLow[axis], tolerance) << "axis " << axis;
      EXPECT_NEAR(farHigh[axis], fullHigh[axis], tolerance) << "axis " << axis;
    }
  }
}

TEST(ContentModels, EveryMeshLoadsWithSoundVerticesAndKnownTextures) {
  const std::set<std::string> textures(ModelTextureNames().begin(), ModelTextureNames().end());
  for (const ContentItem& item : ModelInventory()) {
    if (item.kind != ContentKind::Mesh) continue;
    SCOPED_TRACE(item.path);
    const MeshData mesh = LoadMesh(item.path);
    ASSERT_FALSE(mesh.vertices.empty());
    ASSERT_FALSE(mesh.indices.empty());
    EXPECT_EQ(mesh.indices.size() % 3, 0u);
    EXPECT_TRUE(mesh.rejectedTextures.empty());
    for (std::size_t slot = 1; slot < mesh.texturePaths.size(); ++slot) EXPECT_TRUE(mesh.texturePaths[slot].empty());
    if (!mesh.texturePaths[0].empty()) {
      EXPECT_TRUE(textures.count(mesh.texturePaths[0].substr(std::string("Assets/").size())))
          << mesh.texturePaths[0];
    }
    const std::string clipPath = SkinningClip(item.path);
    const std::size_t joints = clipPath.empty() ? 1 : AnimationClip(clipPath).JointCount();
    for (const ModelVertex& v : mesh.vertices) {
      const glm::vec3 n(v.normal[0], v.normal[1], v.normal[2]);
      const glm::vec3 t(v.tangent[0], v.tangent[1], v.tangent[2]);
      ASSERT_NEAR(glm::length(n), 1.0f, 1e-3f);
      ASSERT_NEAR(glm::length(t), 1.0f, 1e-3f);
      ASSERT_NEAR(glm::dot(n, t), 0.0f, 2e-2f);
      ASSERT_LT(static_cast<std::size_t>(v.joints[0]), joints);
      ASSERT_FLOAT_EQ(v.weights[0] + v.weights[1] + v.weights[2] + v.weights[3], 1.0f);
    }
  }
}

// The playing frame draws every model with its mesh's texture without the
// cut-out discard and in any order: a texel below alpha 0.5, in any mip
// level, would show where the discard dropped it, and one below 1 would
// blend with whatever happened to be drawn before.
TEST(ContentModels, EveryMeshTextureIsOpaqueInEveryMipLevel) {
  std::set<std::string> named;
  for (const ContentItem& item : ModelInventory())
    if (item.kind == ContentKind::Mesh)
      for (const std::string& texture : LoadMesh(item.path).texturePaths)
        if (!texture.empty()) named.insert(texture);
  ASSERT_FALSE(named.empty());
  for (const std::string& path : named) {
    SCOPED_TRACE(path);
    DdsImage image;
    std::string error;
    ASSERT_TRUE(ReadDdsFile(path, image, error)) << error;
    ASSERT_EQ(image.format, DdsFormat::RGBA8);
    ASSERT_EQ(image.levels.size(), image.mipCount);
    for (const DdsLevel& level : image.levels)
      for (std::size_t alpha = level.offset + 3; alpha < level.offset + level.size; alpha += 4)
        ASSERT_EQ(image.bytes[alpha], 255) << level.width << " x " << level.height << " level, byte " << alpha;
  }
}

// Front faces must face outwards: the winding's normal agrees with the
// vertex normals (the renderer culls the other side).
TEST(ContentModels, TrianglesAreWoundTowardsTheirNormals) {
  for (const ContentItem& item : ModelInventory()) {
    if (item.kind != ContentKind::Mesh) continue;
    const MeshData mesh = LoadMesh(item.path);
    std::size_t inward = 0;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
      const auto p = [&](std::size_t k) {
        const float* q = mesh.vertices[mesh.indices[i + k]].position;
        return glm::vec3(q[0], q[1], q[2]);
      };
      glm::vec3 normal(0.0f);
      for (std::size_t k = 0; k < 3; ++k) {
        const float* n = mesh.vertices[mesh.indices[i + k]].normal;
        normal += glm::vec3(n[0], n[1], n[2]);
      }
      if (glm::dot(glm::cross(p(1) - p(0), p(2) - p(0)), normal) < 0) ++inward;
    }
    EXPECT_EQ(inward, 0u) << item.path;
  }
}

TEST(ContentModels, EveryClipLoadsAndLoopsWithoutASeam) {
  for (const ContentItem& item : ModelInventory()) {
    if (item.kind != ContentKind::Clip) continue;
    SCOPED_TRACE(item.path);
    AnimationClip clip(item.path);
    ASSERT_TRUE(clip.LoadError().empty()) << clip.LoadError();
    ASSERT_GE(clip.Keyframes().size(), 2u);
    EXPECT_GT(clip.JointCount(), 0u);
    EXPECT_LE(clip.JointCount(), 50u);
    EXPECT_EQ(clip.Keyframes().front().time, 0.0);
    EXPECT_EQ(clip.Keyframes().back().time, clip.Duration());
    for (std::size_t k = 1; k < clip.Keyframes().size(); ++k) {
      EXPECT_GT(clip.Keyframes()[k].time, clip.Keyframes()[k - 1].time);
    }
    // The closing keyframe repeats the first, except for the one clip that
    // ends the boss's life.
    if (std::string(item.path) == "Assets/SpiderDeath.anim") continue;
    for (std::size_t j = 0; j < clip.JointCount(); ++j) {
      for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
          ASSERT_NEAR(clip.Keyframes().front().joints[j][r][c], clip.Keyframes().back().joints[j][r][c], 1e-3f);
        }
      }
    }
  }
}

// Where a clip's design origin lies in its model space: each family's draw
// frame undoes its anchor (turns about y keep it on the axis) and its scale.
glm::vec3 DesignOrigin(const std::string& clip) {
  const struct {
    const char* contains;
    float anchorY, scale;
  } frames[] = {{"Robot", 1.5f, 2.5f}, {"BombEnemy", 1.5f, 2.5f}, {"FlyingEnemy", -1.0f, 0.4f}, {"Spider", 1.5f, 8.5f}};
  for (const auto& f : frames)
    if (clip.find(f.contains) != std::string::npos) return {0.0f, -f.anchorY / f.scale, 0.0f};
  return {0.0f, -1.0f / 0.035f, 0.0f};  // the cyborg and its guns
}

// Distance of each joint from its parent with the joints placed by
// `matrices` (model-space poses or skinning matrices), `bind` holding the
// joints' bind positions for the skinning matrices (or the design origin
// repeated, for poses).
std::vector<float> ReachOfParents(const AnimationClip& clip, const std::vector<xm::mat4>& matrices,
                                  const std::vector<glm::vec3>& from) {
  std::vector<float> reach(clip.JointCount(), 0.0f);
  for (std::size_t j = 0; j < clip.JointCount(); ++j) {
    const int parent = clip.Parents()[j];
    if (parent >= 0)
      reach[j] = glm::distance(xm::TransformCoord(from[j], matrices[j]), xm::TransformCoord(from[parent], matrices[parent]));
  }
  return reach;
}

// No clip tears a limb off: at times sampled through every clip, keyframes
// and the blends between them alike, each joint stays within its bone
// length of its parent, or for the few joints a clip slides on purpose (a
// gun's magazine, the bomb's bobbing body) within the farthest its keyframes
// put it. A joint's bind position is its inverse bind's inverse applied to
// the design origin.
TEST(ContentModels, EveryClipKeepsEachJointWithinItsBoneOfItsParent) {
  for (const ContentItem& item : ModelInventory()) {
    if (item.kind != ContentKind::Clip) continue;
    SCOPED_TRACE(item.path);
    AnimationClip clip(item.path);
    ASSERT_FALSE(clip.Keyframes().empty());
    const glm::vec3 origin = DesignOrigin(item.path);
    std::vector<glm::vec3> bind;
    std::vector<xm::mat4> bindPoses;
    for (const xm::mat4& inverseBind : clip.InverseBind()) {
      bindPoses.push_back(xm::Inverse(inverseBind));
      bind.push_back(xm::TransformCoord(origin, bindPoses.back()));
    }
    std::vector<float> allowed = ReachOfParents(clip, bindPoses, std::vector<glm::vec3>(bind.size(), origin));
    for (const Keyframe& key : clip.Keyframes()) {
      const std::vector<float> reach = ReachOfParents(clip, key.joints, std::vector<glm::vec3>(bind.size(), origin));
      for (std::size_t j = 0; j < reach.size(); ++j) allowed[j] = std::max(allowed[j], reach[j]);
    }
    constexpr int kSamples = 97;
    for (int sample = 0; sample < kSamples; ++sample) {
      const double t = clip.Duration() * sample / kSamples;
      clip.Evaluate(t);
      const std::vector<float> reach = ReachOfParents(clip, clip.palette, bind);
      for (std::size_t j = 0; j < reach.size(); ++j)
        ASSERT_LE(reach[j], allowed[j] * 1.02f + 5e-3f) << "joint " << j << " at " << t << " s";
    }
  }
}

// The blend weight of the walk clip for joint j, from the joint's top-level
// limb as the player computes it.
float WalkWeight(const std::vector<std::int32_t>& parents, std::size_t j) {
  if (j == 0) return 0.5f;
  if (j == 1 || j == 2) return 0.75f;
  if (j == 3) return 0.25f;
  std::size_t limb = j;
  while (parents[limb] > 0) limb = static_cast<std::size_t>(parents[limb]);
  return parents[limb] < 0 ? 1.0f : (limb == 3 ? 0.0f : 1.0f);
}

// Everything above the waist (the spine, blended a quarter, aside) must
// follow the upper clip, the legs the walk clip: check each vertex's joint
// against where the vertex is.
TEST(ContentModels, PlayerJointLayoutSplitsUpperBodyFromLegs) {
  const AnimationClip clip("Assets/Pistol_Idle.anim");
  ASSERT_EQ(clip.Parents()[0], -1);
  for (std::size_t j : {1, 2, 3}) EXPECT_EQ(clip.Parents()[j], 0);
  const MeshData mesh = LoadMesh("Assets/Pistol_Idle.mesh");
  const float hips = 2.0f / 0.035f - 1.0f / 0.035f;  // model-space height of the hips
  std::set<float> upperWeights, legWeights;
  for (const ModelVertex& v : mesh.vertices) {
    const float w = WalkWeight(clip.Parents(), static_cast<std::size_t>(v.joints[0]));
    if (v.position[1] > hips + 1.0f / 0.035f) upperWeights.insert(w);
    if (v.position[1] < hips - 0.3f / 0.035f) legWeights.insert(w);
  }
  EXPECT_EQ(upperWeights, (std::set<float>{0.0f}));
  EXPECT_EQ(legWeights, (std::set<float>{0.75f, 1.0f}));
}

TEST(ContentModels, GunClipsShareThePlayerSkeletonAndKeepTheGunInTheHand) {
  const std::pair<const char*, const char*> pairs[] = {
      {"Assets/Pistol_Idle.anim", "Assets/PistolIdle.anim"},
      {"Assets/Pistol_Reload.anim", "Assets/PistolReload.anim"},
      {"Assets/Pistol_Shot.anim", "Assets/PistolShot.anim"},
      {"Assets/Cyborg_Melee_Pistol.anim", "Assets/PistolMelee.anim"},
      {"Assets/SMG_Idle.anim", "Assets/SubMGunIdle.anim"},
      {"Assets/SMG_Reload.anim", "Assets/SubMGunReload.anim"},
      {"Assets/SMG_Shot.anim", "Assets/SubMGunShot.anim"},
      {"Assets/Cyborg_Melee_SubMGun.anim", "Assets/SubMGunMelee.anim"},
      {"Assets/MG_idle.anim", "Assets/MachineGunIdle.anim"},
      {"Assets/MG_Reload.anim", "Assets/MachineGunReload.anim"},
      {"Assets/MG_Shot.anim", "Assets/MachineGunShot.anim"},
      {"Assets/Cyborg_Melee_MGun.anim", "Assets/MachineGunMelee.anim"},
  };
  const AnimationClip walk("Assets/Cyborg_Walk_Forward.anim");
  for (const auto& [playerPath, gunPath] : pairs) {
    SCOPED_TRACE(gunPath);
    AnimationClip player(playerPath);
    AnimationClip gun(gunPath);
    ASSERT_EQ(gun.Parents(), walk.Parents());
    ASSERT_EQ(player.Parents(), walk.Parents());
    EXPECT_EQ(gun.Duration(), player.Duration());
    for (double t = 0.0; t < player.Duration(); t += player.Duration() / 7.3) {
      player.Evaluate(t);
      gun.Evaluate(t);
      for (std::size_t j = 0; j < player.JointCount(); ++j) {
        for (int r = 0; r < 4; ++r) {
          for (int c = 0; c < 4; ++c) ASSERT_NEAR(player.palette[j][r][c], gun.palette[j][r][c], 1e-4f);
        }
      }
    }
  }
}

// Action clips last what their actions last: the reloads their guns' reload
// times, the shots short enough not to hold the trigger back.
TEST(ContentModels, ActionClipDurationsMatchTheWeapons) {
  const std::pair<const char*, double> expected[] = {
      {"Assets/Pistol_Reload.anim", 1.2}, {"Assets/SMG_Reload.anim", 2.16}, {"Assets/MG_Reload.anim", 2.16}};
  for (const auto& [path, seconds] : expected) EXPECT_NEAR(AnimationClip(path).Duration(), seconds, 1e-6) << path;
  EXPECT_LE(AnimationClip("Assets/Pistol_Shot.anim").Duration(), 0.25);
  EXPECT_LE(AnimationClip("Assets/SMG_Shot.anim").Duration(), 0.1);
  EXPECT_LE(AnimationClip("Assets/MG_Shot.anim").Duration(), 0.15);
}

struct Box {
  glm::vec3 low{1e30f}, high{-1e30f};
  void Add(const glm::vec3& p) {
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
};

// World-space bounds of a mesh, skinned by its clip at time 0 when it has
// one, then placed by `world`.
Box WorldBounds(const std::string& meshPath, const std::string& clipPath, const xm::mat4& world) {
  const MeshData mesh = LoadMesh(meshPath);
  AnimationClip clip(clipPath.empty() ? std::string() : clipPath);
  clip.Evaluate(0.0);
  Box box;
  for (const ModelVertex& v : mesh.vertices) {
    glm::vec3 p(v.position[0], v.position[1], v.position[2]);
    if (!clip.palette.empty()) p = xm::TransformCoord(p, clip.palette[static_cast<std::size_t>(v.joints[0])]);
    box.Add(xm::TransformCoord(p, world));
  }
  return box;
}

// Draw rules: the player S(0.035) x Ry(pi) x body; enemies S(scale) x body
// lowered by 1; props at their body position.
xm::mat4 PlayerWorld() {
  return xm::Multiply(xm::Multiply(xm::Scaling(0.035f), xm::RotationY(kPi)), xm::Translation(0, 1, 0));
}
xm::mat4 EnemyWorld(float scale, float bodyHeight) {
  return xm::Multiply(xm::Scaling(scale), xm::Translation(0, bodyHeight - 1, 0));
}

struct ExpectedBounds {
  const char* mesh;
  const char* clip;
  xm::mat4 world;
  glm::vec3 low, high;
  float tolerance;
};

TEST(ContentModels, ModelsHaveTheSizeTheirDrawRulesAndHitSpheresImply) {
  const xm::mat4 atRest = xm::Identity();
  const xm::mat4 ground = xm::Translation(0, -1, 0);
  const ExpectedBounds table[] = {
      // The player stands on the floor, about 4.2 tall (hurt box up to 4),
      // the gun reaching 1.5 in front (+Z, where it fires).
      {"Assets/Pistol_Idle.mesh", "Assets/Pistol_Idle.anim", PlayerWorld(), {-1.0f, 0, -0.6f}, {1.0f, 4.2f, 1.3f}, 0.3f},
      {"Assets/PistolIdle.mesh", "Assets/PistolIdle.anim", PlayerWorld(), {-0.2f, 3.2f, 1.0f}, {-0.1f, 3.55f, 1.5f}, 0.1f},
      {"Assets/SubMGunIdle.mesh", "Assets/SubMGunIdle.anim", PlayerWorld(), {-0.25f, 2.4f, 0.45f}, {-0.1f, 2.85f, 2.0f}, 0.15f},
      {"Assets/MachineGunIdle.mesh", "Assets/MachineGunIdle.anim", PlayerWorld(), {-0.3f, 3.1f, 0.1f}, {0.0f, 3.6f, 1.5f}, 0.15f},
      // Ground robots rest at height 2.5: the melee robot's head sphere
      // (radius 0.5 at 4.0) is its top, the bomb's sphere (0.7 at 2.5) its body.
      {"Assets/RobotAttack.mesh", "Assets/RobotMove.anim", EnemyWorld(2.5f, 2.5f), {-1.2f, 0, -0.6f}, {1.2f, 4.6f, 0.9f}, 0.35f},
      {"Assets/BombEnemy.mesh", "Assets/BombEnemy.anim", EnemyWorld(2.5f, 2.5f), {-1.1f, 0, -1.1f}, {1.1f, 3.7f, 1.1f}, 0.3f},
      // Drones hovering at 14 fill their sphere (radius 2 at 12.5).
      {"Assets/LazerFlyingEnemy.mesh", "Assets/LazerFlyingEnemy.anim", EnemyWorld(0.4f, 14), {-2.3f, 11.6f, -2.0f}, {2.3f, 13.9f, 2.3f}, 0.4f},
      {"Assets/GunFlyingEnemy.mesh", "Assets/GunFlyingEnemy.anim", EnemyWorld(0.4f, 14), {-2.1f, 11.6f, -2.1f}, {2.1f, 13.3f, 2.3f}, 0.4f},
      {"Assets/RocketFlyingEnemy.mesh", "Assets/RocketFlyingEnemy.anim", EnemyWorld(0.4f, 14), {-1.6f, 11.3f, -1.9f}, {1.6f, 13.7f, 1.9f}, 0.4f},
      // The boss rests at 2.5; its sphere (2.5 at 4.5) inside, legs wide.
      {"Assets/SpiderWalking.mesh", "Assets/SpiderWalking.anim", EnemyWorld(8.5f, 2.5f), {-7.2f, 0, -6.3f}, {7.2f, 7.0f, 6.6f}, 0.8f},
      // The ground's top is the floor.
      {"Assets/NewGround.mesh", "", ground, {-62, -2, -62}, {62, 0, 62}, 0.02f},
      {"Assets/SkyBox.mesh", "", atRest, {-900, -900, -900}, {900, 900, 900}, 1.0f},
      // Trees: roots (sphere 3 at 1) to the crown (sphere 9 at 13).
      {"Assets/Tree.mesh", "", atRest, {-8.5f, 0, -8.5f}, {8.5f, 23, 8.5f}, 1.0f},
      {"Assets/ExplosiveBarrel.mesh", "", atRest, {-1, 0, -1}, {1, 2.35f, 1}, 0.05f},
      {"Assets/FreezeBarrel.mesh", "", atRest, {-1, 0, -1}, {1, 2.9f, 1}, 0.1f},
      {"Assets/MudPit.mesh", "", atRest, {-2.6f, 0, -2.6f}, {2.6f, 0.2f, 2.6f}, 0.1f},
      {"Assets/PlayerBullet.mesh", "", atRest, {-0.25f, -0.25f, -0.25f}, {0.25f, 0.25f, 0.25f}, 0.01f},
      {"Assets/Sphere.mesh", "", atRest, {-0.66f, -0.66f, -0.66f}, {0.66f, 0.66f, 0.66f}, 0.05f},
      {"Assets/PoisonSphere.mesh", "", atRest, {-0.65f, -0.65f, -0.65f}, {0.65f, 0.65f, 0.7f}, 0.1f},
      // Preview guns: centred on the preview camera's height, sized to its window.
      {"Assets/Glock-18.mesh", "", atRest, {-0.4f, -1.0f, -3}, {0.4f, 3.0f, 3}, 0.5f},
      {"Assets/M4.mesh", "", atRest, {-1.0f, -0.4f, -5}, {1.0f, 2.4f, 5}, 0.5f},
      {"Assets/MP5.mesh", "", atRest, {-1.5f, -1.2f, -8}, {1.5f, 3.2f, 8}, 0.8f},
  };
  for (const ExpectedBounds& row : table) {
    SCOPED_TRACE(row.mesh);
    const Box box = WorldBounds(row.mesh, row.clip, row.world);
    for (int a = 0; a < 3; ++a) {
      EXPECT_NEAR(box.low[a], row.low[a], row.tolerance) << "low axis " << a;
      EXPECT_NEAR(box.high[a], row.high[a], row.tolerance) << "high axis " << a;
    }
  }
}

// The four pickups must be told apart at a glance: each is small enough for
// the shop preview (2 units from its camera) and names the pickup texture.
TEST(ContentModels, PickupsFitTheirPreviewAndDifferInShape) {
  std::set<std::size_t> vertexCounts;
  for (const char* path : {"Assets/HealthPickup.mesh", "Assets/DamagePickup.mesh", "Assets/UnlimitedPickup.mesh",
                           "Assets/AmmoPickup.mesh"}) {
    SCOPED_TRACE(path);
    const Box box = WorldBounds(path, "", xm::Identity());
    for (int a = 0; a < 3; ++a) {
      EXPECT_LE(box.high[a] - box.low[a], 1.5f);
      EXPECT_GE(box.high[a] - box.low[a], 0.1f);
    }
    vertexCounts.insert(LoadMesh(path).vertices.size());
  }
  EXPECT_EQ(vertexCounts.size(), 4u);
}

}  // namespace

namespace {

// Through every player clip the lowest point of the body stays at the floor:
// no foot sinks in, and the body never floats.
TEST(ContentModels, PlayerFeetStayOnTheFloorThroughEveryClip) {
  const MeshData mesh = LoadMesh("Assets/Pistol_Idle.mesh");
  for (const ContentItem& item : ModelInventory()) {
    const std::string path = item.path;
    if (item.kind != ContentKind::Clip || (path.find("Cyborg_") == std::string::npos &&
                                           path.find("Pistol_") == std::string::npos &&
                                           path.find("SMG_") == std::string::npos && path.find("MG_") == std::string::npos)) {
      continue;
    }
    AnimationClip clip(path);
    for (double t = 0.0; t < clip.Duration(); t += clip.Duration() / 9.7) {
      clip.Evaluate(t);
      float lowest = 1e30f;
      for (const ModelVertex& v : mesh.vertices) {
        const glm::vec3 p = xm::TransformCoord(glm::vec3(v.position[0], v.position[1], v.position[2]),
                                               clip.palette[static_cast<std::size_t>(v.joints[0])]);
        lowest = std::min(lowest, xm::TransformCoord(p, PlayerWorld()).y);
      }
      EXPECT_NEAR(lowest, 0.0f, 0.25f) << path << " at " << t;
    }
  }
}

}  // namespace
