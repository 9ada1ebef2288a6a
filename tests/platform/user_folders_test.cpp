// The player's folders by the XDG rules, where written files go and where
// the game's data is found.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/shader_cache.h"
#include "platform/user_folders.h"

namespace {

namespace fs = std::filesystem;

// Sets (or unsets) an environment variable for one scope.
class ScopedEnvironment {
 public:
  // Saves the old value before changing anything, as a string of its own because setenv may
  // invalidate the pointer that getenv returned.
  ScopedEnvironment(const char* name, std::optional<std::string> value) : name(name) {
    if (const char* old = std::getenv(name)) previous = old;
    // An empty string leaves the variable set but empty, while nullopt removes it; the tables
    // below try both.
    if (value) setenv(name, value->c_str(), 1);
    else unsetenv(name);
  }
  // Puts the old state back, removing a variable that was absent before, so that later tests see
  // the environment unchanged.
  ~ScopedEnvironment() {
    if (previous) setenv(name, previous->c_str(), 1);
    else unsetenv(name);
  }

 private:
  // Not copied: the caller's string must outlive the guard, as the literals in these tests do.
  const char* name;
  std::optional<std::string> previous;
};

TEST(UserFolders, XdgVariablesWinWhenAbsoluteAndHomeIsTheFallback) {
  const struct {
    std::optional<std::string> home, configHome, dataHome;
    std::string config, data;
  } cases[] = {
      {"/home/ann", std::nullopt, std::nullopt, "/home/ann/.config/gearwrack", "/home/ann/.local/share/gearwrack"},
      {"/home/ann", "/tmp/cfg", "/tmp/data", "/tmp/cfg/gearwrack", "/tmp/data/gearwrack"},
      {"/home/ann", "", "", "/home/ann/.config/gearwrack", "/home/ann/.local/share/gearwrack"},
      {"/home/ann", "relative/cfg", "../data", "/home/ann/.config/gearwrack", "/home/ann/.local/share/gearwrack"},
  };
  for (const auto& c : cases) {
    // The guards last for one pass of the loop, so the next row starts from the process's own
    // environment. The folders must be worked out on each call: a result kept from the first row
    // would fail the second.
    ScopedEnvironment home("HOME", c.home), config("XDG_CONFIG_HOME", c.configHome),
        data("XDG_DATA_HOME", c.dataHome);
    EXPECT_EQ(platform::ConfigFolder(), c.config) << c.configHome.value_or("(unset)");
    EXPECT_EQ(platform::DataFolder(), c.data) << c.dataHome.value_or("(unset)");
  }
}

// The translated shaders go beside the driver's own cache: where
// MESA_SHADER_CACHE_DIR points (relative too, as the driver takes it), else
// the XDG cache folder.
TEST(UserFolders, TranslatedShadersSitBesideTheDriversShaderCache) {
  // A relative XDG_CACHE_HOME is passed over for the folder under HOME, while a relative
  // MESA_SHADER_CACHE_DIR is kept as written. An empty MESA_SHADER_CACHE_DIR counts as unset, so
  // the last row ends under /tmp/c.
  const struct {
    std::optional<std::string> mesa, cacheHome;
    std::string folder;
  } cases[] = {
      {std::nullopt, std::nullopt, "/home/ann/.cache/gearwrack/translated-shaders"},
      {std::nullopt, "/tmp/c", "/tmp/c/gearwrack/translated-shaders"},
      {std::nullopt, "relative", "/home/ann/.cache/gearwrack/translated-shaders"},
      {"/tmp/mesa", "/tmp/c", "/tmp/mesa/gearwrack/translated-shaders"},
      {"build/mesa", std::nullopt, "build/mesa/gearwrack/translated-shaders"},
      {"", "/tmp/c", "/tmp/c/gearwrack/translated-shaders"},
  };
  for (const auto& c : cases) {
    ScopedEnvironment home("HOME", "/home/ann"), mesa("MESA_SHADER_CACHE_DIR", c.mesa),
        cacheHome("XDG_CACHE_HOME", c.cacheHome);
    EXPECT_EQ(platform::ShaderCache::DefaultFolder(), c.folder) << c.mesa.value_or("(unset)") << " "
                                                                << c.cacheHome.value_or("(unset)");
  }
}

TEST(UserFolders, WrittenFilesStayInAWritableUninstalledGameDirectoryOnly) {
  // The current directory is chosen when it is writable and not installed. Otherwise the data
  // folder is, unless it is empty, which leads back to "." even for an installed, read-only game.
  const struct {
    bool installed, writable;
    std::string data, chosen;
  } cases[] = {
      {false, true, "/d/gearwrack", "."},             // the build tree
      {false, false, "/d/gearwrack", "/d/gearwrack"},  // a read-only unpacked copy
      {true, true, "/d/gearwrack", "/d/gearwrack"},    // installed, even where root could write
      {true, false, "/d/gearwrack", "/d/gearwrack"},
      {true, false, "", "."},                          // no home: nowhere better to try
  };
  for (const auto& c : cases)
    EXPECT_EQ(platform::ChooseWritableFolder(c.installed, c.writable, c.data), c.chosen)
        << "installed " << c.installed << ", writable " << c.writable;
}

// Folders laid out as the build tree, a bin/ install and the Debian games
// install would leave them, in a scratch folder.
class GameDirectoryChoiceTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id gives each test process its own tree, so that one's TearDown does not delete
    // another's folders.
    root = fs::temp_directory_path() / ("gearwrack-choice-" + std::to_string(getpid()));
    // These three get a shaders folder and can be chosen as the game's data; usr/games and empty
    // exist without one, so a choice has to pass over them.
    for (const char* game : {"build/game", "usr/share/games/gearwrack", "opt/data"})
      fs::create_directories(root / game / "shaders");
    fs::create_directories(root / "usr/games");
    fs::create_directories(root / "empty");
  }
  void TearDown() override { fs::remove_all(root); }
  std::string At(const char* path) const { return (root / path).string(); }

  fs::path root;
};

