// The scrolling credits' text, built from "Credits.txt": each line of the
// file is a left part, one tab and a right part, shown as the left part,
// seven spaces and the right part.
#pragma once

#include <string>

inline constexpr const char* kCreditsFile = "Credits.txt";

// The whole credits text; empty when the file cannot be opened. A line
// without a tab runs on into the next one: the left part is then that line,
// its line feed and the next line's left part. Text after the last tab that
// has no line after it is dropped.
std::string BuildCreditsText(const std::string& path = kCreditsFile);
