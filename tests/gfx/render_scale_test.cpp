// The render scale's arithmetic: what the launch option and settings.ini
// accept, the scene's pixel size at a scale, and how Auto follows the frame
// time of a frame whose cost grows with the scene's area.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "gfx/render_scale.h"

namespace {

// Accepted rows also go through FormatRenderScale and back, so the saved form is checked together
// with the parser. The limits are tested from both sides: 0.33 passes and 0.32 does not, 1 passes
// and 1.01 does not.
TEST(RenderScale, ParsesAutoAndScalesInRangeOnly) {
  struct Case {
    const char* text;
    bool accepted, automatic;
    float fixed;
  };
  const Case cases[] = {
      {"auto", true, true, 1.0f},   {"1", true, false, 1.0f},     {"0.33", true, false, 0.33f},
      {"0.5", true, false, 0.5f},   {"1e0", true, false, 1.0f},   {"0.32", false, false, 0.0f},
      {"1.01", false, false, 0.0f}, {"-1", false, false, 0.0f},   {"nan", false, false, 0.0f},
      {"inf", false, false, 0.0f},  {"", false, false, 0.0f},     {"0.5x", false, false, 0.0f},
      {"Auto", false, false, 0.0f}, {"0.5 ", false, false, 0.0f},
  };
  for (const Case& c : cases) {
    const std::optional<RenderScaleChoice> choice = ParseRenderScale(c.text);
    ASSERT_EQ(choice.has_value(), c.accepted) << '"' << c.text << '"';
    // A refused text has no value to look at, so the automatic and fixed columns of those rows are
    // never read.
    if (!choice) continue;
    EXPECT_EQ(choice->automatic, c.automatic) << c.text;
    EXPECT_EQ(choice->fixed, c.fixed) << c.text;
    // The comparison after this is exact, so the formatter has to write enough digits for 0.33f to
    // read back as the very same float.
    const std::optional<RenderScaleChoice> again = ParseRenderScale(FormatRenderScale(*choice));
    ASSERT_TRUE(again) << "the saved text reads back";
    EXPECT_EQ(again->automatic, choice->automatic);
    EXPECT_EQ(again->fixed, choice->fixed);
  }
}

TEST(RenderScale, TheSceneCoversTheScaledPixelsAndFullSizeAtOne) {
  struct Case {
    float scale;
    int width, height;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Sizes round to the nearest pixel: 1920 x 0.33 = 633.6 gives 634, and 1080 x 0.33 = 356.4 gives
  // 356. A scale of 0.1 ends at the same size as 0.33, while 2 and NaN give the full size.
  for (const Case& c : {Case{1.0f, 1920, 1080}, Case{0.5f, 960, 540}, Case{0.33f, 634, 356},
                        Case{0.1f, 634, 356}, Case{2.0f, 1920, 1080}, Case{nan, 1920, 1080}}) {
    const SceneExtent extent = ScaledExtent(1920, 1080, c.scale);
    EXPECT_EQ(extent.width, c.width) << c.scale;
    EXPECT_EQ(extent.height, c.height) << c.scale;
  }
  EXPECT_EQ(ScaledExtent(2, 2, 0.33f).width, 1) << "never empty";
}

// A frame that costs floorMs plus fillMs at full scale, shrinking with the area.
struct ModelFrame {
  double floorMs, fillMs;
  // The scale applies to both axes, so the fill cost goes with its square: {4, 30} costs 34 ms at
  // 1.0 but 4 + 30 x 0.25 = 11.5 ms at 0.5.
  double At(float scale) const { return floorMs + fillMs * scale * scale; }
};

struct AutoRun {
  float finalScale = 0.0f;
  float lowest = 1.0f;
  int changesInSecondHalf = 0;
};

// Closes the loop: each frame time handed to Next is the model's cost at the scale chosen the
// frame before. The controller comes in by reference and keeps its state, so a second call goes on
// from where the first one ended.
AutoRun Follow(AutoRenderScale& automatic, const ModelFrame& frame, int frames = 600) {
  AutoRun run;
  float scale = automatic.Scale();
  for (int i = 0; i < frames; ++i) {
    const float next = automatic.Next(frame.At(scale));
    // Has to run before scale is overwritten. With 600 frames, changes count from frame 300 on,
    // which leaves the first half for settling.
    if (i >= frames / 2 && next != scale) ++run.changesInSecondHalf;
    scale = next;
    run.lowest = std::min(run.lowest, scale);
  }
  run.finalScale = scale;
  return run;
}

TEST(AutoRenderScale, SettlesWhereTheFrameFitsAndStaysThere) {
  const double target = 1000.0 / 60.0;
  struct Case {
    const char* name;
    ModelFrame frame;
    float lowestFinal, highestFinal;
  };
  // The ranges follow from solving floor + fill x s² = 16.67 ms: {4, 30} fits at about 0.65 and
  // {4, 15} at about 0.92. {10, 200} would need about 0.18, so it stays at the minimum.
  const Case cases[] = {
      {"fast enough at full scale", {4.0, 10.0}, 1.0f, 1.0f},
      {"twice too slow", {4.0, 30.0}, 0.6f, 0.75f},
      {"far too slow: the floor", {10.0, 200.0}, kMinRenderScale, kMinRenderScale},
      {"just over the target", {4.0, 15.0}, 0.85f, 0.95f},
  };
  for (const Case& c : cases) {
    AutoRenderScale automatic(target);
    const AutoRun run = Follow(automatic, c.frame);
    EXPECT_GE(run.finalScale, c.lowestFinal) << c.name;
    EXPECT_LE(run.finalScale, c.highestFinal) << c.name;
    EXPECT_GE(run.lowest, kMinRenderScale) << c.name;
    EXPECT_EQ(run.changesInSecondHalf, 0) << c.name << ": no back and forth once settled";
  }
}

TEST(AutoRenderScale, GoesBackUpWhenTheLoadFalls) {
  AutoRenderScale automatic;
  Follow(automatic, {10.0, 200.0});
  ASSERT_FLOAT_EQ(automatic.Scale(), kMinRenderScale);
  // The same controller carries on from the minimum scale with its history of slow frames. The new
  // load costs 14 ms at full scale, under the 16.67 ms target, so it has to climb all the way
  // back.
  const AutoRun run = Follow(automatic, {4.0, 10.0});
  EXPECT_FLOAT_EQ(run.finalScale, 1.0f);
}

TEST(AutoRenderScale, HoldsSixtyFramesOrASlowerDisplaysRefresh) {
  const struct {
    uint32_t numerator, denominator;
    // The target is the longer of a 60 Hz frame and the display's own: 144 Hz still gives 16.67
    // ms, 50 Hz gives 20 ms. A zero numerator or denominator falls back to 60 Hz.
    double targetMs;
  } cases[] = {{0, 0, 1000.0 / 60.0},  {60, 1, 1000.0 / 60.0}, {144, 1, 1000.0 / 60.0},
               {30, 1, 1000.0 / 30.0}, {50, 1, 20.0},          {60, 0, 1000.0 / 60.0}};
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(AutoTargetFrameMs(c.numerator, c.denominator), c.targetMs) << c.numerator << "/" << c.denominator;
  AutoRenderScale thirty(AutoTargetFrameMs(30, 1));
  EXPECT_FLOAT_EQ(Follow(thirty, {4.0, 26.0}).finalScale, 1.0f) << "30 ms frames keep a 30 Hz display's refresh";
}

TEST(AutoRenderScale, IgnoresFrameTimesThatAreNoMeasurement) {
  AutoRenderScale automatic;
  // One controller takes 50 of each bad value in a row. A single NaN let into a running average
  // would stay there, hence the check that the average is still 0 at the end.
  for (double bad : {0.0, -5.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
    for (int i = 0; i < 50; ++i) EXPECT_EQ(automatic.Next(bad), 1.0f);
  EXPECT_EQ(automatic.AverageMs(), 0.0);
}

}  // namespace
