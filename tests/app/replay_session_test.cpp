// Replays through the real programs: a scripted session recorded with
// --record and played back with gearwrack-script --replay ends where the
// session ended; a replay of another version or content, or not a replay,
// is refused with its reason and status 2; a game killed while it records
// leaves a replay in the replays folder that plays to its last second, and
// that folder keeps only the newest runs; a crash report names the replay
// in progress.
#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "common/tool_run.h"
#include "platform/system.h"
#include "script_session.h"
#include "menu_script.h"
#include "replay/replay_file.h"

namespace fs = std::filesystem;

namespace {

// Into the first wave: forward, a turn, a burst of fire, a pause and back,
// a walk to the side.
std::string PlayedSession() {
  return "seed 11\n"
         "report state round wave health gold points weapons playerPosition gameClock enemies kills shotHits "
         "highScores\n" +
         SkipSplash() + ClickAt(5, kStartButton) +
         "30 key down 87\n60 mouse motion 40 0\n70 mouse down left\n100 mouse up left\n110 key up 87\n" +
         TapKey(120) + TapKey(140) + "150 key down 68\n200 key up 68\n240 quit\n";
}

class ReplaySession : public ::testing::Test {
 protected:
  void SetUp() override {
    base = fs::path(::testing::TempDir()) / ("replay-session-" + std::to_string(getpid()));
    fs::remove_all(base);
    fs::create_directories(base);
  }
  void TearDown() override { fs::remove_all(base); }

  std::string Path(const std::string& name) const { return (base / name).string(); }

  // The game's data from the build, its high scores and replays in a folder
  // of this test's own: the build's game folder is shared by the sessions
  // running beside this one, which write their scores there.
  ToolSetting OwnScores() const {
    return {{}, {"XDG_DATA_HOME=" + (base / "data").string(), "GEARWRACK_DATA_DIR=" + fs::current_path().string()}, ""};
  }

  static std::string Text(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }

  // A copy of the replay at from whose header says otherwise.
  void Rewrite(const std::string& from, const std::string& to, void (*change)(replay::ReplayHeader&)) {
    replay::Replay taken;
    std::string error;
    ASSERT_TRUE(replay::ReadReplay(from, taken, error)) << error;
    change(taken.header);
    std::string bytes = replay::EncodeFileStart(taken.header);
    const size_t framesStart = taken.frames.front().offset - 1;
    bytes.append(taken.bytes.begin() + static_cast<std::ptrdiff_t>(framesStart), taken.bytes.end());
    std::ofstream(to, std::ios::binary) << bytes;
  }

  fs::path base;
};

TEST_F(ReplaySession, ARecordedSessionPlaysBackToTheSameEnd) {
  std::ofstream(Path("session.script")) << PlayedSession();
  const ToolRun live = RunTool("./gearwrack-script",
                               {Path("session.script"), Path("live.report"), "--record", Path("session.gwreplay")},
                               OwnScores());
  ASSERT_EQ(live.status, 0) << live.messages;
  const ToolRun played =
      RunTool("./gearwrack-script", {"--replay", Path("session.gwreplay"), Path("played.report")}, OwnScores());
  ASSERT_EQ(played.status, 0) << played.messages;
  const std::string liveReport = Text(Path("live.report"));
  EXPECT_EQ(Text(Path("played.report")), liveReport);
  // The session really played: it moved, fired and is in a game.
  EXPECT_NE(liveReport.find("weapons=*pistol:14/999"), std::string::npos) << liveReport;
  EXPECT_EQ(liveReport.find("playerPosition=none"), std::string::npos) << liveReport;

  // Refused with the reason and status 2, before the game starts.
  Rewrite(Path("session.gwreplay"), Path("old.gwreplay"), [](replay::ReplayHeader& h) { h.gameVersion = "0.0.1"; });
  Rewrite(Path("session.gwreplay"), Path("other.gwreplay"), [](replay::ReplayHeader& h) { h.contentHash[0] ^= 1; });
  std::ofstream(Path("text.gwreplay")) << "seed 11\n";
  struct Refusal {
    const char* file;
    const char* reason;
  };
  const Refusal refusals[] = {{"old.gwreplay", "recorded by Gearwrack 0.0.1; this is Gearwrack"},
                              {"other.gwreplay", "recorded with other game content"},
                              {"text.gwreplay", "not a Gearwrack replay"},
                              {"missing.gwreplay", "missing.gwreplay"}};
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.file);
    const ToolRun run = RunTool("./gearwrack-script", {"--replay", Path(refusal.file)});
    EXPECT_EQ(run.status, 2) << run.messages;
    EXPECT_NE(run.messages.find(refusal.reason), std::string::npos) << run.messages;
  }
}

