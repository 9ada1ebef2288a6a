// Finding and entering the game directory the viewer reads shaders/ and
// Assets/ from, after turning the user's file arguments into absolute paths
// so they keep meaning what they meant.
#pragma once

#include <string>
#include <vector>

// Makes each non-empty path absolute, then changes into the directory:
// `requested` when given, else ../game beside the running tool when it has
// shaders/, else the current directory. False with a reason when the
// directory has no shaders/ folder or cannot be entered.
bool EnterGameDirectory(const std::string& requested, std::vector<std::string*> paths, std::string& error);
