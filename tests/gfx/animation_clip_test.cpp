/*
 * Writes animation files from small in-memory descriptions, loads them through AnimationClip and
 * checks the palette, keyframes, playback time and error text that come back. A ClipSpec becomes
 * bytes in BuildClip, goes to disk and is opened by path, so the real loader is exercised. Slide
 * describes one joint with an identity bind pose, whose palette entry is simply its interpolated
 * matrix; Skeleton describes three joints for the hierarchy and damage tests. Damaged files start
 * from a good Skeleton and depend on the exact byte layout BuildClip writes. A palette is
 * meaningful only after Evaluate, and refused files also enter a shared list that one test empties
 * around its checks.
 */
#include "gfx/animation_clip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/regression_files.h"
#include "gfx/content_bytes.h"
#include "platform/missing_files.h"

namespace {

// Nothing here ties the list lengths together, so a test can describe a file whose keyframes, bind
// matrices and parents disagree. In parents, -1 marks a root and other values index the same joint
// list.
struct ClipSpec {
  struct Key {
    double time;
    std::vector<xm::mat4> joints;
  };
  std::vector<Key> keyframes;
  std::vector<xm::mat4> bind;
  std::vector<std::int32_t> parents;
  double duration = 1.0;
};

// Row by row, four elements each, so a matrix of floats takes the 64 bytes that the cut offsets in
// HostileFilesLeaveAnEmptyClip count on.
void PutMatrix(ContentBytes& file, const xm::mat4& m) {
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column) file.Put(m[row][column]);
}

// The layout is a keyframe count, the keyframes (time, joint count, matrices), eight zero bytes,
// the bind matrices, the parents and the duration. The last two tables carry no count of their
// own, so a reader has to size them from the keyframes' joint count.
ContentBytes BuildClip(const ClipSpec& spec) {
  ContentBytes file;
  // The cast fixes the width at four bytes; claimingKeyframes later overwrites exactly these.
  file.Put(static_cast<std::uint32_t>(spec.keyframes.size()));
  for (const ClipSpec::Key& key : spec.keyframes) {
    file.Put(key.time).Put(static_cast<std::uint32_t>(key.joints.size()));
    for (const xm::mat4& m : key.joints) PutMatrix(file, m);
  }
  file.PutZeros(8);
  for (const xm::mat4& m : spec.bind) PutMatrix(file, m);
  for (std::int32_t parent : spec.parents) file.Put(parent);
  file.Put(spec.duration);
  return file;
}

// For specs that must load. A failed expectation does not stop the test, so callers that index the
// palette or keyframes check the size first where it matters.
AnimationClip LoadClip(const ClipSpec& spec) {
  AnimationClip clip(BuildClip(spec).WriteFile("clip.anim"));
  EXPECT_EQ(clip.LoadError(), "");
  return clip;
}

// One root joint sliding along x: keyframe (time, x).
ClipSpec Slide(std::initializer_list<std::pair<double, float>> keys, double duration) {
  ClipSpec spec;
  // Keys are written in the order given, without sorting, which lets
  // KeptKeyframePairPosesAsAFreshLookUp build a clip with times out of order.
  for (const auto& [time, x] : keys) spec.keyframes.push_back({time, {xm::Translation(x, 0, 0)}});
  spec.bind = {xm::Identity()};
  spec.parents = {-1};
  spec.duration = duration;
  return spec;
}

// The tolerance is absolute and per element. A NaN element fails too, since it is never within a
// tolerance.
void ExpectNear(const xm::mat4& actual, const xm::mat4& expected, float tolerance = 1e-5f) {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(actual[r][c], expected[r][c], tolerance) << "element " << r << c;
}

