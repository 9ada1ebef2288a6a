// A window and devices on SDL's offscreen driver, a stepped clock, and one
// "frame" of the readings a game loop takes through the platform layer, each
// written to a log line: what a recording and its playback must agree on.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "platform/clock.h"
#include "platform/input_devices.h"
#include "platform/reading_tap.h"
#include "platform/relative_mouse.h"
#include "platform/scripted_input.h"
#include "platform/window.h"

// Gives replay tests one window, pad and mouse for the whole suite, and a fresh temporary folder
// and an empty message queue for each test. ReadFrame takes the readings in a fixed order and
// closes the frame, so logs from a recording and its playback can be compared line by line.
class ReplaySession : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    window = platform::Window::Create("Gearwrack", 1920, 1080).release();
    ASSERT_NE(window, nullptr);
    window->Show();
    pad = new platform::GamePad;
    mouse = new platform::RelativeMouse(*window);
  }
  static void TearDownTestSuite() {
    // The mouse was built on the window, so it is deleted first.
    delete mouse;
    delete pad;
    delete window;
  }

  void SetUp() override {
    // Process id and test name keep tests running at the same time out of each other's folders.
    folder = std::filesystem::temp_directory_path() /
             ("gearwrack-replay-" + std::to_string(getpid()) + "-" +
              testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder);
    DrainQueue();
  }
  void TearDown() override {
    // Clock and tap are set globally, so whatever a test left installed must not reach the next
    // one.
    platform::UseSystemClock();
    platform::InstallReadingTap(nullptr);
    std::filesystem::remove_all(folder);
  }

  static void DrainQueue() {
    // Keeps the drain's own peeks out of the tap: PlayBack drains while its player still exists,
    // and these reads belong to no recorded frame.
    platform::UntappedReadings untapped;
    platform::WindowMessage message;
    while (window->PeekMessage(message)) {
    }
  }

  // Takes one frame's readings as a game loop would and ends the frame.
  static std::string ReadFrame() {
    std::ostringstream log;
    platform::WindowMessage m;
    // One message at most per frame; further ones wait for later calls.
    const bool taken = window->PeekMessage(m);
    log << "message " << taken << ' ' << static_cast<int>(m.kind) << ' ' << m.key << ' ' << m.x << ',' << m.y
        << ' ' << m.wheelDelta << ' ' << m.repeat << m.active;
    log << " | active " << window->IsActive() << " shown " << window->IsShown();
    // The order of readings matters as much as their values: a player stops when the kind read
    // differs from the recorded one, as when TickCount is read where Message was held.
    log << " | clocks " << platform::QueryPerformanceFrequency() << ' ' << platform::QueryPerformanceCounter() << ' '
        << platform::GetTickCount() << ' ' << platform::TimeGetTime() << ' ' << platform::CurrentTimeSeconds();
    log << " | keys";
    // Four separate readings; with W alone held this logs "keys 1 0 0 0".
    for (uint8_t key : {'W', 'A', 'S', 'D'}) log << ' ' << platform::GetAsyncKeyState(key);
    platform::MouseDeviceState device;
    mouse->Acquire();
    const bool read = mouse->GetDeviceState(device);
    log << " | mouse " << read << ' ' << device.lX << ',' << device.lY << ',' << device.lZ << ' '
        << int(device.rgbButtons[0]);
    const platform::GamePad::State state = pad->GetState(0);
    log << " | pad " << state.connected << ' ' << state.buttons.a << ' ' << state.thumbSticks.leftX << ' '
        << state.triggers.right;
    platform::WindowRect rect;
    log << " | rect " << window->GetWindowRect(rect) << ' ' << rect.left << ',' << rect.top << ',' << rect.right
        << ',' << rect.bottom;
    // Ends the frame for the tap, so 40 calls while recording make 40 recorded frames.
    platform::EndReadingFrame();
    return log.str() + "\n";
  }

  std::string File(const std::string& name) const { return (folder / name).string(); }

  static inline platform::Window* window = nullptr;
  static inline platform::GamePad* pad = nullptr;
  static inline platform::RelativeMouse* mouse = nullptr;
  std::filesystem::path folder;
};
