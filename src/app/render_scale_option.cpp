// The options page's render scale: a slider over 0.33..1 (the share of the
// picture's width and height the arena is drawn at) and an "Auto" box that
// lets the frame time choose. Moving the slider turns Auto off; the choice
// takes effect at once and is kept with the other options.
#include "app/game.h"
#include "app/options_labels.h"
#include "app/page_layout.h"

namespace {

float SliderValueOf(float scale) { return (scale - kMinRenderScale) / (kMaxRenderScale - kMinRenderScale); }
float ScaleOf(float sliderValue) { return kMinRenderScale + sliderValue * (kMaxRenderScale - kMinRenderScale); }

}  // namespace

void Game::BuildRenderScaleOption(ElementList* page) {
  const float w = static_cast<float>(width);
  renderScaleLabel = AddText(page, {Trunc(w / 2 - 190), 140}, "Render Scale: ", "Coalition_22");
  renderScaleSlider = AddSlider({Trunc(w / 2 - 200), 250}, 1.0f);
  AddText(page, {Trunc(w / 2 - 110), 370}, "Auto:", "Coalition_22");
  renderScaleAutoCheckBox = UI().CreateCheckBox({Trunc(w / 2 - 35), 420}, kWhite);
  renderScaleAutoCheckBox->SetEnabled(true);
  renderScaleAutoCheckBox->onToggle = [this] { PlayClick(); };
  page->push_back(renderScaleAutoCheckBox);
  SetRenderScaleControls();
  ShowRenderScaleChoice();
}

void Game::SetRenderScaleControls() {
  if (!renderScaleSlider) return;
  renderScaleSlider->SetValue(SliderValueOf(ClampRenderScale(renderScaleChoice.fixed)));
  renderScaleAutoCheckBox->SetChecked(renderScaleChoice.automatic);
}

void Game::ShowRenderScaleChoice() {
  if (!renderScaleLabel) return;
  const bool automatic = renderScaleChoice.automatic;
  renderScaleLabel->SetText(FormatOptionLabel(automatic ? "Render Scale: Auto " : "Render Scale: ",
                                              automatic ? renderer->renderScale : renderScaleChoice.fixed));
}

void Game::StoreRenderScaleOption() {
  const bool moved = renderScaleSlider->GetValue() != SliderValueOf(ClampRenderScale(renderScaleChoice.fixed));
  const bool toggled = renderScaleAutoCheckBox->IsChecked() != renderScaleChoice.automatic;
  if (!moved && !toggled) return;
  // A drag of the slider is a fixed scale, whatever the box said.
  const RenderScaleChoice choice{renderScaleAutoCheckBox->IsChecked() && !moved, ScaleOf(renderScaleSlider->GetValue())};
  settings.renderScale = choice;
  ChooseRenderScale(choice);
  ShowRenderScaleChoice();
}
