// The options page's six sliders, one row each: the key the value is kept
// under in settings.ini and named by in scripts and reports, the label's
// caption and how it shows the value, the start value, where the label and
// the slider sit, and whether a change restarts the music.
//
// Every value runs from 0 to 1, as the sliders hold it; what a value means
// is read where it is used (degrees of view, cursor speed, the brightness
// tint). The rows are in the order the settings file writes them, and a
// row's index is its OptionId. The table is constant and lives for the run.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/options_labels.h"

enum class OptionId : std::size_t { GlobalVolume, EffectsVolume, MusicVolume, FieldOfView, Sensitivity, Brightness };

inline constexpr std::size_t kOptionCount = 6;

enum class OptionColumn { Left, Right };

struct SliderOption {
  OptionId id;
  const char* key;      // settings.ini key, script and report name
  const char* caption;  // the label's text before the value
  float startValue;     // before anything is kept, and after --reset-settings
  std::string (*label)(const std::string& caption, float value);
  OptionColumn column;
  int32_t labelY, sliderY;  // layout pixels
  bool restartsMusic;       // the music tracks stop and take the new volume
};

inline constexpr std::array<SliderOption, kOptionCount> kSliderOptions = {{
    {OptionId::GlobalVolume, "globalVolume", "Global Volume: ", 0.5f, FormatOptionLabel, OptionColumn::Left, 140,
     250, true},
    {OptionId::EffectsVolume, "effectsVolume", "Effects Volume: ", 0.5f, FormatOptionLabel, OptionColumn::Left, 500,
     600, false},
    {OptionId::MusicVolume, "musicVolume", "Music Volume: ", 0.1f, FormatOptionLabel, OptionColumn::Left, 800, 900,
     true},
    {OptionId::FieldOfView, "fieldOfView", "FOV: ", 0.35f, FormatFieldOfViewLabel, OptionColumn::Right, 140, 250,
     false},
    {OptionId::Sensitivity, "sensitivity", "Sensitivity: ", 0.5f, FormatOptionLabel, OptionColumn::Right, 500, 600,
     false},
    {OptionId::Brightness, "brightness", "Brightness: ", 0.35f, FormatOptionLabel, OptionColumn::Right, 800, 900,
     false},
}};

constexpr bool RowsInIdOrder() {
  for (std::size_t i = 0; i < kOptionCount; ++i)
    if (static_cast<std::size_t>(kSliderOptions[i].id) != i) return false;
  return true;
}
static_assert(RowsInIdOrder(), "a row's index is its OptionId");

// Null when no row has that key.
constexpr const SliderOption* FindSliderOption(std::string_view key) {
  for (const SliderOption& row : kSliderOptions)
    if (key == row.key) return &row;
  return nullptr;
}

using OptionValues = std::array<float, kOptionCount>;

constexpr OptionValues StartOptionValues() {
  OptionValues values{};
  for (const SliderOption& row : kSliderOptions) values[static_cast<std::size_t>(row.id)] = row.startValue;
  return values;
}
