#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <iterator>

#include "platform/system.h"
#include "platform/virtual_keys.h"
#include "replay/content_hash.h"
#include "replay/player.h"
#include "replay/recorder.h"
#include "replay_session.h"

namespace {

replay::ReplayHeader TestHeader() {
  replay::ReplayHeader header;
  header.gameVersion = "0.1.0";
  for (size_t i = 0; i < header.contentHash.size(); ++i) header.contentHash[i] = static_cast<uint8_t>(i * 7);
  header.seed = 7;
  header.sensitivity = 0.35f;
  header.fieldOfView = 1.1f;
  header.controller = true;
  header.settings = {{"renderScale", "auto"}};
  header.files = {{"settings.ini", "brightness=0.6\n"}, {"HighScores.txt", std::string(3000, 's')}};
  return header;
}

std::vector<uint8_t> FileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

class Replay : public ReplaySession {
 protected:
  static constexpr int kFrames = 40;

  // Input through the devices' real paths at a few frames, frames of
  // several lengths; the readings of every frame, one log line each.
  std::vector<std::string> PlayInput() {
    platform::SteppedClock clock(5000, 1700000000);
    platform::InstallClock(&clock);
    std::vector<std::string> log;
    for (int frame = 0; frame < kFrames; ++frame) {
      switch (frame) {
        case 2: platform::scripted::Key('W', true); break;
        case 5: platform::scripted::MouseMotion(20, -3); break;
        case 8: platform::scripted::MouseMoveTo(100, 200); break;
        case 10: platform::scripted::Key('W', false); break;
        case 12: platform::scripted::AttachPad(); break;
        case 14: platform::scripted::PadAxis("leftx", 0.8f); break;
        case 15: platform::scripted::PadButton("a", true); break;
        case 20: platform::scripted::MouseWheel(2); break;
        case 30: platform::scripted::DetachPad(); break;
        default: break;
      }
      clock.Advance(frame == 25 ? 0.1 : frame % 7 == 0 ? 1.0 / 30 : 1.0 / 60);
      log.push_back(ReadFrame());
    }
    platform::UseSystemClock();
    return log;
  }

  std::vector<std::string> Record(const std::string& path) {
    std::string error;
    std::unique_ptr<replay::Recorder> recorder = replay::Recorder::Start(path, TestHeader(), error);
    EXPECT_NE(recorder, nullptr) << error;
    std::vector<std::string> log = PlayInput();
    EXPECT_EQ(recorder->Frames(), static_cast<uint64_t>(kFrames));
    return log;
  }

  // Plays the replay to its end under another clock and with other input;
  // the log of what the game read.
  std::vector<std::string> PlayBack(const replay::Replay& recorded, std::string* reason = nullptr) {
    platform::SteppedClock otherClock(1, 3);
    platform::InstallClock(&otherClock);
    replay::Player player(recorded);
    std::vector<std::string> log;
    while (!player.Finished() && log.size() <= recorded.frames.size()) {
      if (log.size() == 3) platform::scripted::Key(platform::vk::Escape, true);
      otherClock.Advance(0.5);
      log.push_back(ReadFrame());
    }
    if (reason) *reason = player.Reason();
    platform::WindowMessage message;
    viewerSawEscape = false;
    while (player.TakeViewerMessage(message))
      viewerSawEscape |= message.kind == platform::Message::KeyDown && message.key == platform::vk::Escape;
    platform::scripted::Key(platform::vk::Escape, false);
    DrainQueue();
    return log;
  }