// The gap after the last keyframe runs through the end of the clip to the first one. In lateStart
// it is 0.5 s from 1.5 to the end plus 0.5 s up to the first key; time 0.25 is 0.75 s into that 1
// s gap, so x goes from 10 towards 0 and reaches 2.5. A single keyframe has no gap to divide by
// and holds its pose.
TEST(AnimationClip, EvaluateFindsTheKeyframePairAndWraps) {
  const ClipSpec threeKeys = Slide({{0, 0}, {1, 10}, {2, 20}}, 3);
  const ClipSpec lateStart = Slide({{0.5, 0}, {1.5, 10}}, 2);
  const ClipSpec oneKey = Slide({{0.25, 7}}, 1);
  const ClipSpec frozen = Slide({{0, 7}}, 0);
  const struct {
    const char* what;
    const ClipSpec& spec;
    double time;
    float x;
  } cases[] = {
      {"time 0 on the first keyframe", threeKeys, 0.0, 0},
      {"between keyframes", threeKeys, 0.5, 5},
      {"exactly on an inner keyframe", threeKeys, 1.0, 10},
      {"exactly on the last keyframe", threeKeys, 2.0, 20},
      {"after the last keyframe, towards the first at the end", threeKeys, 2.5, 10},
      {"at the end of the clip", threeKeys, 3.0, 0},
      {"before the first keyframe, from the last", lateStart, 0.25, 2.5},
      {"one keyframe, before it", oneKey, 0.0, 7},
      {"one keyframe, on it", oneKey, 0.25, 7},
      {"one keyframe, after it", oneKey, 0.9, 7},
      {"NaN time shows the first keyframe", threeKeys, std::numeric_limits<double>::quiet_NaN(), 0},
      {"one keyframe, zero duration", frozen, 0.0, 7},
      {"one keyframe, zero duration, late", frozen, 5.0, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new clip per case, so no pose or kept keyframe pair carries over from the case before.
    AnimationClip clip = LoadClip(c.spec);
    clip.Evaluate(c.time);
    ASSERT_EQ(clip.palette.size(), 1u);
    ExpectNear(clip.palette[0], xm::Translation(c.x, 0, 0));
  }
}

TEST(AnimationClip, EvaluateSlerpsRotationAndLerpsTranslation) {
  ClipSpec spec = Slide({{0, 0}, {1, 4}}, 2);
  // Replaces the second key's whole matrix, so its translation becomes (4, 2, 0). Halfway, the
  // rotation is 45 degrees and the translation (2, 1, 0); blending the matrix elements directly
  // would shrink the rotation part instead.
  spec.keyframes[1].joints[0] = xm::Multiply(xm::RotationY(glm::radians(90.0f)), xm::Translation(4, 2, 0));
  AnimationClip clip = LoadClip(spec);
  clip.Evaluate(0.5);
  ExpectNear(clip.palette[0], xm::Multiply(xm::RotationY(glm::radians(45.0f)), xm::Translation(2, 1, 0)));
}

// The pose is rebuilt from rotation and translation alone: a joint scaled by 2 at x = 3 comes out
// unscaled, still at x = 3.
TEST(AnimationClip, EvaluateDropsScale) {
  ClipSpec spec = Slide({{0, 0}}, 1);
  spec.keyframes[0].joints[0] = xm::Multiply(xm::Scaling(2), xm::Translation(3, 0, 0));
  AnimationClip clip = LoadClip(spec);
  clip.Evaluate(0.0);
  ExpectNear(clip.palette[0], xm::Translation(3, 0, 0));
}

// Three joints, two roots, a child listed before its parent.
ClipSpec Skeleton() {
  const xm::mat4 l0 = xm::Multiply(xm::RotationY(glm::radians(90.0f)), xm::Translation(1, 0, 0));
  const xm::mat4 l1 = xm::Translation(0, 0, 2);
  const xm::mat4 l2 = xm::Multiply(xm::RotationX(glm::radians(30.0f)), xm::Translation(0, 3, 0));
  ClipSpec spec;
  spec.keyframes = {{0.0, {l0, l1, l2}}};
  spec.bind = {l0, l1, l2};
  // Joint 1 hangs from joint 2, which hangs from joint 0. Resolving joints in index order in a
  // single pass would reach joint 1 before its parent is ready.
  spec.parents = {-1, 2, 0};
  return spec;
}

TEST(AnimationClip, LoadResolvesKeyframesToModelSpace) {
  const ClipSpec spec = Skeleton();
  const std::vector<xm::mat4>& local = spec.keyframes[0].joints;
  AnimationClip clip = LoadClip(spec);
  ASSERT_EQ(clip.Keyframes().size(), 1u);
  const std::vector<xm::mat4>& model = clip.Keyframes()[0].joints;
  ExpectNear(model[0], local[0]);  // a root keeps its matrix
  ExpectNear(model[2], xm::Multiply(local[2], local[0]));
  // Products run from the joint outwards to the root: local 1, then local 2, then local 0. The
  // rotations make a swapped order visible.
  ExpectNear(model[1], xm::Multiply(xm::Multiply(local[1], local[2]), local[0]));
}

// With the keyframe equal to the bind pose every skinning matrix is the
// identity: the inverse binds undo the posed hierarchy exactly.
TEST(AnimationClip, BindPoseGivesIdentityPalette) {
  AnimationClip clip = LoadClip(Skeleton());
  clip.Evaluate(0.0);
  ASSERT_EQ(clip.palette.size(), 3u);
  for (const xm::mat4& m : clip.palette) ExpectNear(m, xm::Identity());
}

// Landing on a whole multiple of the duration gives the end of the clip, not 0: with duration 2,
// advancing by 2 or 4 from 0 both give 2, while 1.5 + 1 wraps to 0.5. A zero duration pins the
// time to 0, and a NaN advance leaves the time as it was.
TEST(AnimationClip, AdvanceTimeWrapsIntoTheClip) {
  const struct {
    double duration, start, advance, expected;
  } cases[] = {
      {2, 0, 0.5, 0.5},
      {2, 1.5, 1.0, 0.5},
      {2, 0, 2.0, 2.0},
      {2, 0, 4.0, 2.0},
      {2, 0, 1e12, 2.0},
      {0, 0, 1.0, 0.0},
      {2, 1, std::numeric_limits<double>::quiet_NaN(), 1.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.duration << " " << c.start << " " << c.advance);
    AnimationClip clip = LoadClip(Slide({{0, 0}}, c.duration));
    clip.playbackTime = c.start;
    clip.AdvanceTime(c.advance);
    EXPECT_DOUBLE_EQ(clip.playbackTime, c.expected);
  }
}

// Clips of one file share what it holds; each keeps its own time and pose.
// A file rewritten with the same size within its timestamp's granularity
// is read again all the same.
TEST(AnimationClip, ClipsOfOneFileShareItsKeyframesAndKeepTheirOwnPose) {
  const std::string path = AgedCopy(BuildClip(Slide({{0, 0}, {1, 10}}, 2)).WriteFile("shared.anim"), "aged.anim");
  AnimationClip first(path), second(path);
  // Compares addresses, not contents: both clips must refer to the same keyframe storage.
  EXPECT_EQ(&first.Keyframes(), &second.Keyframes());
  first.Evaluate(0.5);
  second.Evaluate(1.0);
  ExpectNear(first.palette[0], xm::Translation(5, 0, 0));
  ExpectNear(second.palette[0], xm::Translation(10, 0, 0));

  // Both files have equal length, differing only in the last key's x. Serving the first file's
  // contents again would give 5 in the second round, where 10 is expected.
  for (float end : {10.0f, 20.0f}) {
    AnimationClip fresh(BuildClip(Slide({{0, 0}, {1, end}}, 2)).WriteFile("rewritten.anim"));
    fresh.Evaluate(0.5);
    ExpectNear(fresh.palette[0], xm::Translation(end / 2, 0, 0));
  }
}

// A clip that keeps its last keyframe pair poses every time of a sequence
// exactly as a clip evaluating that time first: forwards, across the wrap,
// backwards, far off and NaN, for ascending keyframe times and for times
// out of order (looked for from the start each time).
TEST(AnimationClip, KeptKeyframePairPosesAsAFreshLookUp) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Written for a clip two seconds long and scaled to each file's duration below. The repeated 0.2
  // asks for the same pair twice, and the valid times after NaN and 1e300 check that the kept pair
  // recovers.
  const std::vector<double> times = {0.0, 0.01, 0.2, 0.2, 0.45, 0.9, 1.5, 0.05, 1.99, 2.0, 3.0, -1.0, 0.7, nan, 0.7,
                                     1e300, 0.3};
  ClipSpec outOfOrder = Slide({{0, 0}, {1.0, 10}, {0.5, 4}, {1.5, 6}}, 2);
  const std::string files[] = {"Assets/RobotMove.anim", BuildClip(Slide({{0, 0}, {0.4, 3}, {1.2, 9}}, 2)).WriteFile("ascending.anim"),
                               BuildClip(outOfOrder).WriteFile("out-of-order.anim")};
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    AnimationClip kept(file);
    // Without this, a file that failed to load would pass, because two empty palettes compare
    // equal.
    ASSERT_GT(kept.JointCount(), 0u) << kept.LoadError();
    const double scale = kept.Duration() / 2;
    for (const double time : times) {
      SCOPED_TRACE(time);
      // Built anew for every time, so its look-up has no earlier pair to start from, while kept
      // carries its pair through the whole sequence.
      AnimationClip fresh(file);
      kept.Evaluate(time * scale);
      fresh.Evaluate(time * scale);
      ASSERT_EQ(kept.palette.size(), fresh.palette.size());
      // Bit for bit: a time far off poses NaN, the same NaN either way.
      for (std::size_t j = 0; j < kept.palette.size(); ++j)
        ASSERT_EQ(std::memcmp(&kept.palette[j], &fresh.palette[j], sizeof(xm::mat4)), 0) << j;
    }
  }
}

