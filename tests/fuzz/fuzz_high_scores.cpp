// "HighScores.txt": load, insert, save, load again. The loaded table is
// ranked 1, 2, 3, ... with names that fit one field of one line, an insert
// keeps the ranks, and the saved table loads back as it was (names as they
// are stored: tabs and line breaks become spaces).
#include <cstring>
#include <vector>

#include "app/high_scores.h"
#include "fuzz_support.h"

namespace {

void CheckRanks(const std::vector<HighScoreEntry>& table) {
  for (std::size_t i = 0; i < table.size(); ++i) FUZZ_CHECK(table[i].rank == static_cast<int32_t>(i) + 1);
}

std::vector<HighScoreEntry> AsStored(std::vector<HighScoreEntry> table) {
  for (HighScoreEntry& entry : table) {
    entry.name.resize(std::min(entry.name.size(), kMaxHighScoreNameBytes));
    for (char& c : entry.name)
      if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  }
  return table;
}

bool SameTable(const std::vector<HighScoreEntry>& a, const std::vector<HighScoreEntry>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].rank != b[i].rank || a[i].score != b[i].score || a[i].name != b[i].name) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<HighScoreEntry> table;
  LoadHighScores(table, fuzz::InputFile({data, size}, "HighScores.txt"));
  CheckRanks(table);
  for (const HighScoreEntry& entry : table) {
    FUZZ_CHECK(entry.name.size() <= kMaxHighScoreNameBytes);
    FUZZ_CHECK(entry.name.find_first_of("\t\n") == std::string::npos);
  }
  // The score of this game from the input's first bytes, so inserts land
  // everywhere in the table; the name needs the stored form.
  int32_t score = 0;
  std::memcpy(&score, data, std::min(size, sizeof score));
  InsertHighScore(table, score, "fuzz\tplayer\r\n");
  CheckRanks(table);
  const std::string saved = fuzz::InputFile({}, "Saved.txt");
  std::string error;
  FUZZ_CHECK(SaveHighScores(table, saved, error));
  std::vector<HighScoreEntry> reloaded;
  LoadHighScores(reloaded, saved);
  FUZZ_CHECK(SameTable(reloaded, AsStored(table)));
  return 0;
}
