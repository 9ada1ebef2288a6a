// The vector fonts the content is baked from, all from Debian font packages
// (listed in tools/setup.sh and as build inputs in CMakeLists.txt).
#pragma once

// Geometric bold sans: title, menus, HUD (the "Coalition" and "Cyberdyne" sprite fonts).
inline constexpr const char* kDisplayFontFile = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf";
// Heavy condensed capitals: the game-over banner.
inline constexpr const char* kHeavyFontFile = "/usr/share/fonts/opentype/bebas-neue/BebasNeue-Bold.otf";
// Plain sans with Arial's metrics.
inline constexpr const char* kSansFontFile = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";
inline constexpr const char* kComicFontFile = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf";
