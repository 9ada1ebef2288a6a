// Mostly transparent pictures drawn as the bands that hold their visible
// texels: where the bands fall on small pictures, and on the real screen
// the HUD's full-screen pictures drawn by bands, at the size the HUD draws
// them and at others, give the very bytes of drawing them whole.
#include <string>

#include "ui/visible_bands.h"
#include "ui_session.h"

namespace {

// A picture from rows of characters: '.' is alpha 0, anything else alpha 255.
std::vector<uint8_t> Picture(const std::vector<std::string>& rows) {
  std::vector<uint8_t> rgba;
  for (const std::string& row : rows)
    for (char texel : row) rgba.insert(rgba.end(), {200, 100, 50, static_cast<uint8_t>(texel == '.' ? 0 : 255)});
  return rgba;
}

std::vector<UIRect> BandsOf(const std::vector<std::string>& rows) {
  return VisibleBands(Picture(rows), static_cast<int32_t>(rows[0].size()), static_cast<int32_t>(rows.size()));
}

bool operator==(const UIRect& a, const UIRect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST(VisibleBands, CutAlongRowsAndColumnsWithNothingAFilterCouldReach) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    std::vector<UIRect> bands;
  };
  const Case cases[] = {
      {"nothing visible", {"....", "...."}, {}},
      {"one texel, grown by one", {".....", "..x..", ".....", "....."}, {{1, 0, 4, 3}}},
      {"grown within the picture", {"x....", ".....", "....."}, {{0, 0, 2, 2}}},
      {"reaches that share a row and meet", {"x...", "....", "...x"}, {{0, 0, 4, 3}}},
      // Two texels apart their reaches meet; three apart a column is left free.
      {"two apart stay together", {"........", ".x..x...", "........"}, {{0, 0, 6, 3}}},
      {"three apart are cut", {"........", ".x...x..", "........"}, {{0, 0, 3, 3}, {4, 0, 7, 3}}},
      {"a band above two panels",
       {"..xx......", "..........", "..........", "..........", "x.......xx", "x.......xx"},
       {{1, 0, 5, 2}, {0, 3, 2, 6}, {7, 3, 10, 6}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<UIRect> bands = BandsOf(c.rows);
    ASSERT_EQ(bands.size(), c.bands.size());
    for (size_t i = 0; i < bands.size(); ++i)
      EXPECT_TRUE(bands[i] == c.bands[i]) << i << ": " << bands[i].left << "," << bands[i].top << " - "
                                          << bands[i].right << "," << bands[i].bottom;
  }
  EXPECT_TRUE(VisibleBands(Picture({"xx"}), 2, 2).empty()) << "fewer bytes than the size needs";
}

class BandedImages : public UiSession {};

TEST_F(BandedImages, DrawTheBytesOfTheWholePicture) {
  struct Case {
    const char* file;
    UIPoint position, size;
  };
  const Case cases[] = {
      {"DrawingStuff/PlayerBackGround.dds", {0, 0}, {kWidth, kHeight}},
      {"DrawingStuff/LowHealth.dds", {0, 0}, {kWidth, kHeight}},
      {"DrawingStuff/PlayerBackGround.dds", {37, 11}, {1013, 707}},
      {"DrawingStuff/LowHealth.dds", {-40, 25}, {960, 540}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.file << " at " << c.position.x << "," << c.position.y << " size "
                                    << c.size.x << " x " << c.size.y);
    BetterImageElement* image = ui->CreateImage(c.position, c.file, kWhite, 0, ui->device);
    image->SetSize(c.size);
    const std::vector<uint8_t> whole = Render();
    image->DrawOnlyVisibleTexels();
    const std::vector<uint8_t> banded = Render();
    ASSERT_EQ(whole.size(), banded.size());
    size_t differing = 0;
    for (size_t i = 0; i < whole.size(); ++i) differing += whole[i] != banded[i];
    EXPECT_EQ(differing, 0u);
    image->SetVisible(false);
  }
}

}  // namespace
