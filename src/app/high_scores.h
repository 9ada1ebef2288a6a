// The high-score table and its file "HighScores.txt": one entry per line,
// the name, one tab, the score in decimal, a line feed; ranks follow from the
// line order (highest score first) and are not stored.
//
// The table is a plain vector owned by the caller (the Game). Loading reads
// every sound line and skips the rest, so one damaged line never hides the
// entries after it; saving replaces the file in one step (app/save_file.h),
// so a crash mid-save leaves the old file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct HighScoreEntry {
  int32_t rank = 0;  // 1-based position in the table
  int32_t score = 0;
  std::string name;
};

inline constexpr const char* kHighScoresFile = "HighScores.txt";
// kHighScoresFile in the folder the game writes into (platform/user_folders.h).
std::string DefaultHighScoresPath();

// Longest name field a loaded line may have; longer ones (no name the game
// writes is that long) make the line unsound. Saved names are cut to it.
inline constexpr std::size_t kMaxHighScoreNameBytes = 1024;
// Entries loaded at most; lines beyond are ignored (a real table stays far
// below, and this bounds the memory a hostile file can claim).
inline constexpr std::size_t kMaxHighScoreEntries = 100000;

// Empties highScores, then appends one entry per sound line of the file, in
// file order, ranked 1, 2, 3, ... A missing file leaves the table empty.
void LoadHighScores(std::vector<HighScoreEntry>& highScores, const std::string& path = DefaultHighScoresPath());

// Adds score under name: below every higher score and above every equal
// one. The table is never shortened.
void InsertHighScore(std::vector<HighScoreEntry>& highScores, int32_t score, const std::string& name);

// Rewrites the file at path from highScores. Tabs and line breaks inside a
// name are written as spaces so each entry reads back as one line. Returns
// false with error ("cannot write <path>: <system error>") when the file
// could not be replaced; the old file is then left as it was.
bool SaveHighScores(const std::vector<HighScoreEntry>& highScores, const std::string& path, std::string& error);

// The game-over page's table: one line per entry of the first ten, rank,
// ".", seven blanks, score, six blanks, name, line feed.
std::string HighScoreTableText(const std::vector<HighScoreEntry>& highScores);

// The temporary SaveHighScores writes before renaming it over path.
std::string HighScoresTemporaryPath(const std::string& path);
