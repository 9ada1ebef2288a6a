// The [controls] reader: any text gives bindings with no key and no pad
// button on two actions and a short, printable list of refused lines, and
// what it writes reads back as the same bindings and the same text with
// nothing refused.
#include "fuzz_support.h"
#include "input/controls_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ControlsReading reading = ReadControls(std::string(reinterpret_cast<const char*>(data), size));
  const Bindings& bindings = reading.bindings;
  for (const ActionRow& a : kActions)
    for (const ActionRow& b : kActions) {
      if (a.action == b.action) continue;
      FUZZ_CHECK(bindings.KeyOf(a.action) == kNoKey || bindings.KeyOf(a.action) != bindings.KeyOf(b.action));
      FUZZ_CHECK(bindings.PadOf(a.action) == PadButton::None || bindings.PadOf(a.action) != bindings.PadOf(b.action));
    }
  FUZZ_CHECK(reading.refused.size() <= kMaxRefusedLines + 1);
  for (const std::string& line : reading.refused)
    for (const char c : line) FUZZ_CHECK(c >= 0x20 && c < 0x7F);
  const std::string text = FormatControls(bindings);
  const ControlsReading reread = ReadControls(text);
  FUZZ_CHECK(reread.bindings == bindings);
  FUZZ_CHECK(reread.refused.empty());
  FUZZ_CHECK(FormatControls(reread.bindings) == text);
  return 0;
}
