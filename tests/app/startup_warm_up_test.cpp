// Start-up with empty caches, through the real program: the warm-up leaves
// the first playing frames no driver code to make (the driver's disk cache,
// which records every piece it makes, gains nothing while they play), and a
// second start reads every shader translation back instead of translating,
// and one whose kept translations were forged translates them again.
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
#include "platform/shader_cache.h"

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


// Rewrites every kept translation with intact checksums but a field the GPU
// layer cannot use: a sampler register past the device's table where the
// stage samples a texture, a negative attribute location elsewhere.
int ForgeEveryEntry(const fs::path& folder) {
  int forged = 0;
  for (const auto& file : fs::directory_iterator(folder)) {
    std::ifstream in(file.path(), std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    constexpr std::size_t kKeyAt = 12, kStageAt = 80;
    platform::Sha256Digest key{};
    std::copy_n(bytes.begin() + kKeyAt, key.size(), key.begin());
    const auto stage = static_cast<platform::ShaderStage>(bytes.at(kStageAt));
    platform::CompiledShader shader;
    if (!platform::DecodeShaderCacheEntry(bytes, key, stage, shader)) continue;
    if (!shader.textures.empty())
      shader.textures[0].samplerRegister = 20;
    else if (!shader.inputs.empty())
      shader.inputs[0].location = -1;
    else
      continue;
    std::ofstream(file.path(), std::ios::binary | std::ios::trunc) << platform::EncodeShaderCacheEntry(key, shader);
    ++forged;
  }
  return forged;
}

std::string FileText(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

TEST_F(StartupWarmUp, ForgedTranslationsAreMadeAgainAndTheGameDrawsTheSamePicture) {
  const auto script = [&](const std::string& picture) {
    return "seed 3\nreport state shaderCache\n" + SkipSplash() + ClickAt(5, kStartButton) + "12 screenshot " +
           (base / picture).string() + "\n13 quit\n";
  };
  ASSERT_EQ(Play(script("kept.png"), "kept").at("final").at("state"), "4");
  const int forged = ForgeEveryEntry(base / "kept" / "gearwrack" / "translated-shaders");
  ASSERT_GT(forged, 0);
  const ReportSections again = Play(script("forged.png"), "kept");
  EXPECT_EQ(again.at("final").at("state"), "4");
  const auto counts = Counts(again.at("final").at("shaderCache"));
  EXPECT_EQ(counts.at("translated"), forged);
  EXPECT_EQ(counts.at("written"), forged);
  const std::string kept = FileText(base / "kept.png");
  ASSERT_FALSE(kept.empty());
  EXPECT_TRUE(FileText(base / "forged.png") == kept) << "the picture differs";
}

}  // namespace