TEST(AnimationClip, SlerpTakesTheShortPathAndLerpsWhenClose) {
  const glm::quat from(1, 0, 0, 0);
  const glm::quat quarter = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
  const glm::quat half = SlerpQuaternion(from, quarter, 0.5f);
  const glm::quat expected = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0));
  // A quaternion and its negative are the same rotation, so the absolute dot product is compared
  // with 1.
  EXPECT_NEAR(std::abs(glm::dot(half, expected)), 1.0f, 1e-6f);
  // The negated target has a negative dot product with the start. Going the long way would give a
  // turn of -135 degrees, whose dot product with the expected 45 degrees is 0.
  const glm::quat viaNegated = SlerpQuaternion(from, -quarter, 0.5f);
  EXPECT_NEAR(std::abs(glm::dot(viaNegated, expected)), 1.0f, 1e-6f);

  // cos = 0.999995: plain component lerp, not renormalised.
  const glm::quat close = glm::angleAxis(2.0f * std::acos(0.999995f), glm::vec3(0, 1, 0));
  const glm::quat lerped = SlerpQuaternion(from, close, 0.5f);
  const glm::quat components = from * 0.5f + close * 0.5f;
  // Exact equality is deliberate: the lerped w is about 0.9999975, while renormalising or a true
  // slerp would give about 0.99999875.
  EXPECT_EQ(lerped.w, components.w);
  EXPECT_EQ(lerped.y, components.y);
}

