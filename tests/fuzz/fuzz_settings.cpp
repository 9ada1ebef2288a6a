// Settings reader: any text gives settings whose values are finite and in
// 0..1 (a render scale in 0.33..1), and what it writes reads back as the same settings and the same text
// (no -0, nothing the reader would take otherwise).
#include "app/settings_file.h"
#include "fuzz_support.h"

namespace {

bool SameRenderScale(const std::optional<RenderScaleChoice>& a, const std::optional<RenderScaleChoice>& b) {
  if (!a || !b) return a.has_value() == b.has_value();
  return a->automatic == b->automatic && a->fixed == b->fixed;
}

bool SameSettings(const Settings& a, const Settings& b) {
  return a.options == b.options && a.padControl == b.padControl && SameRenderScale(a.renderScale, b.renderScale);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Settings settings = ParseSettings(std::string(reinterpret_cast<const char*>(data), size));
  for (const float value : settings.options) FUZZ_CHECK(value >= 0.0f && value <= 1.0f);
  if (settings.renderScale) FUZZ_CHECK(settings.renderScale->fixed >= kMinRenderScale && settings.renderScale->fixed <= kMaxRenderScale);
  const std::string text = FormatSettings(settings);
  FUZZ_CHECK(text.find("=-") == std::string::npos);
  const Settings reread = ParseSettings(text);
  FUZZ_CHECK(SameSettings(reread, settings));
  FUZZ_CHECK(FormatSettings(reread) == text);
  return 0;
}
