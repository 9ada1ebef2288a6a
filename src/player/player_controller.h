// The player controller: walking relative to the camera, looking with the
// mouse or the right stick, and turning the model to the camera's direction.
// The look runs once per drawn frame (the renderer's update, while the free
// camera is off), the walk in every arena step before the physics step.
//
// Units: world units, seconds, radians. Nothing is owned; the camera is the
// renderer's player camera.
#pragma once

#include "gfx/camera.h"
#include "input/input_state.h"
#include "platform/input_devices.h"
#include "player/player.h"

class PhysicsWorld;

// What steers the walk this frame: W, A, S, D held, or with the pad in
// control its left stick (-1..1, +y forward).
struct MoveControls {
  bool forward = false, left = false, back = false, right = false;
  bool usePad = false;
  float stickX = 0.0f, stickY = 0.0f;
};

// W, A, S, D from the live keyboard, or the stick when the pad option is on
// and a pad is connected.
MoveControls ReadMoveControls(const platform::GamePad::State& pad, bool gamePadControl);

// The unit walk direction on the ground (zero when nothing is held).
glm::vec3 MoveDirection(const Camera& camera, const MoveControls& controls, float dt);
// Units per second for walking along `direction`: 20, 5 in mud or webbed,
// times 0.65 backwards and 0.75 sideways.
float MoveSpeed(const Player& player, const Camera& camera, const glm::vec3& direction);
// Turns the camera by the mouse counts read since the last look (pad off;
// each count turns by 1/60 x the look scale, whatever the frame rate) or by
// the right stick (pad on, times dt), scaled by the sensitivity setting
// (0..1); pitch stays in +-0.75. The counts are taken either way: they are
// zero afterwards.
void Look(Camera& camera, MouseCounts& counts, const platform::GamePad::State& pad, float dt, float sensitivity,
          bool gamePadControl);
// The model's turn about y so that it faces where the camera looks.
float FacingAngle(const Camera& camera);

// The look of one drawn frame: the mouse counts or the stick turn the
// camera, except for a frozen player (whose counts are dropped).
void TurnCamera(const Player& player, Camera& camera, MouseCounts& mouseCounts, const platform::GamePad::State& pad,
                float dt, float sensitivity, bool gamePadControl);
// One step of walking where the camera looks (a frozen player stands), and
// the model turned to the camera's direction.
void WalkPlayer(Player& player, const Camera& camera, const MoveControls& controls, float dt);

// The player's world matrix: its facing, then its position. The renderer
// draws the player and its gun with it (after the model's own scale and turn).
xm::mat4 PlayerWorld(const Player& player);
// Points the camera from behind the player's shoulder (the anchor
// (-0.85, 0.85, 0) in player space).
void FollowPlayer(Camera& camera, const Player& player);
// Sets the camera's distance for this frame: as far as the full 3.5 units
// when nothing is in the way, else in front of the nearest ground, wall or
// obstacle body between the point it looks at and its eye (the player's own
// body aside), looking from just outside a wall the look-at point has gone
// into. It comes in at once and backs out at 4 units a second. The more
// the straight way back is blocked, the more the eye is lifted above the
// pitch (up to 1.35 radians, never past 1.35 in all), moving 3 radians a
// second, so a wall behind the player gives a view down over it.
void KeepCameraClear(Camera& camera, const Player& player, const PhysicsWorld& physics, float dt);

// The game's per-frame player input, around the weapon actions and
// Player::Update: BeginPlayerFrame picks the walk clip from the direction
// code (0 none, 1 back, 2 back-left, 3 back-right, 4 forward, 5 forward-right,
// 6 forward-left, 7 left, 8 right; a frozen player keeps its clip) and counts
// the fire cooldown down; FinishPlayerFrame aims the body where the camera
// looks, clears the in-mud flag and lifts the box to span the body's height.
void BeginPlayerFrame(Player& player, int directionCode, float dt);
void FinishPlayerFrame(Player& player, const Camera& camera);
