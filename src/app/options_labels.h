// The options page's value labels and the field-of-view rule. Slider values
// run from 0 to 1; the labels show them at a fixed width so the text does not
// jitter while a slider moves.
#pragma once

#include <string>

// Vertical field of view in degrees for a slider value: 30 + 70 x value.
float FieldOfViewDegrees(float value);

// caption + the first 4 characters of "%f" of (value x 100 + 0.5) / 100:
// 0.5 shows as caption + "0.50". Used by the volume, sensitivity,
// brightness and render-scale labels.
std::string FormatOptionLabel(const std::string& caption, float value);

// caption + the first 5 characters of "%f" of the angle, rounded the same
// way: with "FOV: ", 0.35 shows as "FOV: 54.50", 1 as "FOV: 100.0".
std::string FormatFieldOfViewLabel(const std::string& caption, float value);
