/*
 * Holds one process-wide time that Advance adds to and Restart sets back.
 */
#include "world/game_clock.h"

namespace game_clock {
namespace {
double nowMs = kStartMs;
}  // namespace

double NowMs() { return nowMs; }
void Advance(double seconds) { nowMs += seconds * 1000.0; }
void Restart() { nowMs = kStartMs; }

}  // namespace game_clock
