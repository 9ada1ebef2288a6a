/*
 * Sets up a run as a playback, a recording or neither, and finishes it when the session is
 * destroyed. A recording stores the run's seed, settings and high scores in its header; playback
 * checks that header against this game, unpacks the files into a temporary folder and points the
 * launch options and random generators at the recorded values. Start must therefore run before
 * those options are used. A failed recording is only reported, while a failed playback is returned
 * as an error.
 */
#include "app/replay_session.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <vector>

#include "app/high_scores.h"
#include "app/settings_file.h"
#include "platform/file_bytes.h"
#include "platform/random.h"
#include "platform/user_folders.h"
#include "replay/content_hash.h"

namespace {

namespace fs = std::filesystem;

// The files a replay carries: what the game reads at start that changes
// play or the pictures. Only these names are ever written from a replay.
constexpr const char* kCarriedFiles[] = {kSettingsFile, kHighScoresFile};

// An unreadable file and an empty one both give "", and StartPlayback writes no file for either.
std::string FileText(const std::string& path) {
  std::vector<uint8_t> bytes;
  std::string error;
  if (!ReadFileBytes(path, bytes, error)) return "";
  return {bytes.begin(), bytes.end()};
}

// Serves both sides: HeaderFor stores the digest and StartPlayback compares against it. A failed
// read is reported but stops neither here.
platform::Sha256Digest ThisContent() {
  platform::Sha256Digest digest{};
  std::string error;
  if (!replay::ReadContentHash(replay::kContentHashFile, digest, error))
    std::fprintf(stderr, "Gearwrack: %s; replays name no content\n", error.c_str());
  return digest;
}

replay::ReplayHeader HeaderFor(const LaunchOptions& options) {
  replay::ReplayHeader header;
  header.gameVersion = GameVersion();
  header.contentHash = ThisContent();
  header.seed = options.seed;
  // The settings this run starts with, so a reset run carries the defaults and not the contents of
  // the file it ignored.
  const Settings settings = options.resetSettings ? Settings{} : LoadSettings(options.settingsFile);
  header.sensitivity = settings[OptionId::Sensitivity];
  header.fieldOfView = settings[OptionId::FieldOfView];
  header.controller = settings.padControl;
  header.files = {{kSettingsFile, FormatSettings(settings)}};
  // A table of exactly kMaxFileText bytes still goes in; a longer one is left out so that the
  // recording can go on.
  if (std::string scores = FileText(DefaultHighScoresPath()); scores.size() <= replay::kMaxFileText)
    header.files.push_back({kHighScoresFile, std::move(scores)});
  else
    std::fprintf(stderr, "Gearwrack: the high-score table is too long to go into the replay; it plays without it\n");
  // A scale is stored only when it was given; for an absent one TextOf returns "" at playback.
  if (options.renderScale) header.settings.push_back({"renderScale", FormatRenderScale(*options.renderScale)});
  if (options.defaultRenderScale)
    header.settings.push_back({"defaultRenderScale", FormatRenderScale(*options.defaultRenderScale)});
  return header;
}

// The local time now as "YYYY-MM-DD_HH-MM-SS".
std::string StartName() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char name[32];
  std::strftime(name, sizeof name, "%Y-%m-%d_%H-%M-%S", &local);
  return name;
}

// Keeps the newest kept replays of folder (their names begin with their
// start, so the newest sort last) and removes the others.
void RemoveOldReplays(const fs::path& folder, size_t kept) {
  std::vector<fs::path> replays;
  std::error_code code;
  // Paths are collected before any is removed, so the folder does not change while it is being
  // walked. A folder that cannot be opened gives an empty list.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, code))
    if (entry.is_regular_file(code) && entry.path().extension() == replay::kExtension) replays.push_back(entry.path());
  std::sort(replays.begin(), replays.end());
  // Adding kept to i avoids an unsigned wrap when there are fewer files than that. With 22 files
  // and kept at 19, indices 0 to 2 go; with 5 files, none.
  for (size_t i = 0; i + kept < replays.size(); ++i) fs::remove(replays[i], code);
}

std::string TextOf(const replay::TextPairs& pairs, const std::string& name) {
  for (const auto& [key, value] : pairs)
    if (key == name) return value;
  return "";
}

}  // namespace

