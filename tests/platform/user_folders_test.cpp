// The player's folders by the XDG rules, and where written files go.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/shader_cache.h"
#include "platform/user_folders.h"

namespace {

// Sets (or unsets) an environment variable for one scope.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, std::optional<std::string> value) : name(name) {
    if (const char* old = std::getenv(name)) previous = old;
    if (value) setenv(name, value->c_str(), 1);
    else unsetenv(name);
  }
  ~ScopedEnvironment() {
    if (previous) setenv(name, previous->c_str(), 1);
    else unsetenv(name);
  }

 private:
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

}  // namespace
