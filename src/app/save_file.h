// How the game replaces the files it saves ("HighScores.txt", the
// statistics files and the kept settings), so an interrupted or failed save never leaves one
// empty, partial or missing: the text goes to a temporary beside the file
// ("<file>.<process id>.tmp") that replaces it in one step
// (ReplaceFileContents, platform/file_bytes.h). A temporary left by a save
// that was killed is removed at the next start.
#pragma once

#include <string>

// Replaces the file at path with text. False when it could not be replaced,
// with error "cannot write <path>: <system error>"; the old file is then as
// it was and no temporary is left.
bool ReplaceSavedFile(const std::string& path, const std::string& text, std::string& error);

// The temporary ReplaceSavedFile writes before renaming it over path.
std::string SaveTemporaryPath(const std::string& path);

// Removes from folder every temporary of a saved file ("HighScores.txt" or
// "PlayerStats(...).txt", then ".<process id>.tmp") whose process is gone;
// a save running in another game at the same time keeps its own.
void RemoveStaleSaveTemporaries(const std::string& folder);

// Removes the temporaries "<file>.<process id>.tmp" beside the file at path
// whose process is gone (the kept settings, whose name a session may choose).
void RemoveStaleTemporariesOf(const std::string& path);
