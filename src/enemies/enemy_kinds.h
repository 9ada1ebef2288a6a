// The kinds of enemy, one row each: what the spawner loads for a kind, what
// a kill pays, how the renderer sizes and shades it, how it moves and which
// rules treat it apart, and the name scripted sessions use for it.
//
// The rows are static and live for the whole program. Paths are relative to
// the game directory; the draw scale multiplies the model's own units.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// Every kind of enemy: the robots a release can produce, in the order of the
// kind draw, then the spider boss.
enum class RobotKind { Bomb, Melee, LaserDrone, ChainGunDrone, RocketDrone, SpiderBoss };

struct EnemyKindRow {
  RobotKind kind;
  const char* scriptName;  // the spawn command's and the enemies field's name
  const char* mesh;
  std::vector<const char*> clips;  // loaded into slots 0, 1, ... in this order
  std::size_t firstClip;           // the slot playing when it appears
  uint32_t reward;                 // the kill's gold before the kind of kill's bonus
  float drawScale;
  // Rolls or walks: steered apart and around obstacles, kept 2 units up,
  // replaced when its position is lost, paid when a bullet kills it.
  bool ground;
  bool flying;  // a drone: hovers, and falls and crashes once downed
  // The spider boss: paid by its own death, spared by blasts and freezes,
  // and never fooled by the decoy.
  bool boss;
  bool bombShading;     // drawn with the bomb robot's glow
  bool tauntsWhenShot;  // may answer a bullet hit with a voice line
  const char* releaseVoice;  // may be heard when released; null for none
  const char* deathSound;    // played where it is removed dead; null for none
};

// One row per kind, in the order the script runner's report lists them.
const std::array<EnemyKindRow, 6>& EnemyKinds();
const EnemyKindRow& RowOf(RobotKind kind);
// The kind a script names, if any.
std::optional<RobotKind> RobotKindNamed(std::string_view scriptName);
