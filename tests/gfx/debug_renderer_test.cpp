// The debug line renderer: the shapes it collects, its refusal to overrun
// its array, and its line-list draw on the real driver.
#include <gtest/gtest.h>

#include <vector>

#include "gfx/debug_renderer.h"
#include "render_fixture.h"

namespace {

using Points = std::vector<glm::vec3>;

Points PositionsOf(const DebugRenderer& lines) {
  Points points;
  for (int64_t i = 0; i < lines.GetCount(); ++i) points.push_back(lines.Vertices()[i].position);
  return points;
}

TEST(DebugRendererShapes, SphereCrossIsSixSegmentsFromTheCentreInOrder) {
  DebugRenderer lines;
  const glm::vec3 c(1, 2, 3);
  ASSERT_TRUE(lines.AddSphereCross(c, 0.5f));
  const Points expected = {c, {1, 2, 3.5f}, c, {1, 2, 2.5f}, c, {1.5f, 2, 3},
                           c, {0.5f, 2, 3}, c, {1, 2.5f, 3}, c, {1, 1.5f, 3}};
  EXPECT_EQ(PositionsOf(lines), expected);
  for (int64_t i = 0; i < lines.GetCount(); ++i) EXPECT_EQ(lines.Vertices()[i].color, glm::vec4(0, 0, 1, 1));
}

TEST(DebugRendererShapes, ZeroRadiusSphereGivesSixZeroLengthSegments) {
  DebugRenderer lines;
  ASSERT_TRUE(lines.AddSphereCross({4, 5, 6}, 0.0f));
  EXPECT_EQ(PositionsOf(lines), Points(12, glm::vec3(4, 5, 6)));
}

// Twelve distinct edges, each joining two corners that differ on one axis
// by the full extent.
TEST(DebugRendererShapes, BoxIsTheTwelveEdgesOfTheBox) {
  DebugRenderer lines;
  ASSERT_TRUE(lines.AddBox({0, 1, 0}, {1, 2, 3}));
  ASSERT_EQ(lines.GetCount(), 24);
  std::vector<std::pair<glm::vec3, glm::vec3>> edges;
  for (int i = 0; i < 24; i += 2) {
    const glm::vec3 a = lines.Vertices()[i].position, b = lines.Vertices()[i + 1].position;
    for (const glm::vec3& corner : {a, b}) {
      EXPECT_EQ(std::abs(corner.x), 1.0f);
      EXPECT_TRUE(corner.y == -1.0f || corner.y == 3.0f);
      EXPECT_EQ(std::abs(corner.z), 3.0f);
    }
    const glm::vec3 d = glm::abs(b - a);
    EXPECT_TRUE(d == glm::vec3(2, 0, 0) || d == glm::vec3(0, 4, 0) || d == glm::vec3(0, 0, 6)) << i;
    for (const auto& [p, q] : edges) EXPECT_FALSE((p == a && q == b) || (p == b && q == a)) << "edge repeated";
    edges.emplace_back(a, b);
    EXPECT_EQ(lines.Vertices()[i].color, glm::vec4(0, 1, 0, 1));
  }
}

TEST(DebugRendererShapes, LinesAppendAfterEarlierShapes) {
  DebugRenderer lines;
  ASSERT_TRUE(lines.AddSphereCross({0, 0, 0}, 1.0f));
  ASSERT_TRUE(lines.AddLine({1, 2, 3}, {4, 5, 6}, {1, 0, 0, 1}));
  ASSERT_EQ(lines.GetCount(), 14);
  EXPECT_EQ(lines.Vertices()[12].position, glm::vec3(1, 2, 3));
  EXPECT_EQ(lines.Vertices()[13].position, glm::vec3(4, 5, 6));
  EXPECT_EQ(lines.Vertices()[13].color, glm::vec4(1, 0, 0, 1));
}

// The array holds 4096 vertices; a shape that does not fit whole is refused
// and leaves what was collected untouched.
TEST(DebugRendererShapes, ShapesPastTheArrayAreRefusedWhole) {
  DebugRenderer lines;
  for (int i = 0; i < 2048; ++i) ASSERT_TRUE(lines.AddLine({0, 0, 0}, {1, 1, 1}, {1, 1, 1, 1}));
  EXPECT_EQ(lines.GetCount(), DebugRenderer::kMaxVertices);
  EXPECT_FALSE(lines.AddLine({0, 0, 0}, {2, 2, 2}, {1, 0, 0, 1}));
  EXPECT_FALSE(lines.AddSphereCross({0, 0, 0}, 1.0f));
  EXPECT_EQ(lines.GetCount(), DebugRenderer::kMaxVertices);
  EXPECT_EQ(lines.Vertices().size(), static_cast<size_t>(DebugRenderer::kMaxVertices));

  // 4096 - 24 + 12 leaves 12 free: a cross fits exactly, a box does not.
  DebugRenderer nearlyFull;
  for (int i = 0; i < (4096 - 12) / 2; ++i) ASSERT_TRUE(nearlyFull.AddLine({0, 0, 0}, {1, 1, 1}, {1, 1, 1, 1}));
  EXPECT_FALSE(nearlyFull.AddBox({0, 0, 0}, {1, 1, 1}));
  EXPECT_EQ(nearlyFull.GetCount(), 4096 - 12);
  EXPECT_TRUE(nearlyFull.AddSphereCross({7, 7, 7}, 1.0f));
  EXPECT_EQ(nearlyFull.GetCount(), 4096);
  EXPECT_EQ(nearlyFull.Vertices()[4095].position, glm::vec3(7, 6, 7));
}

class DebugLinesOnScreen : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    ASSERT_TRUE(lines.Initialize(d3d->GetDevice()));
  }
  // Clears the screen, draws what was collected from a camera 5 units in
  // front of the origin and counts the pixels of each colour.
  struct Counts {
    int red = 0, green = 0, blue = 0;
  };
  Counts DrawAndCount(bool expectDrawn = true) {
    d3d->BeginScene(0, 0, 0, 1);
    const xm::mat4 view = xm::LookAtLH({0, 0, -5}, {0, 0, 0}, {0, 1, 0});
    const xm::mat4 projection = xm::PerspectiveFovLH(0.9f, 16.0f / 9.0f, 0.1f, 100.0f);
    EXPECT_EQ(lines.Draw(Context(), shaders->debugLineProgram, xm::Identity(), view, projection), expectDrawn);
    Counts counts;
    const std::vector<uint8_t> pixels = ReadBack();
    for (size_t i = 0; i < pixels.size(); i += 4) {
      counts.red += pixels[i] == 255 && pixels[i + 1] == 0 && pixels[i + 2] == 0;
      counts.green += pixels[i] == 0 && pixels[i + 1] == 255 && pixels[i + 2] == 0;
      counts.blue += pixels[i] == 0 && pixels[i + 1] == 0 && pixels[i + 2] == 255;
    }
    return counts;
  }
  DebugRenderer lines;
};

