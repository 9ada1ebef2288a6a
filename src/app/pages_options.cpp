// The options page: one value label and one slider per option-table row,
// the pad check box, the render-scale controls and the Back button the
// glossary shares.
#include "app/game.h"
#include "app/page_layout.h"

void Game::BuildOptions() {
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  ElementList* page = &optionsElements;
  AddText(page, {Trunc(w / 2 - 200), 10}, "Options", "Coalition_72");
  const int32_t labelX[] = {Trunc(0.135f * w - 50), Trunc(0.65f * w + 50)};
  const int32_t sliderX[] = {Trunc(0.135f * w) - 75, Trunc(0.635f * w) + 25};
  for (const SliderOption& row : kSliderOptions) {
    const int32_t x = labelX[static_cast<int>(row.column)];
    optionControls[static_cast<size_t>(row.id)].label =
        AddText(page, {x, row.labelY}, row.label(row.caption, settings[row.id]), "Coalition_22");
  }
  controllerLabel = AddText(page, {Trunc(w / 2 - 135), Trunc(h / 2 + 215)}, "Controller:", "Coalition_22");
  AddImage(page, {0, 0}, "DrawingStuff/scifi_screen.dds", {width, height});
  for (const SliderOption& row : kSliderOptions)
    optionControls[static_cast<size_t>(row.id)].slider =
        AddSlider({sliderX[static_cast<int>(row.column)], row.sliderY}, settings[row.id]);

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
  for (const SliderOption& row : kSliderOptions)
    optionControls[static_cast<size_t>(row.id)].label->SetText(row.label(row.caption, settings[row.id]));
  ShowRenderScaleChoice();
}

// A moved slider is stored at once and its label follows; a changed global
// or music volume also stops the music, which the states start again at the
// new volume.
void Game::StoreMovedOptions() {
  bool moved = false, musicChanged = false;
  for (const SliderOption& row : kSliderOptions) {
    const float value = optionControls[static_cast<size_t>(row.id)].slider->GetValue();
    if (value == settings[row.id]) continue;
    settings[row.id] = value;
    moved = true;
    musicChanged = musicChanged || row.restartsMusic;
  }
  if (!moved) return;
  RefreshOptionLabels();
  ApplyViewOptions();
  if (musicChanged) sounds.ApplyMusicVolume(Volumes());
}

// The renderer draws and turns the camera with copies of the view options.
void Game::ApplyViewOptions() {
  renderer->fieldOfView = settings[OptionId::FieldOfView];
  renderer->sensitivity = settings[OptionId::Sensitivity];
  renderer->brightness = settings[OptionId::Brightness];
}
