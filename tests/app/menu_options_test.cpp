// The options page: each slider stores its value and rewrites its label at
// the fixed width; a slider dragged past a track end gives exactly 0 or 1.
#include <unistd.h>

#include <filesystem>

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

// Every option changed, the pad's box unchecked, the page closed: the next
// run starts with the same values and gives a newly seen pad the same box;
// --reset-settings starts from the defaults.
TEST(MenuOptions, ChangedOptionsAreKeptForTheNextRun) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("kept-options-" + std::to_string(getpid()));
  const std::string settings = "settings " + (folder / "gearwrack" / "settings.ini").string() + "\n";
  std::string fields = "report state checked:controllerCheckBox";
  for (const SliderCase& s : kSliders) fields += std::string(" option:") + s.option;
  std::string change = settings + fields + "\n" + SkipSplash() + ClickAt(5, kOptionsButton);
  int frame = 10;
  for (const SliderCase& s : kSliders) {
    change += ClickAt(frame, s.press);
    frame += 4;
  }
  // The pad checks the box and drives the pointer: at the new sensitivity
  // (0.25: 875 pixels a second) 20 frames of stick take it from the centre
  // down onto the box at (960, 840), and A unchecks it.
  const std::string f = std::to_string(frame);
  change += f + " pad connect\n" + std::to_string(frame + 2) + " pad axis lefty 1\n" + std::to_string(frame + 22) +
            " pad axis lefty 0\n" + std::to_string(frame + 24) + " pad down a\n" + std::to_string(frame + 25) +
            " pad up a\n" + std::to_string(frame + 26) + " dump\n" + std::to_string(frame + 27) + " key down 27\n" +
            std::to_string(frame + 28) + " key up 27\n" + std::to_string(frame + 30) + " quit\n";
  const ReportSections changed = RunScript(change);
  const auto& before = changed.at("frame " + std::to_string(frame + 26));
  EXPECT_EQ(before.at("checked:controllerCheckBox"), "0");

  const std::string look = fields + "\n3 pad connect\n5 dump\n6 quit\n";
  const ReportSections kept = RunScript(settings + look);
  for (const SliderCase& s : kSliders) {
    const std::string field = std::string("option:") + s.option;
    EXPECT_EQ(kept.at("frame 5").at(field), s.value) << s.option;
  }
  EXPECT_EQ(kept.at("frame 5").at("checked:controllerCheckBox"), "0") << "the kept choice beats the first-seen default";

  LaunchOptions reset;
  reset.resetSettings = true;
  const ReportSections defaults = RunScript(settings + look, reset);
  EXPECT_EQ(defaults.at("frame 5").at("option:musicVolume"), "0.100000");
  EXPECT_EQ(defaults.at("frame 5").at("checked:controllerCheckBox"), "1");
  std::filesystem::remove_all(folder);
}

// The render scale's slider and Auto box: a drag is a fixed scale at once,
// the box hands the choice to Auto, and the choice is kept for the next run
// (over the runner's fixed default).
TEST(MenuOptions, TheRenderScaleSliderAndAutoBoxChooseTheScaleAndAreKept) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("kept-render-scale-" + std::to_string(getpid()));
  const std::string settings = "settings " + (folder / "gearwrack" / "settings.ini").string() + "\n";
  const std::string fields =
      "report renderScale checked:renderScaleAutoCheckBox text:renderScaleLabel value:renderScaleSlider\n";
  const ReportSections changed =
      RunScript(settings + fields + SkipSplash() + ClickAt(5, kOptionsButton) + "10 dump\n11 option renderScale 0.5\n"
                "13 dump\n" + ClickAt(15, {960, 455}) + "19 dump\n" + TapKey(20) + "24 quit\n");
  ExpectFields(changed, "frame 10",
               {{"renderScale", "1.000000 fixed"}, {"checked:renderScaleAutoCheckBox", "0"},
                {"text:renderScaleLabel", "Render Scale: 1.00"}, {"value:renderScaleSlider", "1.000000"}});
  ExpectFields(changed, "frame 13",
               {{"renderScale", "0.665000 fixed"}, {"checked:renderScaleAutoCheckBox", "0"},
                {"text:renderScaleLabel", "Render Scale: 0.67"}});
  ExpectFields(changed, "frame 19",
               {{"renderScale", "1.000000 auto"}, {"checked:renderScaleAutoCheckBox", "1"},
                {"text:renderScaleLabel", "Render Scale: Auto 1.00"}});
  const ReportSections kept = RunScript(settings + fields + "3 dump\n4 quit\n");
  ExpectFields(kept, "frame 3", {{"renderScale", "1.000000 auto"}, {"checked:renderScaleAutoCheckBox", "1"}});
  std::filesystem::remove_all(folder);
}

}  // namespace
