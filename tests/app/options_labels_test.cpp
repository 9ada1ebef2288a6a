/*
 * Checks the label text and the field-of-view degrees computed from a slider value between 0 and
 * 1.
 */
#include "app/options_labels.h"

#include <gtest/gtest.h>

namespace {

TEST(OptionsLabels, FixedWidthTextForSliderValues) {
  struct Case {
    float value;
    const char* volume;
    const char* fieldOfView;
    float degrees;
  };
  // Degrees are 30 + 70 * value, so 0.35 gives 54.5. The number keeps five characters, so 100.0
  // has one decimal fewer.
  const Case cases[] = {
      {0.0f, "Music Volume: 0.00", "FOV: 30.00", 30.0f},
      {0.35f, "Music Volume: 0.35", "FOV: 54.50", 54.5f},
      {0.5f, "Music Volume: 0.50", "FOV: 65.00", 65.0f},
      {1.0f, "Music Volume: 1.00", "FOV: 100.0", 100.0f},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatOptionLabel("Music Volume: ", c.value), c.volume);
    EXPECT_EQ(FormatFieldOfViewLabel("FOV: ", c.value), c.fieldOfView);
    EXPECT_FLOAT_EQ(FieldOfViewDegrees(c.value), c.degrees);
  }
}

}  // namespace
