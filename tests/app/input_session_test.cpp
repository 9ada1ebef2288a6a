// The key table, the device trackers and the loop's own rules, driven
// through the real game with scripted input.
#include "script_session.h"

namespace {

TEST(InputSession, KeyTableAndTrackersFollowScriptedKeys) {
  const ReportSections r = RunScript(R"(
    report key:87 keyPressed:87 key:65 mouseLeft key:256 cursor
    2 key down 87
    2 dump
    3 dump
    4 key down 65
    6 key up 87
    6 dump
    8 mouse move 300 200
    9 mouse down left
    9 dump
    10 dump
    11 mouse up left
    11 dump
    12 quit
  )");
  // One message per iteration: the key-down pumped at 2 is PRESSED at 2 only.
  EXPECT_EQ(r.at("frame 2").at("key:87"), "1");
  EXPECT_EQ(r.at("frame 2").at("keyPressed:87"), "1");
  EXPECT_EQ(r.at("frame 3").at("keyPressed:87"), "0");
  EXPECT_EQ(r.at("frame 3").at("key:87"), "1");
  EXPECT_EQ(r.at("frame 6").at("key:87"), "0");
  EXPECT_EQ(r.at("frame 6").at("key:65"), "1");
  EXPECT_EQ(r.at("frame 9").at("key:256"), "1");
  EXPECT_EQ(r.at("frame 9").at("mouseLeft"), "3");  // PRESSED
  EXPECT_EQ(r.at("frame 9").at("cursor"), "300,200");
  EXPECT_EQ(r.at("frame 10").at("mouseLeft"), "1");  // HELD
  EXPECT_EQ(r.at("frame 11").at("mouseLeft"), "2");  // RELEASED
  EXPECT_EQ(r.at("frame 11").at("key:256"), "0");
}

TEST(InputSession, GamePadIsSeenWhenPluggedInAndPulledOut) {
  const ReportSections r = RunScript(R"(
    report padConnected padButton:a padButton:start padSticks padTriggers
    1 dump
    2 pad connect
    3 dump
    4 pad down a
    4 pad axis leftx 1
    4 pad axis lefty -1
    4 pad axis righttrigger 1
    4 dump
    5 dump
    6 pad up a
    6 dump
    7 pad disconnect
    8 dump
    9 quit
  )");
  EXPECT_EQ(r.at("frame 1").at("padConnected"), "0");
  EXPECT_EQ(r.at("frame 3").at("padConnected"), "1");
  EXPECT_EQ(r.at("frame 3").at("padTriggers"), "0.000000,0.000000");  // resting triggers read released
  EXPECT_EQ(r.at("frame 4").at("padButton:a"), "3");
  // Stick up on the device is +y in the game.
  EXPECT_EQ(r.at("frame 4").at("padSticks"), "1.000000,1.000000,0.000000,0.000000");
  EXPECT_EQ(r.at("frame 4").at("padTriggers"), "0.000000,1.000000");
  EXPECT_EQ(r.at("frame 5").at("padButton:a"), "1");
  EXPECT_EQ(r.at("frame 6").at("padButton:a"), "2");
  EXPECT_EQ(r.at("frame 8").at("padConnected"), "0");
}

// A consumed key stays cleared while held; only a new key-down sets it.
TEST(InputSession, FpsToggleConsumesItsKeyUntilTheNextKeyDown) {
  const ReportSections r = RunScript(R"(
    report showFps key:76
    3 key down 76
    3 dump
    6 dump
    8 key down 76
    8 dump
    10 key up 76
    12 key down 76
    12 dump
    14 quit
  )");
  EXPECT_EQ(r.at("frame 3").at("showFps"), "0");
  EXPECT_EQ(r.at("frame 3").at("key:76"), "0");
  EXPECT_EQ(r.at("frame 6").at("showFps"), "0") << "holding the key must not toggle again";
  EXPECT_EQ(r.at("frame 8").at("showFps"), "1") << "a repeated key-down toggles once more";
  EXPECT_EQ(r.at("frame 12").at("showFps"), "0");
}

TEST(InputSession, LosingFocusPausesOnlyWhilePlaying) {
  const ReportSections r = RunScript(R"(
    report state previousState active
    1 force-state 1
    2 focus lost
    3 dump
    4 focus gained
    5 force-state 4
    6 dump
    7 focus lost
    7 dump
    8 quit
  )");
  EXPECT_EQ(r.at("frame 3").at("state"), "1") << "the main menu ignores focus";
  EXPECT_EQ(r.at("frame 3").at("active"), "0");
  EXPECT_EQ(r.at("frame 6").at("state"), "4");
  EXPECT_EQ(r.at("frame 7").at("state"), "2");
  EXPECT_EQ(r.at("frame 7").at("previousState"), "4");
}

TEST(InputSession, ClosingTheWindowEndsTheLoop) {
  const ReportSections r = RunScript(R"(
    report state
    3 close
    500 dump
  )");
  EXPECT_EQ(r.count("frame 500"), 0u) << "the loop should have ended long before";
  EXPECT_EQ(r.count("final"), 1u);
}

// A quick click: the pointer moves onto Options, the button goes down and
// up and the pointer moves on, all before the next frame. Only motions that
// follow each other are folded, so the click lands on the button.
TEST(InputSession, ClickFollowedByAMoveInOneFrameKeepsItsPlace) {
  const ReportSections r = RunScript(R"(
    report state cursor
    1 key down 27
    2 key up 27
    6 mouse move 900 400
    6 mouse move 960 420
    6 mouse down left
    6 mouse up left
    6 mouse move 100 100
    6 dump
    7 dump
    10 dump
    11 quit
  )");
  EXPECT_EQ(r.at("frame 6").at("cursor"), "960,420");
  EXPECT_EQ(r.at("frame 7").at("cursor"), "960,420") << "the press is where the pointer was";
  EXPECT_EQ(r.at("frame 10").at("state"), "3") << "the click opened Options";
  EXPECT_EQ(r.at("frame 10").at("cursor"), "100,100");
}

// With a pad driving the pointer, the pause menu's pointer placement moves
// the pad's cursor too, so the next frames do not warp the pointer back.
TEST(InputSession, PausingWithAPadKeepsThePointerWhereThePauseMenuPutsIt) {
  const ReportSections r = RunScript(R"(
    frametime 100
    report state cursor
    1 key down 27
    2 key up 27
    5 mouse move 960 260
    6 mouse down left
    7 mouse up left
    10 pad connect
    12 pad axis leftx 1
    14 pad axis leftx 0
    15 dump
    16 pad down start
    17 pad up start
    20 dump
    21 quit
  )");
  EXPECT_EQ(r.at("frame 15").at("cursor"), "1210,540") << "the pad moved the pointer";
  EXPECT_EQ(r.at("frame 20").at("state"), "2");
  EXPECT_EQ(r.at("frame 20").at("cursor"), "960,200");
}

}  // namespace
