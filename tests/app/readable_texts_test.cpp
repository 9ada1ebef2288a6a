// The texts a player reads over the arena, through the real program: the
// countdown, the shop prompt, the frames-per-second read-out and the freeze
// timer stand out in large type with a dark outline over grass, smoke and
// the white player model, the freeze timer beside its icon. With
// GEARWRACK_DOCS_DIR set the three pictures are written there.
#include <cstdint>

#include "menu_script.h"
#include "session_pictures.h"

namespace {

bool Dark(const std::uint8_t* p) { return p[0] < 40 && p[1] < 40 && p[2] < 40; }
bool White(const std::uint8_t* p) { return p[0] > 225 && p[1] > 225 && p[2] > 225; }

struct TextArea {
  const char* what;
  const char* picture;
  std::uint32_t x0, y0, x1, y1;
  int atLeast;  // dark outline pixels and white letter pixels each
};

TEST(ReadableTexts, ArenaTextsAreLargeAndOutlined) {
  const std::string countdown = PicturePath("hud-countdown.png"), prompt = PicturePath("hud-shop-prompt.png"),
                    frozen = PicturePath("hud-frozen.png");
  // At 60 frames a second the first countdown runs until frame 307; a
  // freeze barrel burst 4 units from the player freezes it for 5 s.
  const ReportSections r = RunScript(
      "seed 3\nreport position:freezeText visible:freezeText text:freezeText playerFrozen visible:shopPromptText\n" +
      SkipSplash() + ClickAt(5, kStartButton) + "60 screenshot " + countdown +
      "\n70 hazards clear\n70 hazard freeze 0 -16\n72 mouse down left\n73 mouse up left\n"
      "73 place-player 0 -12\n80 dump\n80 screenshot " + frozen + "\n400 remove-enemies\n420 dump\n420 screenshot " +
      prompt + "\n421 quit\n");
  ExpectFields(r, "frame 80",
               {{"playerFrozen", "1"}, {"visible:freezeText", "1"}, {"position:freezeText", "458,922"},
                {"text:freezeText", "4\\n"}});
  EXPECT_EQ(r.at("frame 420").at("visible:shopPromptText"), "1");

  const TextArea areas[] = {
      {"countdown", countdown.c_str(), 930, 810, 1010, 890, 300},
      {"shop prompt", prompt.c_str(), 540, 810, 1320, 870, 2000},
      {"frames per second", prompt.c_str(), 1745, 28, 1900, 55, 150},
      {"freeze timer", frozen.c_str(), 455, 920, 500, 955, 40},
  };
  for (const TextArea& area : areas) {
    SCOPED_TRACE(area.what);
    const PngImage image = ReadPicture(area.picture);
    EXPECT_GE(CountPixels(image, area.x0, area.y0, area.x1, area.y1, Dark), area.atLeast);
    EXPECT_GE(CountPixels(image, area.x0, area.y0, area.x1, area.y1, White), area.atLeast);
  }
}

}  // namespace
