// The game clock: the arena's time in milliseconds, shared by every timer
// that stores a moment and compares it with an interval (the robots'
// strikes and shots, the boss's bite and gun, the hit flash).
//
// It moves only when the arena takes a step, by exactly that step, so it
// stands still while the game is paused, in the shop and in the menus, and
// a game reads the same times at any frame rate. World set-up restarts it.
// It starts at 10 s: the robots' "no shot yet" times are a few milliseconds,
// so every interval (the longest is 6 s) has run out before the first robot
// acts, as it had on the system clock these timers once read.
#pragma once

namespace game_clock {

inline constexpr double kStartMs = 10000.0;

double NowMs();
void Advance(double seconds);
void Restart();

}  // namespace game_clock
