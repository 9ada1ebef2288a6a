// Plays a Script through the real Application: the stepped clock, the seed,
// the scripted input and the screenshots, frame by frame. The report is the
// text of every dump and the final one, "name=value" lines.
#pragma once

#include <string>

#include "app/application.h"
#include "app/launch_options.h"
#include "platform/clock.h"
#include "script.h"

class ScriptRunner final : public LoopObserver {
 public:
  explicit ScriptRunner(Script script, LaunchOptions options = {});

  // Starts the game, runs it until it quits (or a safety limit of frames
  // past the last command, or the end of the replay it plays), shuts it
  // down. False if start-up failed.
  bool Run(std::string& report);
  // False once a screenshot or screen capture could not be written (the
  // reason went to stderr).
  bool FilesWritten() const { return filesWritten; }
  // True when the game did not start because the replay it was to play
  // (--replay) cannot be played (the reason went to stderr).
  bool ReplayRefused() const { return replayRefused; }

  void BeforeIteration(Application& application, uint64_t iteration) override;
  void AfterIteration(Application& application, uint64_t iteration) override;

 private:
  void Execute(Application& application, const ScriptCommand& command);
  void Dump(Application& application, const std::string& heading);

  Script script;
  LaunchOptions options;
  platform::SteppedClock clock;
  size_t nextCommand = 0;
  std::string pendingScreenshot;
  std::string report;
  bool filesWritten = true;
  bool replayRefused = false;
};

// The set command: gold, health, points or wave (the one the next countdown
// starts) of the running game; a message on stderr when no game runs.
void SetGameValue(Game& game, const std::string& name, int32_t value);

// Takes every enemy out as the game's tear-down does, without rewards; the
// round counts as cleared once the wave has released all its robots.
void RemoveEnemies(Game& game);

// The value of one report field, or "?" for a name it does not know.
std::string ReportField(Application& application, const std::string& name);
