// "Credits.txt": every line of the text ends with a line feed, the text grows
// only by the seven spaces and line feed each tab-separated line adds, and a
// file without a tab gives no text.
#include <algorithm>

#include "app/credits_text.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = BuildCreditsText(fuzz::InputFile({data, size}, "Credits.txt"));
  const auto tabs = static_cast<std::size_t>(std::count(data, data + size, '\t'));
  FUZZ_CHECK(text.size() <= size + 8 * tabs);
  FUZZ_CHECK(text.empty() || text.back() == '\n');
  FUZZ_CHECK(tabs > 0 || text.empty());
  fuzz::ForgetReports();
  return 0;
}
