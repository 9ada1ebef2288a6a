/*
 * Keeps the facts that tell one kind of robot from another in a single table and looks rows up by
 * kind or by script name. Enemy reads its row through RowOf for its reward, its clips and the
 * flags the combat rules branch on. Both lookups are linear searches over the same table, so the
 * order of the rows does not affect which one is found.
 */
#include "enemies/enemy_kinds.h"

#include <algorithm>

#include "enemies/boss.h"
#include "enemies/target.h"

namespace {

const char* const kMeleeVoiceLine = "Assets/Audio/EnemyEffects/VoiceLines/MeleeEnemy/EnemyDetected.wav";
const char* const kDroneVoiceLine = "Assets/Audio/EnemyEffects/VoiceLines/FlyingEnemy/TargetSighted.wav";
const char* const kBombExplosion = "Assets/Audio/EnemyEffects/Bomb_Enemy_Explosion2.wav";
constexpr float kRobotScale = 2.5f, kDroneScale = 0.4f, kBossScale = 8.5f;

}  // namespace

// The table is built on the first call and kept until the program ends, so references to its rows
// stay valid. The order differs from the enum's: Melee comes first here but Bomb is the enum's
// first value, so indexing with a cast RobotKind would pick the wrong row.
const std::array<EnemyKindRow, 6>& EnemyKinds() {
  // Each row sets exactly one of ground, flying and boss. Strike relies on this: a ground robot is
  // paid at once, a drone is flagged as downed by melee, and the boss gets neither. The place of a
  // clip in its list is its slot number, and firstClip must be one of those slots, so reordering
  // clips means checking Target::kWalkClip and Boss::kWalkClip as well.
  static const std::array<EnemyKindRow, 6> rows = {{
      {.kind = RobotKind::Melee, .scriptName = "melee", .mesh = "Assets/RobotAttack.mesh",
       .clips = {"Assets/RobotAttack.anim", "Assets/RobotMove.anim"}, .firstClip = Target::kWalkClip, .reward = 10,
       .drawScale = kRobotScale, .ground = true, .flying = false, .boss = false, .bombShading = false,
       .tauntsWhenShot = true, .releaseVoice = kMeleeVoiceLine, .deathSound = nullptr},
      {.kind = RobotKind::Bomb, .scriptName = "bomb", .mesh = "Assets/BombEnemy.mesh",
       .clips = {"Assets/BombEnemy.anim"}, .firstClip = 0, .reward = 10, .drawScale = kRobotScale,
       .ground = true, .flying = false, .boss = false, .bombShading = true, .tauntsWhenShot = false,
       .releaseVoice = nullptr, .deathSound = kBombExplosion},
      {.kind = RobotKind::LaserDrone, .scriptName = "laser", .mesh = "Assets/LazerFlyingEnemy.mesh",
       .clips = {"Assets/LazerFlyingEnemy.anim"}, .firstClip = 0, .reward = 10, .drawScale = kDroneScale,
       .ground = false, .flying = true, .boss = false, .bombShading = false, .tauntsWhenShot = false,
       .releaseVoice = kDroneVoiceLine, .deathSound = nullptr},
      {.kind = RobotKind::ChainGunDrone, .scriptName = "chain", .mesh = "Assets/GunFlyingEnemy.mesh",
       .clips = {"Assets/GunFlyingEnemy.anim"}, .firstClip = 0, .reward = 10, .drawScale = kDroneScale,
       .ground = false, .flying = true, .boss = false, .bombShading = false, .tauntsWhenShot = false,
       .releaseVoice = kDroneVoiceLine, .deathSound = nullptr},
      {.kind = RobotKind::RocketDrone, .scriptName = "rocket", .mesh = "Assets/RocketFlyingEnemy.mesh",
       .clips = {"Assets/RocketFlyingEnemy.anim"}, .firstClip = 0, .reward = 10, .drawScale = kDroneScale,
       .ground = false, .flying = true, .boss = false, .bombShading = false, .tauntsWhenShot = false,
       .releaseVoice = kDroneVoiceLine, .deathSound = nullptr},
      {.kind = RobotKind::SpiderBoss, .scriptName = "boss", .mesh = "Assets/SpiderWalking.mesh",
       .clips = {"Assets/SpiderWalking.anim", "Assets/SpiderLightAttack.anim", "Assets/SpiderMediumAttack.anim",
                 "Assets/SpiderHeavyAttack.anim", "Assets/SpiderGunSpin.anim", "Assets/SpiderDeath.anim"},
       .firstClip = Boss::kWalkClip, .reward = 100, .drawScale = kBossScale, .ground = false, .flying = false,
       .boss = true, .bombShading = false, .tauntsWhenShot = false, .releaseVoice = nullptr, .deathSound = nullptr},
  }};
  return rows;
}

// The search result is dereferenced without a check, which holds because all six kinds have a row.
// A new RobotKind needs its row, and the array size in both declarations raised, before anything
// asks for it.
const EnemyKindRow& RowOf(RobotKind kind) {
  const auto& rows = EnemyKinds();
  return *std::find_if(rows.begin(), rows.end(), [kind](const EnemyKindRow& row) { return row.kind == kind; });
}

std::optional<RobotKind> RobotKindNamed(std::string_view scriptName) {
  const auto& rows = EnemyKinds();
  // Comparing with a string_view compares the characters, not the pointers. The match is exact and
  // case-sensitive: "chain" finds ChainGunDrone, "Chain" finds nothing.
  const auto row =
      std::find_if(rows.begin(), rows.end(), [&](const EnemyKindRow& r) { return r.scriptName == scriptName; });
  if (row == rows.end()) return std::nullopt;
  return row->kind;
}
