/*
 * Turns slider values into label text and into degrees of view.
 */
#include "app/options_labels.h"

#include <cstdio>

namespace {

// "%f" of (number x 100 + 0.5) / 100, cut to width characters.
std::string FixedWidth(float number, std::size_t width) {
  char printed[64];
  // The added 0.005 makes the cut round to hundredths at width 4: 0.996 becomes 1.001 and shows as
  // "1.00", not "0.99".
  std::snprintf(printed, sizeof printed, "%f", (number * 100.0f + 0.5f) / 100.0f);
  return std::string(printed).substr(0, width);
}

}  // namespace

float FieldOfViewDegrees(float value) { return 30.0f + 70.0f * value; }

std::string FormatOptionLabel(const std::string& caption, float value) { return caption + FixedWidth(value, 4); }

std::string FormatFieldOfViewLabel(const std::string& caption, float value) {
  return caption + FixedWidth(FieldOfViewDegrees(value), 5);
}
