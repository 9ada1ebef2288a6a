// Start-up with empty caches, through the real program: the warm-up leaves
// the first playing frames no driver code to make (the driver's disk cache,
// which records every piece it makes, gains nothing while they play), and a
// second start reads every shader translation back instead of translating.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "common/tool_run.h"
#include "menu_script.h"

namespace fs = std::filesystem;

namespace {

class StartupWarmUp : public ::testing::Test {
 protected:
  void SetUp() override {
    base = fs::path(::testing::TempDir()) / ("startup-warm-up-" + std::to_string(getpid()));
    fs::remove_all(base);
    fs::create_directories(base);
  }
  void TearDown() override { fs::remove_all(base); }

  // Plays the script with cacheName as the driver's cache folder; returns the report.
  ReportSections Play(const std::string& script, const std::string& cacheName) {
    const fs::path scriptPath = base / (cacheName + ".script"), reportPath = base / (cacheName + ".report");
    std::ofstream(scriptPath) << script;
    const ToolRun run = RunTool("./gearwrack-script", {scriptPath.string(), reportPath.string()},
                                {{}, {"MESA_SHADER_CACHE_DIR=" + (base / cacheName).string(), "ALSOFT_DRIVERS=null"}});
    EXPECT_EQ(run.status, 0) << run.messages;
    std::ifstream report(reportPath);
    return ParseReport({std::istreambuf_iterator<char>(report), {}});
  }

  // The files of the driver's cache, by their names (content hashes).
  std::set<std::string> DriverEntries(const std::string& cacheName) const {
    std::set<std::string> names;
    const fs::path folder = base / cacheName / "mesa_shader_cache";
    if (!fs::is_directory(folder)) return names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
      if (entry.is_regular_file()) names.insert(fs::relative(entry.path(), folder).string());
    return names;
  }

  fs::path base;
};

TEST_F(StartupWarmUp, TheFirstPlayingFramesMakeNoDriverCode) {
  const std::string report = "seed 3\nreport state shaderCache\n";
  Play(report + SkipSplash() + "8 quit\n", "menu");
  const ReportSections played = Play(report + SkipSplash() + ClickAt(5, kStartButton) + "12 quit\n", "play");
  ASSERT_EQ(played.at("final").at("state"), "4") << "the session plays";
  const std::set<std::string> menu = DriverEntries("menu"), play = DriverEntries("play");
  if (menu.empty()) GTEST_SKIP() << "this GL driver keeps no disk cache to compare";
  std::vector<std::string> madeInPlay;
  std::set_difference(play.begin(), play.end(), menu.begin(), menu.end(), std::back_inserter(madeInPlay));
  EXPECT_TRUE(madeInPlay.empty()) << madeInPlay.size() << " pieces of driver code were made while playing";
}

// "read:1 translated:2 ..." as name -> count.
std::map<std::string, int> Counts(const std::string& field) {
  std::map<std::string, int> counts;
  std::istringstream words(field);
  for (std::string word; words >> word;)
    if (const size_t colon = word.find(':'); colon != std::string::npos)
      counts[word.substr(0, colon)] = std::stoi(word.substr(colon + 1));
  return counts;
}

TEST_F(StartupWarmUp, ASecondStartReadsEveryTranslationBack) {
  const std::string script = "seed 3\nreport shaderCache\n2 quit\n";
  const auto first = Counts(Play(script, "kept").at("final").at("shaderCache"));
  // A stage two programs share is read back within the first start already.
  EXPECT_GT(first.at("translated"), first.at("read"));
  EXPECT_EQ(first.at("written"), first.at("translated"));
  EXPECT_EQ(first.at("failedWrites"), 0);
  const auto second = Counts(Play(script, "kept").at("final").at("shaderCache"));
  const std::map<std::string, int> expected{
      {"read", first.at("read") + first.at("translated")}, {"translated", 0}, {"written", 0}, {"failedWrites", 0}};
  EXPECT_EQ(second, expected);
}

}  // namespace
