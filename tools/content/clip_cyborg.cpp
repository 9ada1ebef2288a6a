// The player's clips: a standing aim per gun family with its idle, shot,
// reload and melee motions, and the eight-way run.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "model_cyborg.h"
#include "model_rig.h"

namespace {

const xm::vec3 kRight(1, 0, 0);
const xm::vec3 kUp(0, 1, 0);

// Offsets of a hold from the family's aim, all in design space.
struct Motion {
  xm::vec3 gripShift{0.0f};   // right hand (and the gun)
  xm::vec3 supportShift{0.0f};  // left hand, on top of following the gun
  glm::quat gunTurn{1, 0, 0, 0};  // the gun's turn about the grip
  float chestYaw = 0.0f;
  float chestPitch = 0.0f;  // forward lean, on top of the family's
  float headPitch = 0.0f;
  float supportRelease = 0.0f;  // 0 on the gun, 1 at `supportShift` alone
  xm::vec3 slide{0.0f};
  xm::vec3 magazine{0.0f};
};

float FamilyLean(GunFamily family) { return family == GunFamily::SubMachineGun ? 0.21f : 0.0f; }

void StandLegs(Pose& pose) {
  for (const int thigh : {kThighLeft, kThighRight}) pose.Turn(thigh, kRight, -0.08f);
  for (const int shin : {kShinLeft, kShinRight}) pose.Turn(shin, kRight, 0.14f);
  for (const int foot : {kFootLeft, kFootRight}) pose.Turn(foot, kRight, -0.06f);
  pose.shift[kHips] = xm::vec3(0, -0.02f, 0);
}

Pose Hold(GunFamily family, const Motion& m) {
  const Skeleton& s = CyborgSkeleton();
  const GunShape shape = ShapeOf(family);
  Pose pose(s);
  StandLegs(pose);
  pose.Turn(kSpine, kRight, 0.5f * (FamilyLean(family) + m.chestPitch));
  pose.Turn(kChest, kRight, 0.5f * (FamilyLean(family) + m.chestPitch));
  pose.Turn(kChest, kUp, m.chestYaw);
  pose.Turn(kHead, kRight, -0.5f * FamilyLean(family) + m.headPitch);

  const xm::vec3 grip = shape.muzzle - shape.muzzleFromGrip + m.gripShift;
  const glm::quat gun = m.gunTurn;
  pose.Reach(s, kUpperArmRight, kForearmRight, kHandRight, grip - gun * kGripFromWrist, xm::vec3(1, -1, -0.3f));
  pose.SetGlobalRotation(s, kHandRight, gun);
  const xm::vec3 onGun = grip + gun * shape.supportFromGrip;
  const xm::vec3 support = glm::mix(onGun, onGun + m.supportShift, m.supportRelease);
  pose.Reach(s, kUpperArmLeft, kForearmLeft, kHandLeft, support - gun * kGripFromWrist, xm::vec3(-1, -1, -0.3f));
  pose.SetGlobalRotation(s, kHandLeft, gun * glm::angleAxis(0.4f, xm::vec3(0, 0, 1)));
  pose.shift[kGunSlide] = m.slide;
  pose.shift[kGunMagazine] = m.magazine;
  return pose;
}

Clip IdleClip(GunFamily family) {
  return SampleClip(2.4, 8, [family](float phase) {
    Motion m;
    const float breath = std::sin(kTwoPi * phase);
    m.chestPitch = 0.015f * breath;
    m.gripShift = xm::vec3(0, 0.015f * breath, 0);
    m.headPitch = -0.02f * breath;
    return Hold(family, m);
  });
}

// Recoil kicks the gun up and back at once and settles; the slide cycles.
Clip ShotClip(GunFamily family) {
  const double durations[] = {0.2, 0.075, 0.11};
  const float kicks[] = {1.0f, 0.45f, 0.7f};
  const float kick = kicks[static_cast<int>(family)];
  return ClipAtPhases(durations[static_cast<int>(family)], {0.0f, 0.15f, 0.4f, 0.7f}, [family, kick](float phase) {
    const float k = phase < 0.15f ? phase / 0.15f : 1.0f - Ease(phase, 0.15f, 1.0f);
    Motion m;
    m.gripShift = xm::vec3(0, 0.05f, -0.1f) * (k * kick);
    m.gunTurn = glm::angleAxis(-0.35f * k * kick, kRight);
    m.chestPitch = -0.04f * k * kick;
    m.slide = xm::vec3(0, 0, -0.07f) * k;
    return Hold(family, m);
  });
}

// Tilt the gun in, drop the magazine, fetch a new one, seat it, rack the
// slide, back to aim.
Clip ReloadClip(GunFamily family) {
  const double durations[] = {1.2, 2.16, 2.16};
  return ClipAtPhases(durations[static_cast<int>(family)], {0.0f, 0.12f, 0.25f, 0.4f, 0.55f, 0.7f, 0.82f, 0.92f},
                      [family](float phase) {
                        const float lowered = Ease(phase, 0.0f, 0.15f) * (1.0f - Ease(phase, 0.85f, 1.0f));
                        Motion m;
                        m.gripShift = xm::vec3(0.12f, -0.35f, -0.35f) * lowered;
                        m.gunTurn = glm::angleAxis(0.5f * lowered, xm::vec3(0, 0, 1)) *
                                    glm::angleAxis(0.25f * lowered, kRight);
                        m.headPitch = 0.25f * lowered;
                        m.magazine = xm::vec3(0, -0.6f, 0) * (Ease(phase, 0.15f, 0.3f) * (1 - Ease(phase, 0.55f, 0.7f)));
                        m.supportShift = xm::vec3(-0.25f, -0.7f, -0.5f);
                        m.supportRelease = Bump(phase, 0.15f, 0.72f);
                        m.slide = xm::vec3(0, 0, -0.08f) * Bump(phase, 0.74f, 0.88f);
                        return Hold(family, m);
                      });
}

// A butt strike: wind up to the right, swing the gun across to the left.
Clip MeleeClip(GunFamily family) {
  return ClipAtPhases(0.6, {0.0f, 0.2f, 0.42f, 0.6f, 0.8f}, [family](float phase) {
    const float windUp = Bump(phase, 0.0f, 0.42f);
    const float strike = Bump(phase, 0.2f, 0.95f);
    Motion m;
    m.chestYaw = 0.45f * windUp - 0.7f * strike;
    m.chestPitch = 0.12f * strike;
    m.gripShift = xm::vec3(0.35f, 0.1f, -0.4f) * windUp + xm::vec3(-0.3f, 0.05f, 0.25f) * strike;
    m.gunTurn = glm::angleAxis(-0.6f * windUp + 0.5f * strike, kUp);
    return Hold(family, m);
  });
}

}  // namespace

