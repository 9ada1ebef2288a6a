// The two ground robots and their heads: the clawed melee robot (walk and
// pinch attack) and the rolling bomb robot. Both are drawn at
// S(2.5) x facing x T(body - (0, 1, 0)) with their bodies resting at
// y = 2.5, facing +Z.
#include "model_output.h"
#include "model_rig.h"

namespace {

constexpr float kRestHeight = 2.5f;
// The share of their round parts' segments the robots keep in the meshes
// drawn far away ("...Far.mesh", same joints and texture). The bomb robot
// keeps more: its yoke hugs its ball, and coarser rings let it show through.
constexpr float kMeleeFarDetail = 0.5f, kBombFarDetail = 0.75f;
// The draw rule puts the model 1 below the body position, so the anchor is at y = 1.5. A point at
// y = 2.5 becomes (2.5 - 1.5) / 2.5 = 0.4 in model space, and drawing brings it back: 0.4 * 2.5 +
// 1.5 = 2.5.
xm::mat4 RobotFrame() { return DrawFrame(2.5f, 0.0f, {0, kRestHeight - 1.0f, 0}); }

// Swatches of "MeleeRobot.dds" and "BombRobot.dds".
enum { kRust, kDarkSteel, kBlack, kRedEye, kSteel, kStripe };
// Both lists count from 0, each for its own texture. AddBombHead colours the eye with kRedEye,
// whose value 3 equals kSpark here, so reordering either list changes the eye.
enum { kBombBlack, kBombRed, kBombDark, kSpark, kBombSteel, kBombYellow, kFuseCord };

// The values double as joint indices, so MeleeSkeleton has to add its joints in exactly this
// order: parents, mesh parts and poses all refer to them by these names.
enum MeleeJoint {
  kPelvis, kTorso, kHead, kShoulderL, kElbowL, kClawL, kShoulderR, kElbowR, kClawR,
  kHipL, kKneeL, kFootL, kHipR, kKneeR, kFootR, kPincerL, kPincerR
};

Skeleton MeleeSkeleton() {
  Skeleton s;
  s.Add("pelvis", -1, {0, 1.7f, 0});
  s.Add("torso", kPelvis, {0, 2.0f, 0});
  s.Add("head", kTorso, {0, 3.55f, 0});
  s.Add("shoulderL", kTorso, {-0.82f, 3.05f, 0});
  s.Add("elbowL", kShoulderL, {-0.95f, 2.35f, 0.1f});
  s.Add("clawL", kElbowL, {-0.95f, 1.65f, 0.3f});
  s.Add("shoulderR", kTorso, {0.82f, 3.05f, 0});
  s.Add("elbowR", kShoulderR, {0.95f, 2.35f, 0.1f});
  s.Add("clawR", kElbowR, {0.95f, 1.65f, 0.3f});
  s.Add("hipL", kPelvis, {-0.38f, 1.6f, 0});
  s.Add("kneeL", kHipL, {-0.4f, 0.9f, 0.08f});
  s.Add("footL", kKneeL, {-0.4f, 0.18f, 0});
  s.Add("hipR", kPelvis, {0.38f, 1.6f, 0});
  s.Add("kneeR", kHipR, {0.4f, 0.9f, 0.08f});
  s.Add("footR", kKneeR, {0.4f, 0.18f, 0});
  s.Add("pincerL", kClawL, {-0.95f, 1.55f, 0.42f});
  s.Add("pincerR", kClawR, {0.95f, 1.55f, 0.42f});
  return s;
}

// The head on its own, centred on `centre` (used on the robot and as debris).
void AddMeleeHead(MeshBuilder& mesh, const xm::vec3& centre, float size) {
  // The joint is left to the caller: MeleeMesh selects kHead first, the debris head selects none.
  // Offsets and sizes are all multiplied by `size`, which keeps the proportions.
  mesh.SetSwatch(kRust);
  // Four segments turn the lathe into a square block, and the eighth turn brings a flat side to
  // the front. At eye height the radius is about 0.54, so that side lies near 0.54 * cos(45
  // degrees) = 0.38, and the eye box, ending at 0.42, sticks out of it.
  mesh.AddLathe(Place(centre, {0, kPi / 4, 0}, xm::vec3(size)),
                {{0, -0.4f}, {0.5f, -0.4f}, {0.5f, -0.4f}, {0.56f, -0.1f}, {0.5f, 0.3f}, {0.5f, 0.3f}, {0, 0.42f}},
                4);
  mesh.SetSwatch(kRedEye);
  mesh.AddBox(Place(centre + xm::vec3(0, 0.02f, 0.37f) * size), xm::vec3(0.28f, 0.08f, 0.05f) * size);
  mesh.SetSwatch(kDarkSteel);
  for (const float x : {-0.22f, 0.22f}) {  // antenna tubes
    mesh.AddCylinder(Place(centre + xm::vec3(x, 0.55f, -0.1f) * size), 0.05f * size, 0.35f * size, 8);
    mesh.SetSwatch(kRedEye);
    mesh.AddSphere(Place(centre + xm::vec3(x, 0.74f, -0.1f) * size), 0.07f * size, 6, 8);
    // The tip changed the swatch, so it is put back for the second tube.
    mesh.SetSwatch(kDarkSteel);
  }
}

MeshBuilder MeleeMesh(const Skeleton& s, float detail = 1.0f) {
  MeshBuilder mesh;
  mesh.SetDetail(detail);
  mesh.SetJoint(kPelvis);
  mesh.SetSwatch(kDarkSteel);
  mesh.AddBox(Place(s.BindPosition(kPelvis)), {0.55f, 0.22f, 0.4f});
  mesh.SetJoint(kTorso);
  mesh.SetSwatch(kRust);
  mesh.AddLathe(Place(s.BindPosition(kTorso), {0, 0, 0}, {1, 1, 0.85f}),
                {{0, -0.1f}, {0.5f, -0.1f}, {0.5f, -0.1f}, {0.7f, 0.3f}, {0.74f, 0.7f}, {0.66f, 1.15f},
                 {0.66f, 1.15f}, {0.3f, 1.3f}, {0.3f, 1.3f}, {0, 1.3f}},
                20);
  mesh.SetSwatch(kStripe);
  // Uses the torso's 0.85 depth scale so the gap stays even all round. The stripe's radius of at
  // least 0.75 clears the torso, which is 0.74 wide at the stripe's upper edge; a smaller one
  // would sink in.
  mesh.AddLathe(Place(s.BindPosition(kTorso) + xm::vec3(0, 0.5f, 0), {0, 0, 0}, {1, 1, 0.85f}),
                {{0.75f, 0}, {0.77f, 0.05f}, {0.77f, 0.15f}, {0.75f, 0.2f}}, 20);
  mesh.SetSwatch(kSteel);
  // Still bound to the torso, so the head turns on a fixed neck. It spans y = 3.3, the torso's
  // top, to 3.6, the head's underside.
  mesh.AddCylinder(Place(s.BindPosition(kHead) - xm::vec3(0, 0.1f, 0)), 0.18f, 0.3f, 10);  // neck
  mesh.SetJoint(kHead);
  AddMeleeHead(mesh, s.BindPosition(kHead) + xm::vec3(0, 0.45f, 0), 1.0f);
  for (const int side : {0, 1}) {
    const int shoulder = side == 0 ? kShoulderL : kShoulderR;
    const int elbow = side == 0 ? kElbowL : kElbowR;
    const int claw = side == 0 ? kClawL : kClawR;
    const int pincer = side == 0 ? kPincerL : kPincerR;
    const int hip = side == 0 ? kHipL : kHipR;
    const int knee = side == 0 ? kKneeL : kKneeR;
    const int foot = side == 0 ? kFootL : kFootR;
    mesh.SetSwatch(kRust);
    mesh.SetJoint(shoulder);
    mesh.AddSphere(Place(s.BindPosition(shoulder)), 0.3f, 8, 12);
    mesh.SetSwatch(kSteel);
    AddBone(mesh, s, shoulder, elbow, 0.14f);
    AddBone(mesh, s, elbow, claw, 0.12f);
    // Pincers: a fixed jaw on the claw and a moving one on the pincer joint.
    mesh.SetSwatch(kDarkSteel);
    // AddBone left the elbow selected, so the claw must be chosen again or the fixed jaw would not
    // follow it.
    mesh.SetJoint(claw);
    mesh.AddBox(Place(s.BindPosition(claw) + xm::vec3(0, -0.25f, 0.05f), {0.3f, 0, 0}), {0.1f, 0.32f, 0.08f});
    mesh.SetJoint(pincer);
    mesh.AddBox(Place(s.BindPosition(pincer) + xm::vec3(0, -0.2f, 0.12f), {0.6f, 0, 0}), {0.08f, 0.28f, 0.06f});
    mesh.SetSwatch(kSteel);
    AddBone(mesh, s, hip, knee, 0.16f);
    AddBone(mesh, s, knee, foot, 0.14f);
    mesh.SetJoint(foot);
    mesh.SetSwatch(kBlack);
    // The centre is at y = 0.18 - 0.08 = 0.1 and the half height is 0.1, which puts the sole
    // exactly on the floor.
    mesh.AddBox(Place(s.BindPosition(foot) + xm::vec3(0, -0.08f, 0.12f)), {0.22f, 0.1f, 0.36f});
  }
  return mesh;
}

// Walk: legs stride, arms swing against them, the body rocks.
Clip MeleeWalk(const Skeleton& s) {
  return SampleClip(0.8, 12, [&s](float phase) {
    Pose pose(s);
    const float swing = std::sin(kTwoPi * phase);
    for (const int side : {0, 1}) {
      const float sign = side == 0 ? 1.0f : -1.0f;
      // The right leg runs half a cycle behind the left. Whole sine periods make phase 1 equal
      // phase 0, so the walk loops without a jump.
      const float legPhase = kTwoPi * phase + (side == 0 ? 0.0f : kPi);
      pose.Turn(side == 0 ? kHipL : kHipR, {-1, 0, 0}, 0.5f * std::sin(legPhase));
      // The cosine is positive while the hip's sine rises, which is when the leg swings forward.
      // Only then does the knee fold, up to 1.0 radian; on the way back it keeps the 0.1 bend.
      const float lift = std::max(0.0f, std::cos(legPhase));
      pose.Turn(side == 0 ? kKneeL : kKneeR, {1, 0, 0}, 0.1f + 0.9f * lift);
      pose.Turn(side == 0 ? kShoulderL : kShoulderR, {1, 0, 0}, 0.35f * sign * swing - 0.2f);
      pose.Turn(side == 0 ? kElbowL : kElbowR, {1, 0, 0}, -0.4f);
    }
    // Sinks the whole body twice per cycle, deepest when the legs are spread furthest and reach
    // least far down.
    pose.shift[kPelvis] = xm::vec3(0, -0.08f * std::abs(std::sin(kTwoPi * phase)), 0);
    pose.Turn(kTorso, {0, 1, 0}, 0.12f * swing);
    return pose;
  });
}

// Attack: raise both claws, snap them down and forward, pinch, recover. One
// strike a second, matching the robot's attack rate.
Clip MeleeAttack(const Skeleton& s) {
  return ClipAtPhases(1.0, {0.0f, 0.25f, 0.45f, 0.55f, 0.7f, 0.85f}, [&s](float phase) {
    Pose pose(s);
    // The raise peaks at phase 0.25 and the strike at 0.625, overlapping from 0.35 to 0.5 so one
    // flows into the other. Both are zero at phase 0 and from 0.9 on, so the attack starts and
    // ends in the same pose.
    const float raise = Bump(phase, 0.0f, 0.5f);
    const float strike = Bump(phase, 0.35f, 0.9f);
    for (const int side : {0, 1}) {
      const float sign = side == 0 ? 1.0f : -1.0f;
      // Negative turns about X lift the arms forward and up. The angle goes from -2.2 at phase
      // 0.25 through about -1.33 at 0.45 to -1.09 at 0.55, which is the snap downwards.
      pose.Turn(side == 0 ? kShoulderL : kShoulderR, {1, 0, 0}, -2.2f * raise - 1.2f * strike);
      pose.Turn(side == 0 ? kShoulderL : kShoulderR, {0, 0, 1}, sign * 0.3f * strike);
      pose.Turn(side == 0 ? kElbowL : kElbowR, {1, 0, 0}, -0.9f * raise + 0.3f * strike);
      // Swings the front jaw back towards the fixed one, closing most at phase 0.575, just before
      // the strike is deepest.
      pose.Turn(side == 0 ? kPincerL : kPincerR, {1, 0, 0}, 0.6f * Bump(phase, 0.4f, 0.75f));
      // Works with the hip turn and the pelvis shift below as a crouch: at full strike the thigh
      // goes 0.2 forward and the knee bends 0.4, leaving the shin 0.2 back.
      pose.Turn(side == 0 ? kKneeL : kKneeR, {1, 0, 0}, 0.2f + 0.2f * strike);
      pose.Turn(side == 0 ? kHipL : kHipR, {-1, 0, 0}, 0.2f * strike);
    }
    pose.Turn(kTorso, {1, 0, 0}, -0.15f * raise + 0.3f * strike);
    pose.shift[kPelvis] = xm::vec3(0, -0.15f * strike, 0.1f * strike);
    return pose;
  });
}

// As with the melee robot, BombSkeleton must add its joints in this order. The enums share one
// scope, hence kBombHead beside kHead.
enum BombJoint { kBase, kBall, kBody, kBombHead, kFuse, kArmL, kArmR };

Skeleton BombSkeleton() {
  Skeleton s;
  s.Add("base", -1, {0, 1.1f, 0});
  // Shares the base's position but is a joint of its own, and the body hangs from the base, so the
  // rolling ball does not carry the body round with it.
  s.Add("ball", kBase, {0, 1.1f, 0});
  s.Add("body", kBase, {0, 1.9f, 0});
  s.Add("head", kBody, {0, 2.5f, 0});
  s.Add("fuse", kBombHead, {0, 3.25f, 0});
  s.Add("armL", kBody, {-0.8f, 2.3f, 0});
  s.Add("armR", kBody, {0.8f, 2.3f, 0});
  return s;
}

// The bomb itself with its fuse, centred on `centre`.
void AddBombHead(MeshBuilder& mesh, const xm::vec3& centre, float radius, int fuseJoint) {
  mesh.SetSwatch(kBombBlack);
  mesh.AddSphere(Place(centre), radius, 14, 20);
  mesh.SetSwatch(kBombRed);
  mesh.AddLathe(Place(centre), {{radius * 1.02f, -0.12f * radius}, {radius * 1.04f, 0}, {radius * 1.02f, 0.12f * radius}},
                20);
  mesh.SetSwatch(kBombSteel);
  mesh.AddCylinder(Place(centre + xm::vec3(0, radius * 0.98f, 0)), radius * 0.28f, radius * 0.2f, 12);
  mesh.SetSwatch(kRedEye);
  mesh.AddSphere(Place(centre + xm::vec3(0, 0.15f, 0.92f) * radius, {0, 0, 0}, {1.4f, 0.6f, 0.5f}), 0.18f * radius,
                 6, 10);
  // Only the cord and spark may go to another joint. A negative `fuseJoint` keeps them on the
  // caller's joint, and that joint is selected again at the end.
  const int joint = mesh.Joint();
  mesh.SetJoint(fuseJoint < 0 ? joint : fuseJoint);
  mesh.SetSwatch(kFuseCord);
  // In units of the radius, the tilted cord's upper end comes to about (0.12, 1.54), where the
  // spark sits. Changing the tilt or length means moving the spark too.
  mesh.AddCylinder(Place(centre + xm::vec3(0.05f, 1.3f, 0) * radius, {0, 0, -0.3f}), 0.05f * radius, 0.5f * radius,
                   6);
  mesh.SetSwatch(kSpark);
  mesh.AddSphere(Place(centre + xm::vec3(0.13f, 1.55f, 0) * radius), 0.11f * radius, 6, 8);
  mesh.SetJoint(joint);
}

MeshBuilder BombMesh(const Skeleton& s, float detail = 1.0f) {
  MeshBuilder mesh;
  mesh.SetDetail(detail);
  mesh.SetJoint(kBall);
  mesh.SetSwatch(kBombSteel);
  mesh.AddSphere(Place(s.BindPosition(kBall)), 1.05f, 12, 16);
  mesh.SetSwatch(kBombYellow);  // tread bands show the roll
  // A plain ring turning about its own axis looks still, so two crossed bands ensure that one is
  // seen to tumble. Their outer radius of 1.1 equals the ball's height, so they just touch the
  // floor.
  for (const float angle : {0.0f, kPi / 2}) {
    mesh.AddLathe(Place(s.BindPosition(kBall), {0, angle, kPi / 2}),
                  {{1.06f, -0.12f}, {1.1f, -0.06f}, {1.1f, 0.06f}, {1.06f, 0.12f}}, 24);
  }
  mesh.SetJoint(kBody);
  mesh.SetSwatch(kBombDark);
  mesh.AddLathe(Place(s.BindPosition(kBody) - xm::vec3(0, 0.45f, 0)),
                {{0.95f, 0}, {0.75f, 0.35f}, {0.75f, 0.35f}, {0.5f, 0.5f}}, 16);  // yoke over the ball
  mesh.SetSwatch(kBombSteel);
  for (const int arm : {kArmL, kArmR}) {
    mesh.SetJoint(arm);
    const float side = arm == kArmL ? -1.0f : 1.0f;
    mesh.AddCapsule(Place(s.BindPosition(arm) + xm::vec3(side * 0.15f, -0.2f, 0), {0, 0, side * 0.4f}), 0.1f, 0.4f,
                    8);
  }
  mesh.SetJoint(kBombHead);
  AddBombHead(mesh, s.BindPosition(kBombHead), 0.75f, kFuse);
  return mesh;
}

// Rolling: the ball turns one revolution per cycle (eight keys so each step
// stays well under half a turn), the bomb bobs and the fuse flickers.
Clip BombRoll(const Skeleton& s) {
  return SampleClip(0.8, 8, [&s](float phase) {
    Pose pose(s);
    // A positive turn about X carries the top of the ball towards +Z, the robot's front, so it
    // rolls forwards.
    pose.local[kBall] = glm::angleAxis(kTwoPi * phase, xm::vec3(1, 0, 0));
    pose.shift[kBody] = xm::vec3(0, 0.06f * std::sin(2 * kTwoPi * phase), 0);
    pose.Turn(kBombHead, {0, 0, 1}, 0.06f * std::sin(kTwoPi * phase));
    // Whole multiples of the cycle keep the loop closed. Three swings still show with eight keys;
    // four would put each key on a zero of the sine and the fuse would stand still.
    pose.Turn(kFuse, {0, 0, 1}, 0.3f * std::sin(3 * kTwoPi * phase));
    pose.Turn(kArmL, {1, 0, 0}, 0.5f * std::sin(kTwoPi * phase));
    pose.Turn(kArmR, {1, 0, 0}, -0.5f * std::sin(kTwoPi * phase));
    return pose;
  });
}

}  // namespace

