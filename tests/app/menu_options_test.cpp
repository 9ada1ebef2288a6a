// The options page: each slider stores its value and rewrites its label at
// the fixed width; a slider dragged past a track end gives exactly 0 or 1.
#include "menu_script.h"

namespace {

struct SliderCase {
  const char* option;
  const char* label;
  ScreenPoint press;  // the knob follows the pointer, clamped to the track
  const char* value;
  const char* text;
  const char* initialText;  // as the page opens with the initial values
};

// Left tracks run over x 184-584, right ones over 1244-1644; the knob's
// centre column c gives (c - track left) / 400.
const SliderCase kSliders[] = {
    {"globalVolume", "globalVolumeLabel", {284, 260}, "0.250000", "Global Volume: 0.25", "Global Volume: 0.50"},
    {"effectsVolume", "effectsVolumeLabel", {176, 610}, "0.000000", "Effects Volume: 0.00", "Effects Volume: 0.50"},
    {"musicVolume", "musicVolumeLabel", {592, 910}, "1.000000", "Music Volume: 1.00", "Music Volume: 0.10"},
    {"fieldOfView", "fieldOfViewLabel", {1652, 260}, "1.000000", "FOV: 100.0", "FOV: 54.50"},
    {"sensitivity", "sensitivityLabel", {1344, 610}, "0.250000", "Sensitivity: 0.25", "Sensitivity: 0.50"},
    {"brightness", "brightnessLabel", {1544, 910}, "0.750000", "Brightness: 0.75", "Brightness: 0.35"},
};

TEST(MenuOptions, SlidersStoreTheirValuesAndRewriteTheirLabels) {
  std::string script = "report state";
  for (const SliderCase& s : kSliders) script += std::string(" option:") + s.option + " text:" + s.label;
  script += "\n" + SkipSplash() + ClickAt(5, kOptionsButton) + "8 dump\n";
  int frame = 10;
  for (const SliderCase& s : kSliders) {
    script += ClickAt(frame, s.press);
    frame += 4;
  }
  script += std::to_string(frame) + " dump\n" + std::to_string(frame + 1) + " quit\n";
  const ReportSections r = RunScript(script);

  const auto& opened = r.at("frame 8");
  const auto& moved = r.at("frame " + std::to_string(frame));
  EXPECT_EQ(moved.at("state"), "3");
  for (const SliderCase& s : kSliders) {
    const std::string label = std::string("text:") + s.label;
    EXPECT_EQ(opened.at(label), s.initialText) << s.option;
    EXPECT_EQ(moved.at(std::string("option:") + s.option), s.value) << s.option;
    EXPECT_EQ(moved.at(label), s.text) << s.option;
  }
}

// Moving a volume in the options stops the music; the main menu starts the
// menu music again when it comes back.
TEST(MenuOptions, AMovedMusicVolumeRestartsTheMenuMusicOnlyBackInTheMainMenu) {
  const ReportSections r = RunScript("report state sound:menu option:musicVolume\n" + SkipSplash() +
                                     ClickAt(5, kOptionsButton) + ClickAt(10, {384, 910}) + "13 dump\n" +
                                     ClickAt(14, kBackButton) + "18 dump\n19 quit\n");
  EXPECT_EQ(r.at("frame 13").at("option:musicVolume"), "0.500000");
  EXPECT_EQ(r.at("frame 13").at("sound:menu"), "stopped");
  EXPECT_EQ(r.at("frame 18").at("state"), "1");
  EXPECT_EQ(r.at("frame 18").at("sound:menu"), "playing");
}

}  // namespace