GunShape ShapeOf(GunFamily family) {
  switch (family) {
    case GunFamily::Pistol:
      return {{0, 0.12f, 0.36f}, {-0.1f, -0.03f, -0.02f}, {-0.15f, 3.5f, 1.5f}};
    case GunFamily::SubMachineGun:
      return {{0, 0.1f, 0.9f}, {0, -0.03f, 0.36f}, {-0.2f, 2.75f, 2.0f}};
    case GunFamily::MachineGun:
      break;
  }
  return {{0, 0.15f, 0.8f}, {0, -0.05f, 0.42f}, {-0.15f, 3.5f, 1.5f}};
}

GunClips MakeGunClips(GunFamily family) {
  return {IdleClip(family), ReloadClip(family), ShotClip(family), MeleeClip(family)};
}

Clip MakeWalkClip(int directionSlot) {
  const xm::vec3 directions[] = {{0, 0, -1}, {-1, 0, -1}, {1, 0, -1}, {0, 0, 1},
                                 {1, 0, 1},  {-1, 0, 1},  {-1, 0, 0}, {1, 0, 0}};
  const xm::vec3 dir = glm::normalize(directions[directionSlot - 1]);
  // Running backwards is slower and shorter-strided; sideways steps are short.
  const float stride = dir.z < -0.1f ? 0.5f : (std::abs(dir.z) < 0.1f ? 0.45f : 0.7f);
  const double duration = dir.z < -0.1f ? 0.62 : 0.5;
  const xm::vec3 swingAxis = glm::cross(xm::vec3(0, -1, 0), dir);
  return SampleClip(duration, 12, [dir, stride, swingAxis](float phase) {
    Motion still;
    Pose pose = Hold(GunFamily::Pistol, still);
    const Skeleton& s = CyborgSkeleton();
    for (const int side : {0, 1}) {
      const float legPhase = kTwoPi * phase + (side == 0 ? 0.0f : kPi);
      const int thigh = side == 0 ? kThighLeft : kThighRight;
      const int shin = side == 0 ? kShinLeft : kShinRight;
      const int foot = side == 0 ? kFootLeft : kFootRight;
      pose.local[thigh] = glm::angleAxis(stride * std::sin(legPhase), swingAxis);
      // The knee folds while the leg swings through to the front.
      const float lift = std::max(0.0f, std::cos(legPhase));
      pose.local[shin] = glm::angleAxis(0.12f + 1.1f * lift * lift, kRight);
      pose.SetGlobalRotation(s, foot, glm::angleAxis(-0.25f * lift, kRight));
    }
    pose.shift[kHips] = xm::vec3(0, -0.05f - 0.07f * std::abs(std::sin(kTwoPi * phase)), 0);
    pose.local[kHips] = glm::angleAxis(0.08f * std::sin(kTwoPi * phase), kUp);
    pose.Turn(kSpine, glm::cross(kUp, dir), 0.08f);
    return pose;
  });
}