// The cuts follow BuildClip's layout: 4 bytes of count, 12 of keyframe header, 64 per matrix. Thus
// 4 + 12 + 64 leaves one of three joints, and size - 8 - 2 drops the duration and half of the last
// parent.
TEST(AnimationClip, HostileFilesLeaveAnEmptyClip) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  auto with = [](auto change) {
    ClipSpec spec = Skeleton();
    change(spec);
    return BuildClip(spec);
  };
  auto cut = [](std::size_t keep) {
    ContentBytes file = BuildClip(Skeleton());
    file.bytes.resize(keep);
    return file;
  };
  auto claimingKeyframes = [](std::uint32_t count) {
    ContentBytes file = BuildClip(Skeleton());
    // Only the claimed count changes; the file still holds one keyframe, so the claim has to be
    // checked against the bytes present.
    std::memcpy(file.bytes.data(), &count, 4);
    return file;
  };
  const std::size_t size = BuildClip(Skeleton()).bytes.size();
  const struct {
    const char* what;
    ContentBytes file;
    const char* message;
  } cases[] = {
      {"empty file", cut(0), "file ends before the keyframe count"},
      {"keyframe count", claimingKeyframes(0x7FFFFFFF), "keyframe count 2147483647 claims more records"},
      {"cut inside a keyframe", cut(4 + 12 + 64), "file ends inside keyframe 0"},
      {"cut inside the bind matrices", cut(4 + 12 + 3 * 64 + 8 + 64), "file ends inside the bind matrices"},
      {"cut inside the parents", cut(size - 8 - 2), "file ends inside the parent table"},
      {"cut before the duration", cut(size - 8), "file ends before the duration"},
      {"51 joints", with([](ClipSpec& s) { s.keyframes[0].joints.resize(51); }), "51 joints, at most 50"},
      {"differing joint counts", with([](ClipSpec& s) {
         s.keyframes.push_back({1.0, {xm::Identity()}});
       }),
       "keyframe 1 has 1 joints"},
      {"NaN keyframe time", with([nan](ClipSpec& s) { s.keyframes[0].time = nan; }), "has no finite time"},
      {"parent out of range", with([](ClipSpec& s) { s.parents[1] = 3; }), "parent 3 out of range"},
      {"parent below -1", with([](ClipSpec& s) { s.parents[1] = -2; }), "parent -2 out of range"},
      {"parent cycle", with([](ClipSpec& s) {
         // Joint 0 leads to 1, 1 to 2 and 2 back to 0, so no walk up the parents reaches a root.
         s.parents = {1, 2, 0};
       }),
       "in a parent cycle"},
      {"own parent", with([](ClipSpec& s) { s.parents[2] = 2; }), "in a parent cycle"},
      // The walk from joint 0 reaches joint 1, whose parent is past the table.
      {"parent past the table, reached through another joint", with([](ClipSpec& s) {
         s.parents = {1, 3, -1};
       }),
       "joint 1 has parent 3 out of range"},
      {"parent far out, reached through another joint", with([](ClipSpec& s) {
         s.parents = {1, 0x40000000, -1};
       }),
       "joint 1 has parent 1073741824 out of range"},
      {"NaN duration", with([nan](ClipSpec& s) { s.duration = nan; }), "duration is not"},
      {"negative duration", with([](ClipSpec& s) { s.duration = -1; }), "duration is not"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    AnimationClip clip(c.file.WriteFile("hostile.anim"));
    EXPECT_NE(clip.LoadError().find(c.message), std::string::npos) << clip.LoadError();
    EXPECT_TRUE(clip.Keyframes().empty());
    EXPECT_EQ(clip.JointCount(), 0u);
    // A refused clip must still accept Evaluate, leaving its palette empty.
    clip.Evaluate(0.5);
    EXPECT_TRUE(clip.palette.empty());
  }
}