// The game itself records every run into the replays folder of its data
// folder, keeping the newest; killed, it leaves what it flushed each second.
TEST_F(ReplaySession, AKilledGameLeavesAReplayThatPlaysToItsLastSecond) {
  const fs::path replays = base / "data" / "gearwrack" / "replays";
  fs::create_directories(replays);
  for (int i = 0; i < 25; ++i)
    std::ofstream(replays / ("2000-01-01_00-00-" + std::to_string(10 + i) + "_0.gwreplay")) << "old";
  const std::string data = "XDG_DATA_HOME=" + (base / "data").string();
  std::vector<std::string> environment = {data, "GEARWRACK_DATA_DIR=" + fs::current_path().string(),
                                          "SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=null"};
  std::vector<char*> envp;
  for (std::string& entry : environment) envp.push_back(entry.data());
  for (char** entry = environ; *entry; ++entry) envp.push_back(*entry);
  envp.push_back(nullptr);
  std::string program = "./gearwrack";
  char* argv[] = {program.data(), nullptr};
  pid_t game = 0;
  ASSERT_EQ(posix_spawn(&game, program.c_str(), nullptr, nullptr, argv, envp.data()), 0);
  // Killed once some frames are on disk (the start-up takes its time).
  const auto newest = [&] {
    std::vector<fs::path> left;
    for (const auto& entry : fs::directory_iterator(replays)) left.push_back(entry.path());
    std::sort(left.begin(), left.end());
    return left;
  };
  replay::Replay taken;
  std::string error;
  for (int wait = 0; wait < 300 && taken.frames.size() < 20; ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    replay::ReadReplay(newest().back().string(), taken, error);
  }
  kill(game, SIGKILL);
  waitpid(game, nullptr, 0);

  const std::vector<fs::path> left = newest();
  ASSERT_EQ(left.size(), 20u);  // the newest 19 old ones and this run's
  EXPECT_EQ(left.front().filename(), "2000-01-01_00-00-16_0.gwreplay");
  const fs::path killed = left.back();
  EXPECT_EQ(killed.filename().string().find('_', 11), std::string::npos) << killed;  // no score: it never ended
  const size_t seen = taken.frames.size();
  ASSERT_TRUE(replay::ReadReplay(killed.string(), taken, error)) << error;
  EXPECT_GE(taken.frames.size(), seen);
  EXPECT_GE(seen, 20u);
  const ToolRun played = RunTool("./gearwrack-script", {"--replay", killed.string()});
  EXPECT_EQ(played.status, 0) << played.messages;
  EXPECT_EQ(played.messages.find("stopped the replay early"), std::string::npos) << played.messages;
}

// A crash while a session records (a fault raised in the game's thread once
// its first frames are on disk, a trigger only this test has): the crash
// report in the data folder names the replay, and the replay, its held-back
// frames written by the crash handler, plays.
TEST_F(ReplaySession, ACrashReportNamesTheReplayThatPlays) {
  const std::string recorded = Path("crashed.gwreplay");
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    platform::InstallCrashReporter(base.string());
    const pthread_t game = pthread_self();
    std::thread trigger([&] {
      for (int wait = 0; wait < 600 && !(fs::exists(recorded) && fs::file_size(recorded) > 2000); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
      pthread_kill(game, SIGSEGV);
    });
    trigger.detach();
    Script script;
    std::string error;
    if (!ParseScript(PlayedSession(), script, error)) _exit(3);
    LaunchOptions options;
    options.recordFile = recorded;
    std::string report;
    ScriptRunner(std::move(script), options).Run(report);
    _exit(4);  // the session ended before the fault
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
  std::string report;
  for (const auto& entry : fs::directory_iterator(base))
    if (entry.path().extension() == ".mdmp") report = Text(entry.path().string());
  EXPECT_NE(report.find("\nReplay: " + recorded + "\n"), std::string::npos) << report;
  const ToolRun played = RunTool("./gearwrack-script", {"--replay", recorded});
  EXPECT_EQ(played.status, 0) << played.messages;
}

}  // namespace
