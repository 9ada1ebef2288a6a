// The toolkit's error boxes: "Error: " + message under the caption "Error".
// A fatal error ends the process with exit code -1 once the box is closed;
// it is kept for conditions the game cannot draw or run past.
#pragma once

#include <string>

void ShowUIError(const std::string& message);
[[noreturn]] void FatalUIError(const std::string& message);
