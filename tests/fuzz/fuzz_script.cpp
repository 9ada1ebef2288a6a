// Script parser: a script is accepted or refused with a message naming the
// line, never a crash; an accepted one has its timed commands in frame order,
// each a known command naming the line it came from.
#include <algorithm>

#include "fuzz_support.h"
#include "script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  Script script;
  std::string error;
  if (ParseScript(text, script, error)) {
    FUZZ_CHECK(script.frameSeconds > 0.0 && script.frameSeconds < 60.0);
    const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    for (std::size_t i = 0; i < script.commands.size(); ++i) {
      const ScriptCommand& command = script.commands[i];
      FUZZ_CHECK(!command.words.empty());
      FUZZ_CHECK(command.line >= 1 && command.line <= lines);
      FUZZ_CHECK(i == 0 || script.commands[i - 1].frame <= command.frame);
    }
  } else {
    FUZZ_CHECK(error.compare(0, 5, "line ") == 0);
  }
  return 0;
}