TEST_F(DebugLinesOnScreen, CollectedShapesAreDrawnOnceThenTheArrayIsEmpty) {
  ASSERT_TRUE(lines.AddLine({-1, 0, 0}, {1, 0, 0}, {1, 0, 0, 1}));
  ASSERT_TRUE(lines.AddBox({0, 0, 0}, {0.5f, 0.5f, 0.5f}));
  ASSERT_TRUE(lines.AddSphereCross({0, 0, 0}, 1.2f));
  const Counts drawn = DrawAndCount();
  EXPECT_GT(drawn.red, 300) << "a line two units long spans hundreds of pixels";
  EXPECT_GT(drawn.green, 1000);
  EXPECT_GT(drawn.blue, 200);
  EXPECT_EQ(lines.GetCount(), 0);

  // The old vertices are still in the array and uploaded again, but a draw
  // with nothing collected draws none of them.
  const Counts empty = DrawAndCount();
  EXPECT_EQ(empty.red + empty.green + empty.blue, 0);
}

TEST_F(DebugLinesOnScreen, AFullArrayAcceptsShapesAgainAfterADraw) {
  while (lines.AddLine({-1, 0.2f, 0}, {1, 0.2f, 0}, {1, 0, 0, 1})) {
  }
  EXPECT_EQ(lines.GetCount(), DebugRenderer::kMaxVertices);
  EXPECT_GT(DrawAndCount().red, 300);
  EXPECT_TRUE(lines.AddLine({-1, 0, 0}, {1, 0, 0}, {0, 1, 0, 1}));
  EXPECT_EQ(lines.GetCount(), 2);
}

TEST_F(DebugLinesOnScreen, WithoutItsBufferNothingIsDrawnAndTheArrayStillEmpties) {
  lines.Shutdown();
  ASSERT_TRUE(lines.AddLine({-1, 0, 0}, {1, 0, 0}, {1, 0, 0, 1}));
  EXPECT_EQ(DrawAndCount(false).red, 0);
  EXPECT_EQ(lines.GetCount(), 0);
}

}  // namespace
