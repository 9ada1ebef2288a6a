// The options page: six sliders with their value labels, the pad check box
// and the Back button the glossary shares.
#include "app/game.h"
#include "app/options_labels.h"
#include "app/page_layout.h"

void Game::BuildOptions() {
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  ElementList* page = &optionsElements;
  AddText(page, {Trunc(w / 2 - 200), 10}, "Options", "Coalition_72");
  const int32_t left = Trunc(0.135f * w - 50), right = Trunc(0.65f * w + 50);
  globalVolumeLabel = AddText(page, {left, 140}, "Global Volume", "Coalition_22");
  effectsVolumeLabel = AddText(page, {left, 500}, "Effects Volume: ", "Coalition_22");
  musicVolumeLabel = AddText(page, {left, 800}, "Music Volume: ", "Coalition_22");
  fieldOfViewLabel = AddText(page, {right, 140}, "FOV: ", "Coalition_22");
  sensitivityLabel = AddText(page, {right, 500}, "Sensitivity:", "Coalition_22");
  brightnessLabel = AddText(page, {right, 800}, "Brightness:", "Coalition_22");
  controllerLabel = AddText(page, {Trunc(w / 2 - 135), Trunc(h / 2 + 215)}, "Controller:", "Coalition_22");
  AddImage(page, {0, 0}, "DrawingStuff/scifi_screen.dds", {width, height});

  const UIManager& ui = UI();
  const int32_t leftSlider = Trunc(0.135f * w) - 75, rightSlider = Trunc(0.635f * w) + 25;
  globalVolumeSlider = AddSlider({leftSlider, 250}, ui.globalVolume);
  musicVolumeSlider = AddSlider({leftSlider, 900}, ui.musicVolume);
  effectsVolumeSlider = AddSlider({leftSlider, 600}, ui.effectsVolume);
  sensitivitySlider = AddSlider({rightSlider, 600}, ui.sensitivity);
  fieldOfViewSlider = AddSlider({rightSlider, 250}, ui.fieldOfView);
  brightnessSlider = AddSlider({rightSlider, 900}, ui.brightness);

  // Back returns to whichever page opened the options or the glossary.
  backButton = AddButton(page, {Trunc(0.06f * w - 100), Trunc(0.97f * h - 30)}, "Back",
                         [this] { std::swap(state, previousState); });
  backButton->SetSize({300, 60});

  controllerCheckBox = UI().CreateCheckBox({Trunc(w / 2 - 35), 300 + Trunc(h / 2 - 35)}, kWhite);
  controllerCheckBox->SetEnabled(true);
  controllerCheckBox->onToggle = [this] { PlayClick(); };
  page->push_back(controllerCheckBox);
  BuildRenderScaleOption(page);
}

void Game::RefreshOptionLabels() {
  const UIManager& ui = UI();
  globalVolumeLabel->SetText(FormatOptionLabel("Global Volume: ", ui.globalVolume));
  effectsVolumeLabel->SetText(FormatOptionLabel("Effects Volume: ", ui.effectsVolume));
  musicVolumeLabel->SetText(FormatOptionLabel("Music Volume: ", ui.musicVolume));
  sensitivityLabel->SetText(FormatOptionLabel("Sensitivity: ", ui.sensitivity));
  brightnessLabel->SetText(FormatOptionLabel("Brightness: ", ui.brightness));
  fieldOfViewLabel->SetText(FormatFieldOfViewLabel(ui.fieldOfView));
  ShowRenderScaleChoice();
}