void WriteRobotModels(ModelOutput& out) {
  // One skeleton serves both meshes and both clips, and all get the same frame; otherwise joint
  // indices or spaces would no longer agree between mesh and animation.
  const Skeleton melee = MeleeSkeleton();
  out.AddMesh("Assets/RobotAttack.mesh", MeleeMesh(melee), RobotFrame(), "MeleeRobot.dds");
  out.AddMesh("Assets/RobotAttackFar.mesh", MeleeMesh(melee, kMeleeFarDetail), RobotFrame(), "MeleeRobot.dds");
  out.AddClip("Assets/RobotMove.anim", melee, MeleeWalk(melee), RobotFrame());
  out.AddClip("Assets/RobotAttack.anim", melee, MeleeAttack(melee), RobotFrame());

  const Skeleton bomb = BombSkeleton();
  out.AddMesh("Assets/BombEnemy.mesh", BombMesh(bomb), RobotFrame(), "BombRobot.dds");
  out.AddMesh("Assets/BombEnemyFar.mesh", BombMesh(bomb, kBombFarDetail), RobotFrame(), "BombRobot.dds");
  out.AddClip("Assets/BombEnemy.anim", bomb, BombRoll(bomb), RobotFrame());

  // Debris pieces are drawn unscaled at their own position.
  MeshBuilder meleeHead;
  // RobotFrame's scaling cancels out when drawn, so the worn head appears at size 1.0 and this
  // piece at 0.55 of it.
  AddMeleeHead(meleeHead, xm::vec3(0.0f), 0.55f);
  out.AddMesh("Assets/MeleeEnemyHead.mesh", meleeHead, xm::Identity(), "MeleeRobot.dds");
  MeshBuilder bombHead;
  // There is no fuse joint here, so -1 leaves the cord and spark with the rest. The radius is 0.45
  // against 0.75 on the robot.
  AddBombHead(bombHead, xm::vec3(0.0f), 0.45f, -1);
  out.AddMesh("Assets/BombEnemyHead.mesh", bombHead, xm::Identity(), "BombRobot.dds");
}