ReplaySession::~ReplaySession() {
  // The reason has to be read before the player is released.
  if (player && !player->Reason().empty())
    std::fprintf(stderr, "Gearwrack stopped the replay early: %s\n", player->Reason().c_str());
  player.reset();
  // The recorder is released before NameWithTheScore renames the file it was writing.
  recorder.reset();
  if (!scoredName.empty()) NameWithTheScore();
  // Set only once a temporary folder has been made, so this also clears up after a playback that
  // failed while unpacking.
  if (!ownFolder.empty()) {
    std::error_code code;
    fs::remove_all(ownFolder, code);
  }
}

// Playback wins over a named recording, which wins over the replays folder. Only playback can
// return false.
bool ReplaySession::Start(LaunchOptions& options, std::string& error) {
  if (!options.replayFile.empty()) return StartPlayback(options, error);
  if (!options.recordFile.empty()) StartRecording(options, options.recordFile);
  else if (options.recordIntoReplays) StartRecordingIntoReplays(options);
  return true;
}

void ReplaySession::StartRecording(const LaunchOptions& options, const std::string& path) {
  std::string error;
  recorder = replay::Recorder::Start(path, HeaderFor(options), error);
  if (!recorder) std::fprintf(stderr, "Gearwrack cannot record this game: %s\n", error.c_str());
}

void ReplaySession::StartRecordingIntoReplays(const LaunchOptions& options) {
  const fs::path folder = fs::path(platform::WritableFolder()) / kReplaysFolder;
  std::error_code code;
  fs::create_directories(folder, code);
  // One fewer than the limit, since the file about to be created makes up the full 20.
  RemoveOldReplays(folder, kReplaysKept - 1);
  const std::string name = (folder / StartName()).string();
  StartRecording(options, name + replay::kExtension);
  // Left empty when recording did not start, so the destructor has nothing to rename. A file named
  // by the user also keeps its name, as only this path sets scoredName.
  if (recorder) scoredName = name;
}

void ReplaySession::NameWithTheScore() {
  std::error_code code;
  fs::rename(scoredName + replay::kExtension, scoredName + "_" + std::to_string(lastScore) + replay::kExtension, code);
  if (code) std::fprintf(stderr, "Gearwrack cannot name the replay %s%s: %s\n", scoredName.c_str(), replay::kExtension,
                         code.message().c_str());
}

bool ReplaySession::StartPlayback(LaunchOptions& options, std::string& error) {
  if (!replay::ReadReplay(options.replayFile, played, error)) return false;
  std::string reason;
  // Checked before the folder is made or the options change, so a refused replay leaves both
  // untouched.
  if (!replay::ReplayFitsGame(played.header, GameVersion(), ThisContent(), reason)) {
    error = options.replayFile + ": " + reason;
    return false;
  }
  // mkdtemp replaces the six X characters in place, so it needs a writable buffer.
  std::string pattern = (fs::temp_directory_path() / "gearwrack-replay-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    error = "cannot make a folder for the replay's files in " + fs::temp_directory_path().string();
    return false;
  }
  // Recorded before the files are written, so that the destructor removes the folder even if a
  // write fails.
  ownFolder = pattern;
  for (const char* name : kCarriedFiles) {
    const std::string text = TextOf(played.header.files, name);
    if (!text.empty() && !WriteFileBytes(ownFolder + "/" + name, text, error)) return false;
  }
  platform::UseWritableFolder(ownFolder);
  options.settingsFile = ownFolder + "/" + kSettingsFile;
  // The carried settings already hold the defaults if the recorded run was reset, so they are to
  // be loaded as they are.
  options.resetSettings = false;
  options.seed = played.header.seed;
  std::srand(played.header.seed);
  platform::SeedPictureRand(played.header.seed);
  // Replaces any scale given for this run with the recorded one.
  options.renderScale = ParseRenderScale(TextOf(played.header.settings, "renderScale"));
  options.defaultRenderScale = ParseRenderScale(TextOf(played.header.settings, "defaultRenderScale"));
  if (played.truncated)
    std::fprintf(stderr, "Gearwrack: %s ends inside a frame: it plays its %zu whole frames\n",
                 options.replayFile.c_str(), played.frames.size());
  player = std::make_unique<replay::Player>(played);
  return true;
}
