// What the game's states ask of the action table (input/bindings.h): is an
// action's key down in the key table, and did its pad button go down on
// this update. Each action answers to its default key and pad button; the
// key is looked up by position and read as its virtual-key code. Mouse
// buttons, the wheel and the stick's halves are read where the game reads
// the mouse and the sticks, so they never count here.
#pragma once

#include <cstdint>

#include "input/bindings.h"
#include "platform/input_devices.h"

class InputState;

// 0 when the action's key is no keyboard key.
uint8_t VirtualKeyOf(Action action);
bool KeyDown(const InputState& input, Action action);
// Takes the key out of the key table, so the next state does not act on
// the same press.
void ReleaseKey(InputState& input, Action action);
bool PadPressed(const platform::GamePadButtonStateTracker& tracker, Action action);
