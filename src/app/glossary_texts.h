// The glossary's four descriptions, tips from a fellow soldier: short lines
// joined by line feeds, each line but the last ending in a space.
#pragma once

#include <string>

enum class GlossaryEntry { MeleeRobots, BombRobots, SpiderBoss, FlyingDrones };

std::string GlossaryDescription(GlossaryEntry entry);
