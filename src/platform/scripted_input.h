// Scripted input: a person's keyboard, mouse and game pad, played back.
//
// Each call puts the same SDL event a real device would into the queue (the
// pad is an SDL virtual controller), so the game sees scripted input through
// exactly the path of real input. Needs the game window to exist; at most one
// virtual pad is attached at a time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform::scripted {

void Key(uint8_t virtualKey, bool down);
// A key by its place on the keyboard (an SDL scancode), for the keys that
// share a virtual key with another, such as keypad Enter and Return.
void ScancodeKey(int scancode, bool down);
void MouseMoveTo(int x, int y);            // client coordinates; motion is the difference
// Moves the system pointer itself to a client position through the display
// server, as a tablet, a remote desktop or `xdotool mousemove` does: the game
// sees only the motion the server then reports. Without a server (the
// offscreen driver) the video system reports the move directly.
void WarpPointer(int x, int y);
void MouseMotion(int dx, int dy);          // counts of a mouse whose pointer stays put (relative mode)
void MouseButton(int button, bool down);   // 0 left, 1 right, 2 middle
void MouseWheel(int notches);              // positive away from the user
void Focus(bool gained);
// The desktop minimising or restoring the window (its messages), and the
// window hidden or shown through the video system.
void Minimize(bool minimized);
void Hide(bool hidden);
void CloseWindow();
// The desktop giving the window a new client size (a window manager's resize).
void ResizeWindow(int width, int height);

bool AttachPad();
void DetachPad();
// Buttons by name: a b x y back guide start leftstick rightstick
// leftshoulder rightshoulder dpup dpdown dpleft dpright.
bool PadButton(const std::string& name, bool down);
// Axes by name: leftx lefty rightx righty (-1..1, +y down as on the device)
// and lefttrigger righttrigger (0..1).
bool PadAxis(const std::string& name, float value);


}  // namespace platform::scripted
