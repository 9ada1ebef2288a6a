// The spider boss: an armoured body with a gun turret and eight three-part
// legs, and its six clips (walk, three attacks, gun spin, death). Drawn at
// S(8.5) x facing x T(body - (0, 1, 0)) with the body resting at y = 2.5;
// the body fills the hit sphere (radius 2.5 at 2 above the body position)
// and the front is +Z.
#include <string>

#include "model_output.h"
#include "model_rig.h"

namespace {

xm::mat4 SpiderFrame() { return DrawFrame(8.5f, 0.0f, {0, 1.5f, 0}); }

// Swatches of "SpiderBoss.dds".
enum { kArmour, kSteel, kBlack, kEye, kVenom, kGold };

enum SpiderJoint { kRoot, kAbdomen, kHeadJoint, kTurret, kBarrels, kFangL, kFangR, kFirstLeg };
constexpr int kLegs = 8;
// Leg i: hip kFirstLeg + 3i, knee + 1, foot + 2. Legs 0-3 on the left from
// front to back, 4-7 on the right.
int Hip(int leg) { return kFirstLeg + 3 * leg; }

xm::vec3 HipPosition(int leg) {
  const float side = leg < 4 ? -1.0f : 1.0f;
  const float z = 1.3f - 0.85f * static_cast<float>(leg % 4);
  return {side * 1.3f, 4.3f, z};
}

// Outward direction of a leg in the ground plane (front legs reach forward).
xm::vec3 LegDirection(int leg) {
  const float side = leg < 4 ? -1.0f : 1.0f;
  const float angle = 0.75f - 0.5f * static_cast<float>(leg % 4);  // radians from sideways towards the front
  return {side * std::cos(angle), 0, std::sin(angle)};
}

Skeleton SpiderSkeleton() {
  Skeleton s;
  s.Add("root", -1, {0, 4.5f, 0});
  s.Add("abdomen", kRoot, {0, 4.7f, -1.2f});
  s.Add("head", kRoot, {0, 4.4f, 1.4f});
  s.Add("turret", kRoot, {0, 5.7f, 0.4f});
  s.Add("barrels", kTurret, {0, 5.95f, 1.2f});
  s.Add("fangL", kHeadJoint, {-0.4f, 3.9f, 2.4f});
  s.Add("fangR", kHeadJoint, {0.4f, 3.9f, 2.4f});
  for (int leg = 0; leg < kLegs; ++leg) {
    const xm::vec3 hip = HipPosition(leg);
    const xm::vec3 out = LegDirection(leg);
    const std::string n = std::to_string(leg);
    const int h = s.Add("hip" + n, kRoot, hip);
    const int k = s.Add("knee" + n, h, hip + out * 2.6f + xm::vec3(0, 2.0f, 0));
    s.Add("foot" + n, k, hip + out * 5.6f + xm::vec3(0, -4.3f, 0));
  }
  return s;
}

MeshBuilder SpiderMesh(const Skeleton& s) {
  MeshBuilder mesh;
  mesh.SetJoint(kRoot);
  mesh.SetSwatch(kArmour);
  mesh.AddSphere(Place(s.BindPosition(kRoot) + xm::vec3(0, 0, 0.2f), {0, 0, 0}, {1.5f, 0.9f, 1.35f}), 1.25f, 14, 22);
  mesh.SetSwatch(kGold);
  mesh.AddLathe(Place(s.BindPosition(kRoot), {0, 0, 0}, {1.5f, 1, 1.35f}),
                {{1.27f, -0.1f}, {1.3f, 0}, {1.27f, 0.1f}}, 22);
  mesh.SetJoint(kAbdomen);
  mesh.SetSwatch(kArmour);
  const xm::vec3 abdomen = s.BindPosition(kAbdomen) + xm::vec3(0, 0.3f, -1.1f);
  mesh.AddSphere(Place(abdomen, {0.25f, 0, 0}, {1.0f, 0.85f, 1.2f}), 2.0f, 16, 24);
  mesh.SetSwatch(kVenom);
  for (int i = 0; i < 3; ++i) {  // glowing venom sacs on the back
    mesh.AddSphere(Place(abdomen + xm::vec3(0, 1.55f - 0.2f * i, -0.7f * i + 0.3f), {0, 0, 0}, {1.4f, 0.5f, 1}),
                   0.35f, 8, 12);
  }
  mesh.SetJoint(kHeadJoint);
  mesh.SetSwatch(kArmour);
  const xm::vec3 head = s.BindPosition(kHeadJoint) + xm::vec3(0, 0, 0.5f);
  mesh.AddSphere(Place(head, {0, 0, 0}, {1.1f, 0.8f, 1.0f}), 0.95f, 12, 18);
  mesh.SetSwatch(kEye);
  for (int i = 0; i < 6; ++i) {
    const float x = (i % 3 - 1) * 0.32f;
    const float y = i < 3 ? 0.35f : 0.1f;
    mesh.AddSphere(Place(head + xm::vec3(x, y, 0.85f - std::abs(x) * 0.3f)), i < 3 ? 0.14f : 0.1f, 6, 10);
  }
  for (const int fang : {kFangL, kFangR}) {
    mesh.SetJoint(fang);
    mesh.SetSwatch(kBlack);
    mesh.AddCone(Place(s.BindPosition(fang), {kPi, 0, 0}), 0.18f, 0.8f, 8);
  }
  mesh.SetJoint(kTurret);
  mesh.SetSwatch(kSteel);
  mesh.AddCylinder(Place(s.BindPosition(kTurret)), 0.65f, 0.5f, 16);
  mesh.AddBox(Place(s.BindPosition(kTurret) + xm::vec3(0, 0.35f, 0.3f)), {0.45f, 0.25f, 0.6f});
  mesh.SetJoint(kBarrels);
  mesh.SetSwatch(kBlack);
  const xm::vec3 hub = s.BindPosition(kBarrels);
  for (int b = 0; b < 4; ++b) {
    const float a = kTwoPi * b / 4 + kPi / 4;
    mesh.AddCylinder(Place(hub + xm::vec3(0.16f * std::cos(a), 0.16f * std::sin(a), 0.7f), {kPi / 2, 0, 0}), 0.08f,
                     1.4f, 8);
  }
  mesh.SetSwatch(kGold);
  mesh.AddCylinder(Place(hub + xm::vec3(0, 0, 1.1f), {kPi / 2, 0, 0}), 0.3f, 0.12f, 12);
  for (int leg = 0; leg < kLegs; ++leg) {
    mesh.SetSwatch(kSteel);
    mesh.SetJoint(Hip(leg));
    mesh.AddSphere(Place(s.BindPosition(Hip(leg))), 0.38f, 8, 12);
    mesh.SetSwatch(kArmour);
    AddBone(mesh, s, Hip(leg), Hip(leg) + 1, 0.28f);
    mesh.SetSwatch(kBlack);
    AddBone(mesh, s, Hip(leg) + 1, Hip(leg) + 2, 0.2f);
    mesh.SetSwatch(kGold);
    mesh.SetJoint(Hip(leg) + 1);
    mesh.AddSphere(Place(s.BindPosition(Hip(leg) + 1)), 0.3f, 8, 10);
  }
  return mesh;
}

// Lifts and swings leg `leg` forward by `swing` (radians about the vertical)
// and `lift` (radians up), bending the knee to keep the foot near the ground.
void MoveLeg(Pose& pose, int leg, float swing, float lift) {
  const xm::vec3 out = LegDirection(leg);
  pose.Turn(Hip(leg), {0, 1, 0}, leg < 4 ? swing : -swing);
  pose.Turn(Hip(leg), glm::cross(out, xm::vec3(0, 1, 0)), -lift);
  pose.Turn(Hip(leg) + 1, glm::cross(out, xm::vec3(0, 1, 0)), 0.5f * lift);
}

// Alternating gait: legs 0, 2, 5, 7 step while 1, 3, 4, 6 push, then swap.
Pose WalkPose(const Skeleton& s, float phase) {
  Pose pose(s);
  for (int leg = 0; leg < kLegs; ++leg) {
    const bool groupA = (leg < 4) == (leg % 2 == 0);
    const float p = kTwoPi * phase + (groupA ? 0.0f : kPi);
    MoveLeg(pose, leg, -0.3f * std::cos(p), 0.45f * std::max(0.0f, std::sin(p)));
  }
  pose.shift[kRoot] = xm::vec3(0, 0.12f * std::abs(std::sin(kTwoPi * phase)), 0);
  pose.Turn(kAbdomen, {1, 0, 0}, 0.06f * std::sin(kTwoPi * phase));
  return pose;
}

// Front legs rear up and stab down, fangs snap; `reach` scales how far.
Clip Strike(const Skeleton& s, double duration, int pairs, float reach) {
  return ClipAtPhases(duration, {0.0f, 0.2f, 0.4f, 0.5f, 0.65f, 0.8f}, [&s, pairs, reach](float phase) {
    Pose pose = WalkPose(s, 0.0f);
    const float rear = Bump(phase, 0.0f, 0.5f);
    const float stab = Bump(phase, 0.35f, 0.85f);
    for (int pair = 0; pair < pairs; ++pair) {
      for (const int leg : {pair, pair + 4}) MoveLeg(pose, leg, 0.5f * rear * reach, (1.3f * rear - 0.4f * stab) * reach);
    }
    pose.Turn(kRoot, {1, 0, 0}, (-0.25f * rear + 0.2f * stab) * reach);
    pose.shift[kRoot] = xm::vec3(0, 0.5f * rear * reach, 0.4f * stab * reach);
    pose.Turn(kFangL, {0, 1, 0}, 0.5f * Bump(phase, 0.4f, 0.7f));
    pose.Turn(kFangR, {0, 1, 0}, -0.5f * Bump(phase, 0.4f, 0.7f));
    return pose;
  });
}

Clip GunSpin(const Skeleton& s) {
  return SampleClip(1.0, 16, [&s](float phase) {
    Pose pose = WalkPose(s, 0.0f);
    pose.local[kBarrels] = glm::angleAxis(kTwoPi * 4 * phase, xm::vec3(0, 0, 1));
    pose.local[kTurret] = glm::angleAxis(0.35f * std::sin(kTwoPi * phase), xm::vec3(0, 1, 0));
    pose.shift[kRoot] = xm::vec3(0, -0.15f + 0.05f * std::sin(2 * kTwoPi * phase), 0);
    return pose;
  });
}

// Death: the legs curl under and the body sinks to the ground; it does not
// loop back (the boss is removed as the clip ends).
Clip Death(const Skeleton& s) {
  Clip clip;
  clip.duration = 1.3;
  const int steps = StepsFor(clip.duration);
  for (int step = 0; step <= steps; ++step) {
    const double t = clip.duration * step / steps;
    const float fall = Ease(static_cast<float>(t), 0.0f, 1.2f);
    Pose pose = WalkPose(s, 0.0f);
    for (int leg = 0; leg < kLegs; ++leg) {
      MoveLeg(pose, leg, 0.0f, 1.1f * fall);
      pose.Turn(Hip(leg) + 1, glm::cross(LegDirection(leg), xm::vec3(0, 1, 0)), 1.3f * fall);
    }
    pose.shift[kRoot] = xm::vec3(0, -3.0f * fall, 0);
    pose.Turn(kRoot, {0, 0, 1}, 0.3f * fall);
    pose.Turn(kHeadJoint, {1, 0, 0}, 0.4f * fall);
    clip.keys.push_back({t, pose});
  }
  return clip;
}

}  // namespace

void WriteSpiderModels(ModelOutput& out) {
  const Skeleton s = SpiderSkeleton();
  out.AddMesh("Assets/SpiderWalking.mesh", SpiderMesh(s), SpiderFrame(), "SpiderBoss.dds");
  out.AddClip("Assets/SpiderWalking.anim", s, SampleClip(1.0, 16, [&s](float p) { return WalkPose(s, p); }),
              SpiderFrame());
  out.AddClip("Assets/SpiderLightAttack.anim", s, Strike(s, 1.0, 1, 0.7f), SpiderFrame());
  out.AddClip("Assets/SpiderMediumAttack.anim", s, Strike(s, 1.2, 2, 1.0f), SpiderFrame());
  out.AddClip("Assets/SpiderHeavyAttack.anim", s, Strike(s, 1.5, 2, 1.4f), SpiderFrame());
  out.AddClip("Assets/SpiderGunSpin.anim", s, GunSpin(s), SpiderFrame());
  out.AddClip("Assets/SpiderDeath.anim", s, Death(s), SpiderFrame());
}
