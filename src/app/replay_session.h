// The replay of one run of the program: recorded from the first reading the
// game takes to its last (--record FILE, or by default a new file in the
// replays folder), or played back in place of the devices and the clock
// (--replay FILE).
//
// The replays folder, "replays" in the folder the game writes scores into,
// keeps the newest kReplaysKept runs: older ones are removed when a new one
// starts. A run's file is "YYYY-MM-DD_HH-MM-SS.gwreplay" (its start, local
// time) while it records and gains "_<score>" (the last game's points) when
// the run ends; a run that was killed keeps the first name.
//
// Recording names the file in the crash report and keeps its last second on
// disk; a recording that cannot start or stops (a full disk) is told on
// stderr and the game plays on. Playing back, the player's own files stay
// untouched: the run keeps its scores, statistics and options in a folder
// of its own, filled from the replay and removed with the session.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/launch_options.h"
#include "replay/player.h"
#include "replay/recorder.h"
#include "replay/replay_file.h"

class ReplaySession {
 public:
  ReplaySession() = default;
  ~ReplaySession();
  ReplaySession(const ReplaySession&) = delete;
  ReplaySession& operator=(const ReplaySession&) = delete;

  // Before the window exists. For a replay to play, false with the reason
  // when it cannot be played here; otherwise the random generators start
  // from its seed and options take its settings file and render scale.
  bool Start(LaunchOptions& options, std::string& error);

  static constexpr size_t kReplaysKept = 20;
  static constexpr const char* kReplaysFolder = "replays";

  bool Playing() const { return player != nullptr; }
  // The points of the game in progress, for the name of the run's replay.
  void NoteScore(int32_t points) { lastScore = points; }
  replay::Player* GetPlayer() { return player.get(); }
  const replay::Recorder* GetRecorder() const { return recorder.get(); }

 private:
  void StartRecording(const LaunchOptions& options, const std::string& path);
  void StartRecordingIntoReplays(const LaunchOptions& options);
  bool StartPlayback(LaunchOptions& options, std::string& error);
  void NameWithTheScore();

  std::unique_ptr<replay::Recorder> recorder;
  replay::Replay played;
  std::unique_ptr<replay::Player> player;
  std::string ownFolder;  // the playback's scores and options
  std::string scoredName;  // in the replays folder: the file's name without ".gwreplay", to add the score to
  int32_t lastScore = 0;
};