TEST(AnimationClip, ReproducersAreRefusedAndReportedAsUnreadable) {
  const struct {
    const char* file;
    const char* message;
  } cases[] = {
      {"clip/parent-past-the-table.anim", "joint 1 has parent 2 out of range"},
      {"clip/parent-far-out.anim", "joint 1 has parent 1073741824 out of range"},
      {"clip/truncated.anim", "file ends inside the parent table"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    // The list is shared by the process, and earlier tests may have added to it; the check below
    // expects exactly one entry.
    platform::ForgetMissingFiles();
    const std::string path = RegressionFile(c.file);
    AnimationClip clip(path);
    EXPECT_NE(clip.LoadError().find(c.message), std::string::npos) << clip.LoadError();
    EXPECT_EQ(clip.JointCount(), 0u);
    // Here the message has to be the loader's full text, as it is compared whole inside the
    // report, not searched for as a fragment.
    EXPECT_EQ(platform::MissingFiles(), std::vector<std::string>{path + " (" + c.message + ")"});
  }
  platform::ForgetMissingFiles();
}

TEST(AnimationClip, MissingFileGivesAnEmptyClip) {
  AnimationClip clip(::testing::TempDir() + "no-such.anim");
  EXPECT_NE(clip.LoadError().find("cannot open"), std::string::npos);
  clip.Evaluate(0.0);
  EXPECT_TRUE(clip.palette.empty());
}

}  // namespace
