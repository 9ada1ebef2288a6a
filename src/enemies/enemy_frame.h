// What one enemy's frame reads and writes: the shooting robots' part of the
// world, the trees the boss climbs, the spawner's enemy list (a bomb's blast
// reaches the others) and the debris a blast throws.
//
// Ownership: the frame only refers to the game's lists for the length of
// one spawner frame; what an enemy adds to them is theirs from then on.
#pragma once

#include <vector>

#include "effects/debris_burst.h"
#include "enemies/enemy_shots.h"

struct EnemyFrame {
  const ShotWorld& shots;
  const std::vector<GameObject*>& trees;
  std::vector<Enemy*>& enemies;
  DebrisList& debris;
};
