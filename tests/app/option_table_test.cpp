// The slider-option table against the real game: each row's label and
// slider on the options page, its report field, its line in settings.ini
// and the value the next run starts with. The sliders move one at a time,
// so each label must follow its own slider.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/option_table.h"
#include "app/settings_file.h"
#include "menu_script.h"

namespace {

namespace fs = std::filesystem;

// A value of its own for each row, away from every start value.
float MovedValue(const SliderOption& row) { return 0.2f + 0.1f * static_cast<float>(row.id); }

std::string Fields(const SliderOption& row) {
  const std::string key = row.key;
  return " option:" + key + " text:" + key + "Label value:" + key + "Slider";
}

// The report's option, label and slider fields for row at value.
Expected RowShows(const SliderOption& row, float value) {
  const std::string key = row.key;
  return {{"option:" + key, std::to_string(value)},
          {"text:" + key + "Label", row.label(row.caption, value)},
          {"value:" + key + "Slider", std::to_string(value)}};
}

TEST(OptionTable, EachRowsLabelSliderReportFieldAndKeptLine) {
  const fs::path folder = fs::temp_directory_path() / ("option-table-" + std::to_string(getpid()));
  const fs::path file = folder / "gearwrack" / kSettingsFile;
  const std::string settings = "settings " + file.string() + "\n";
  std::string fields = "report state";
  for (const SliderOption& row : kSliderOptions) fields += Fields(row);
  std::string script = settings + fields + "\n" + SkipSplash() + ClickAt(5, kOptionsButton) + "8 dump\n";
  int frame = 9;
  for (const SliderOption& row : kSliderOptions) {
    script += std::to_string(frame) + " option " + row.key + " " + std::to_string(MovedValue(row)) + "\n" +
              std::to_string(frame + 1) + " dump\n";
    frame += 2;
  }
  script += TapKey(frame) + std::to_string(frame + 3) + " quit\n";
  const ReportSections moved = RunScript(script);

  ASSERT_EQ(moved.at("frame 8").at("state"), "3");
  for (const SliderOption& row : kSliderOptions) {
    SCOPED_TRACE(row.key);
    ExpectFields(moved, "frame 8", RowShows(row, row.startValue));
    const std::string after = "frame " + std::to_string(10 + 2 * static_cast<int>(row.id));
    ExpectFields(moved, after, RowShows(row, MovedValue(row)));
  }

  std::stringstream text;
  text << std::ifstream(file).rdbuf();
  const Settings kept = LoadSettings(file.string());
  const ReportSections next = RunScript(settings + fields + "\n3 dump\n4 quit\n");
  for (const SliderOption& row : kSliderOptions) {
    SCOPED_TRACE(row.key);
    EXPECT_NE(text.str().find("\n" + std::string(row.key) + "="), std::string::npos) << text.str();
    EXPECT_EQ(kept[row.id], MovedValue(row));
    EXPECT_EQ(next.at("frame 3").at("option:" + std::string(row.key)), std::to_string(MovedValue(row)));
    EXPECT_EQ(next.at("frame 3").at("value:" + std::string(row.key) + "Slider"), std::to_string(MovedValue(row)));
  }
  fs::remove_all(folder);
}

}  // namespace
