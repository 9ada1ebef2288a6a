#include "app/high_scores.h"

#include <charconv>
#include <cstdio>

#include "app/save_file.h"
#include "platform/user_folders.h"

namespace {

// Room after the name for the tab, the score and a little trailing text
// (a carriage return from an edited file, say), which is ignored.
constexpr std::size_t kLineBytesKept = kMaxHighScoreNameBytes + 64;

// Reads the next line without its line feed, keeping at most kLineBytesKept
// bytes of it; the rest of an overlong line is consumed and dropped. False
// once the file has no more lines or cannot be read.
bool ReadLine(std::FILE* in, std::string& line, bool& overlong) {
  line.clear();
  overlong = false;
  int c = std::getc(in);
  if (c == EOF) return false;
  for (; c != EOF && c != '\n'; c = std::getc(in)) {
    if (line.size() < kLineBytesKept)
      line.push_back(static_cast<char>(c));
    else
      overlong = true;
  }
  return true;
}

// A sound line is name, tab, a decimal int32 (blanks and a plus sign may
// precede it; anything after it is ignored). A number running into the cut
// of an overlong line may have lost digits and is not trusted.
bool ParseEntry(const std::string& line, bool overlong, HighScoreEntry& entry) {
  const std::size_t tab = line.find('\t');
  if (tab == std::string::npos || tab > kMaxHighScoreNameBytes) return false;
  std::size_t digits = tab + 1;
  while (digits < line.size() && (line[digits] == ' ' || line[digits] == '\t')) ++digits;
  if (digits < line.size() && line[digits] == '+') ++digits;
  const char* end = line.data() + line.size();
  const std::from_chars_result number = std::from_chars(line.data() + digits, end, entry.score);
  if (number.ec != std::errc() || (overlong && number.ptr == end)) return false;
  entry.name.assign(line, 0, tab);
  return true;
}

// The name as one field of one line.
std::string StorableName(const std::string& name) {
  std::string stored = name.substr(0, kMaxHighScoreNameBytes);
  for (char& c : stored)
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  return stored;
}

std::string FormatEntries(const std::vector<HighScoreEntry>& highScores) {
  std::string text;
  for (const HighScoreEntry& entry : highScores)
    text += StorableName(entry.name) + '\t' + std::to_string(entry.score) + '\n';
  return text;
}

}  // namespace

void LoadHighScores(std::vector<HighScoreEntry>& highScores, const std::string& path) {
  highScores.clear();
  std::FILE* in = std::fopen(path.c_str(), "rb");
  if (!in) return;
  std::string line;
  bool overlong = false;
  while (highScores.size() < kMaxHighScoreEntries && ReadLine(in, line, overlong)) {
    HighScoreEntry entry;
    if (ParseEntry(line, overlong, entry)) {
      entry.rank = static_cast<int32_t>(highScores.size()) + 1;
      highScores.push_back(std::move(entry));
    }
  }
  std::fclose(in);
}

void InsertHighScore(std::vector<HighScoreEntry>& highScores, int32_t score, const std::string& name) {
  if (highScores.empty()) {
    highScores.push_back({1, score, name});
    return;
  }
  if (score < highScores.back().score) {
    highScores.push_back({highScores.back().rank + 1, score, name});
    return;
  }
  std::size_t i = 0;
  while (highScores[i].score > score) ++i;  // stops at the last entry at the latest
  highScores.insert(highScores.begin() + static_cast<std::ptrdiff_t>(i),
                    {static_cast<int32_t>(i) + 1, score, name});
  for (std::size_t after = i + 1; after < highScores.size(); ++after) ++highScores[after].rank;
}

std::string DefaultHighScoresPath() { return platform::WritableFolder() + "/" + kHighScoresFile; }

std::string HighScoreTableText(const std::vector<HighScoreEntry>& highScores) {
  constexpr std::size_t kLinesShown = 10;
  std::string text;
  for (std::size_t i = 0; i < highScores.size() && i < kLinesShown; ++i) {
    const HighScoreEntry& entry = highScores[i];
    text += std::to_string(entry.rank) + "." + "       " + std::to_string(entry.score) + "      " + entry.name + "\n";
  }
  return text;
}

std::string HighScoresTemporaryPath(const std::string& path) { return SaveTemporaryPath(path); }

bool SaveHighScores(const std::vector<HighScoreEntry>& highScores, const std::string& path, std::string& error) {
  return ReplaceSavedFile(path, FormatEntries(highScores), error);
}