TEST_F(GameDirectoryChoiceTest, TheOverrideAloneThenTheProgramsFolderThenTheInstalledData) {
  const struct {
    const char* what;
    std::string overrideFolder;
    const char* programs;
    // A relative path is taken from the programs folder and its dots are resolved: usr/games with
    // ../share/games/gearwrack gives usr/share/games/gearwrack. An absolute path stands by itself.
    std::string installedData;
    std::string folder;  // empty: no choice
    bool installed;
  } cases[] = {
      {"the build tree", "", "build/game", "../share/gearwrack", At("build/game"), false},
      {"the games layout", "", "usr/games", "../share/games/gearwrack", At("usr/share/games/gearwrack"), true},
      {"an absolute data folder", "", "usr/games", At("opt/data"), At("opt/data"), true},
      {"the override wins over the build tree", At("opt/data"), "build/game", "../share/gearwrack", At("opt/data"),
       true},
      {"an override without the data does not fall back", At("empty"), "build/game", "x", "", false},
      {"nothing anywhere", "", "empty", "../nowhere", "", false},
  };
  for (const auto& c : cases) {
    const platform::GameDirectoryChoice choice =
        platform::ChooseGameDirectory(c.overrideFolder, At(c.programs), c.installedData);
    EXPECT_EQ(choice.folder, c.folder) << c.what;
    EXPECT_EQ(choice.installed, c.installed) << c.what;
    EXPECT_EQ(choice.error.empty(), !c.folder.empty()) << c.what << ": " << choice.error;
  }
}

TEST_F(GameDirectoryChoiceTest, MessagesNameThePlacesTriedAndARelativeOverrideIsTakenFromHere) {
  const auto wrong = platform::ChooseGameDirectory(At("empty"), At("build/game"), "x");
  EXPECT_NE(wrong.error.find("GEARWRACK_DATA_DIR names " + At("empty")), std::string::npos) << wrong.error;
  // usr/games has no shaders folder and usr/share/gearwrack does not exist, so both places fail
  // and the message must name both, the second with its dots resolved.
  const auto none = platform::ChooseGameDirectory("", At("usr/games"), "../share/gearwrack");
  EXPECT_NE(none.error.find(At("usr/games")), std::string::npos) << none.error;
  EXPECT_NE(none.error.find(At("usr/share/gearwrack")), std::string::npos) << none.error;

  const fs::path here = fs::current_path();
  // From opt, the override "data" means opt/data. The programs folder passed below is the empty
  // one, so the answer can come from the override alone.
  fs::current_path(root / "opt");
  const auto relative = platform::ChooseGameDirectory("data", At("empty"), "x");
  // Put back at once, because the working directory belongs to the whole process and TearDown
  // deletes the tree it points into.
  fs::current_path(here);
  EXPECT_EQ(relative.folder, At("opt/data"));
}

}  // namespace