  bool viewerSawEscape = false;
};

// Everything the game read while recording comes back in playback, frame for
// frame, whatever the live clock and devices do meanwhile; the viewer's own
// keys reach the viewer, not the game.
TEST_F(Replay, PlaysBackWhatTheGameRead) {
  const std::vector<std::string> recordedLog = Record(File("session.gwreplay"));
  replay::Replay recorded;
  std::string error;
  ASSERT_TRUE(replay::ReadReplay(File("session.gwreplay"), recorded, error)) << error;
  const replay::ReplayHeader expected = TestHeader();
  EXPECT_EQ(recorded.header.gameVersion, expected.gameVersion);
  EXPECT_EQ(recorded.header.contentHash, expected.contentHash);
  EXPECT_EQ(recorded.header.seed, expected.seed);
  EXPECT_EQ(recorded.header.sensitivity, expected.sensitivity);
  EXPECT_EQ(recorded.header.fieldOfView, expected.fieldOfView);
  EXPECT_EQ(recorded.header.controller, expected.controller);
  EXPECT_EQ(recorded.header.settings, expected.settings);
  EXPECT_EQ(recorded.header.files, expected.files);
  EXPECT_FALSE(recorded.truncated);
  ASSERT_EQ(recorded.frames.size(), static_cast<size_t>(kFrames));

  std::string reason;
  EXPECT_EQ(PlayBack(recorded, &reason), recordedLog);
  EXPECT_EQ(reason, "");
  EXPECT_TRUE(viewerSawEscape);
  // The log really holds the input: a key down, the mouse's counts, the pad.
  EXPECT_NE(recordedLog[2].find("keys 1 0 0 0"), std::string::npos) << recordedLog[2];
  EXPECT_NE(recordedLog[5].find("mouse 1 20,-3"), std::string::npos) << recordedLog[5];
  EXPECT_NE(recordedLog[15].find("pad 1 1"), std::string::npos) << recordedLog[15];
}

// A file cut anywhere (a game killed while writing) plays its whole frames
// and drops the one it ends in; cut inside the header it is refused.
TEST_F(Replay, CutAnywherePlaysUpToTheLastWholeFrame) {
  const std::vector<std::string> recordedLog = Record(File("session.gwreplay"));
  const std::vector<uint8_t> bytes = FileBytes(File("session.gwreplay"));
  replay::Replay whole;
  std::string error;
  ASSERT_TRUE(replay::ParseReplay(bytes, whole, error)) << error;
  const size_t headerEnd = whole.frames.front().offset - 1;  // each frame's length fits one byte here
  std::vector<size_t> frameEnds;
  for (const replay::FrameSpan& frame : whole.frames) frameEnds.push_back(frame.offset + frame.size + 2);
  ASSERT_EQ(frameEnds.back(), bytes.size());

  size_t lastPlayed = SIZE_MAX;
  for (size_t cut = 0; cut <= bytes.size(); ++cut) {
    SCOPED_TRACE(cut);
    replay::Replay part;
    const bool read = replay::ParseReplay({bytes.begin(), bytes.begin() + cut}, part, error);
    if (cut < headerEnd) {
      EXPECT_FALSE(read);
      EXPECT_EQ(error, cut == 0 ? "not a Gearwrack replay" : "the file ends inside its header");
      continue;
    }
    ASSERT_TRUE(read) << error;
    const size_t wholeFrames = std::upper_bound(frameEnds.begin(), frameEnds.end(), cut) - frameEnds.begin();
    EXPECT_EQ(part.frames.size(), wholeFrames);
    EXPECT_EQ(part.truncated, cut != headerEnd && !std::binary_search(frameEnds.begin(), frameEnds.end(), cut));
    if (wholeFrames == lastPlayed) continue;  // one playback per number of whole frames
    lastPlayed = wholeFrames;
    const std::vector<std::string> played = PlayBack(part);
    EXPECT_EQ(played, std::vector<std::string>(recordedLog.begin(), recordedLog.begin() + wholeFrames));
  }
}

// A file that is not a replay of this game, or is damaged, is refused with
// its reason, which begins with the file's path.
TEST_F(Replay, RefusesWhatItCannotPlay) {
  Record(File("good.gwreplay"));
  const std::vector<uint8_t> good = FileBytes(File("good.gwreplay"));
  replay::Replay parsed;
  std::string error;
  ASSERT_TRUE(replay::ParseReplay(good, parsed, error));
  const size_t thirdFrame = parsed.frames[2].offset;
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* reason;
  };
  std::vector<Case> cases = {
      {"empty", {}, "not a Gearwrack replay"},
      {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '\n'}, "not a Gearwrack replay"},
      {"format3", good, "replay format 3; this game plays format 2"},
      {"header", good, "its header is damaged"},
      {"frame", good, "damaged at frame 3"},
      {"length", good, "damaged at frame 1"},
  };
  cases[2].bytes[8] = 3;
  cases[3].bytes[12] ^= 0x20;            // inside the game version
  cases[4].bytes[thirdFrame + 1] ^= 0x01;  // inside the third frame's payload
  cases[5].bytes[parsed.frames[0].offset - 1] = 0xFF;  // a length running on past 10 bytes
  std::fill(cases[5].bytes.begin() + parsed.frames[0].offset, cases[5].bytes.begin() + parsed.frames[0].offset + 10,
            0xFF);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = File(std::string(c.name) + ".gwreplay");
    WriteBytes(path, c.bytes);
    replay::Replay refused;
    EXPECT_FALSE(replay::ReadReplay(path, refused, error));
    EXPECT_EQ(error.rfind(path + ": " + c.reason, 0), 0u) << error;
  }
  EXPECT_FALSE(replay::ReadReplay(File("missing.gwreplay"), parsed, error));
  EXPECT_NE(error.find("missing.gwreplay"), std::string::npos) << error;
}

