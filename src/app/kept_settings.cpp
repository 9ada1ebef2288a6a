// The options kept between runs: read into the game's settings before the
// pages are built (so the sliders start there), written back when the
// options page closes. A temporary an interrupted save left is removed first.
#include <cstdio>
#include <cstring>

#include "app/game.h"
#include "app/save_file.h"
#include "app/settings_file.h"

namespace {

// Mesa's software rasterisers: no GPU, every pixel costs CPU time.
bool IsSoftwareRenderer(const char* description) {
  return std::strstr(description, "llvmpipe") || std::strstr(description, "softpipe");
}

}  // namespace

void Game::ChooseRenderScale(const RenderScaleChoice& choice) {
  renderScaleChoice = choice;
  autoRenderScale =
      AutoRenderScale{graphics ? AutoTargetFrameMs(graphics->RefreshNumerator(), graphics->RefreshDenominator())
                               : AutoTargetFrameMs(0, 0)};
  renderer->renderScale = choice.automatic ? autoRenderScale.Scale() : ClampRenderScale(choice.fixed);
  SetRenderScaleControls();
}

void Game::ApplyKeptSettings() {
  if (!settingsFile.empty()) RemoveStaleTemporariesOf(settingsFile);
  settings = startFromDefaults ? Settings{} : LoadSettings(settingsFile);
  ApplyViewOptions();
  const bool software = graphics && IsSoftwareRenderer(graphics->adapterDescription);
  ChooseRenderScale(launchRenderScale      ? *launchRenderScale
                    : settings.renderScale ? *settings.renderScale
                    : defaultRenderScale   ? *defaultRenderScale
                                           : RenderScaleChoice{software, kMaxRenderScale});
}

void Game::KeepSettings() {
  StoreMovedOptions();
  // The box means something only once a pad was seen; until then the kept
  // choice stays as it was read.
  if (padSeen) settings.padControl = controllerCheckBox->IsChecked();
  if (settingsFile.empty()) return;
  std::string error;
  if (!SaveSettings(settings, settingsFile, error)) std::fprintf(stderr, "Gearwrack cannot keep the options: %s\n", error.c_str());
}