TEST(ReplayFit, OtherVersionOrContentIsRefusedWithTheDifference) {
  const replay::ReplayHeader header = TestHeader();
  std::string reason;
  EXPECT_TRUE(replay::ReplayFitsGame(header, "0.1.0", header.contentHash, reason));
  EXPECT_FALSE(replay::ReplayFitsGame(header, "0.2.0", header.contentHash, reason));
  EXPECT_EQ(reason, "recorded by Gearwrack 0.1.0; this is Gearwrack 0.2.0");
  platform::Sha256Digest other = header.contentHash;
  other[0] ^= 0xF0;
  EXPECT_FALSE(replay::ReplayFitsGame(header, "0.1.0", other, reason));
  EXPECT_EQ(reason, "recorded with other game content (00070e151c23; this game's is f0070e151c23)");
}

// A game that reads otherwise than the recording did stops the playback and
// says where, instead of feeding it readings of another kind.
TEST_F(Replay, StopsWhereTheGameReadsOtherwise) {
  Record(File("session.gwreplay"));
  replay::Replay recorded;
  std::string error;
  ASSERT_TRUE(replay::ReadReplay(File("session.gwreplay"), recorded, error)) << error;
  replay::Player player(recorded);
  ReadFrame();
  ReadFrame();
  platform::GetTickCount();  // one reading the recording never took
  ReadFrame();
  EXPECT_TRUE(player.Finished());
  EXPECT_EQ(player.Reason(), "out of step at frame 3, reading 1: the game read TickCount where the replay holds Message");
}

// A crash while recording writes the frames still held back and names the
// replay in the crash report.
TEST_F(Replay, CrashReportNamesTheReplayWithItsFramesOnDisk) {
  const std::string path = File("crashed.gwreplay");
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    platform::InstallCrashReporter(folder.string());
    platform::SteppedClock clock;
    platform::InstallClock(&clock);
    std::string error;
    auto recorder = replay::Recorder::Start(path, TestHeader(), error);
    if (!recorder) _exit(3);
    for (int frame = 0; frame < 12; ++frame) {
      clock.Advance(1.0 / 60);
      platform::QueryPerformanceCounter();
      platform::GetAsyncKeyState('W');
      platform::EndReadingFrame();
    }
    std::raise(SIGSEGV);
    _exit(4);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << status;
  EXPECT_EQ(WTERMSIG(status), SIGSEGV);
  std::string report;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ".mdmp") {
      std::ifstream file(entry.path());
      report.assign(std::istreambuf_iterator<char>(file), {});
    }
  EXPECT_NE(report.find("\nReplay: " + path + "\n"), std::string::npos) << report;
  replay::Replay crashed;
  std::string error;
  ASSERT_TRUE(replay::ReadReplay(path, crashed, error)) << error;
  EXPECT_EQ(crashed.frames.size(), 12u);
  EXPECT_FALSE(crashed.truncated);
}

}  // namespace

namespace {

// The fingerprint file holds 64 hexadecimal digits and at most a line feed;
// anything else is refused rather than read as some other content.
TEST(ContentHash, ReadsTheBuildsFingerprintAndRefusesAnythingElse) {
  const std::string digits = "499e730eca2203ac9c6f366028c429268c9b3233891449e1e56ea3ca68386f46";
  struct Case {
    std::string text;
    bool read;
  };
  const Case cases[] = {{digits + "\n", true}, {digits, true}, {digits.substr(1) + "\n", false},
                        {digits + "0\n", false}, {"g" + digits.substr(1), false}, {"", false}};
  const std::string path = ::testing::TempDir() + "content-" + std::to_string(getpid()) + ".sha256";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << c.text;
    platform::Sha256Digest digest{};
    std::string error;
    EXPECT_EQ(replay::ReadContentHash(path, digest, error), c.read) << error;
    if (c.read) {
      EXPECT_EQ(platform::HexText(digest), digits);
    }
  }
  std::filesystem::remove(path);
  platform::Sha256Digest digest{};
  std::string error;
  EXPECT_FALSE(replay::ReadContentHash(path, digest, error));
  EXPECT_NE(error.find(path), std::string::npos) << error;
}

}  // namespace
