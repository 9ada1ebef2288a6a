/*
 * Hands recorded readings to the game in place of live ones and stops at the first mismatch.
 * LoadFrame decodes one frame, the tap calls take its readings in order through Next, and EndFrame
 * checks that none is left before loading another. Once finished is set, Next returns null and the
 * tap calls leave the live values as they came.
 */
#include "replay/player.h"

namespace replay {

Player::Player(const Replay& played) : replay(played) {
  // Loaded before the tap is installed, so the first reading finds its frame ready.
  LoadFrame();
  platform::InstallReadingTap(this);
}

Player::~Player() {
  // A tap installed since by someone else stays in place.
  if (platform::InstalledReadingTap() == this) platform::InstallReadingTap(nullptr);
}

bool Player::TakeViewerMessage(platform::WindowMessage& message) {
  if (viewerMessages.empty()) return false;
  message = viewerMessages.front();
  viewerMessages.pop_front();
  return true;
}

void Player::LoadFrame() {
  next = 0;
  readings.clear();
  if (frame >= replay.frames.size()) {
    finished = true;
    return;
  }
  if (!decoder.Decode(replay.Payload(frame), readings)) Stop("damaged at frame " + std::to_string(frame + 1));
}

void Player::Stop(std::string why) {
  // The first stop wins, so a later one cannot replace the reason.
  if (finished) return;
  finished = true;
  reason = std::move(why);
}

const Reading* Player::Next(ReadingKind kind) {
  if (finished) return nullptr;
  if (next < readings.size() && readings[next].kind == kind) return &readings[next++];
  Stop("out of step at frame " + std::to_string(frame + 1) + ", reading " + std::to_string(next + 1) +
       ": the game read " + KindName(kind) + " where the replay holds " +
       KindName(next < readings.size() ? readings[next].kind : ReadingKind::Count));
  return nullptr;
}

void Player::Clock(platform::ClockReading clock, int64_t& value) {
  const Reading* reading = Next(KindOf(clock));
  if (!reading) return;
  // Each clock has its own running total from 0: changes of 1000 and 16 give 1000, then 1016. The
  // addition is unsigned because signed overflow would be undefined.
  int64_t& last = lastClock[static_cast<size_t>(clock)];
  last = static_cast<int64_t>(static_cast<uint64_t>(last) + static_cast<uint64_t>(reading->clockChange));
  value = last;
}

void Player::Message(bool& taken, platform::WindowMessage& message) {
  // The live message is saved before the recorded one overwrites it. With 64 waiting, new ones are
  // dropped.
  if (taken && viewerMessages.size() < kViewerMessages) viewerMessages.push_back(message);
  const Reading* reading = Next(ReadingKind::Message);
  if (!reading) return;
  taken = reading->present;
  message = reading->message;
}

void Player::Flag(platform::WindowFlag flag, bool& value) {
  if (const Reading* reading = Next(KindOf(flag))) value = reading->present;
}

void Player::Key(uint8_t virtualKey, bool& down) {
  const Reading* reading = Next(ReadingKind::Key);
  if (!reading) return;
  // The kind matched, but a different key also means the game has left the recorded path.
  if (reading->key != virtualKey) {
    Stop("out of step at frame " + std::to_string(frame + 1) + ": the game read key " + std::to_string(virtualKey) +
         " where the replay holds key " + std::to_string(reading->key));
    return;
  }
  down = reading->present;
}

void Player::MouseDevice(bool& read, platform::MouseDeviceState& state) {
  if (const Reading* reading = Next(ReadingKind::MouseDevice)) {
    read = reading->present;
    state = reading->mouse;
  }
}

void Player::Pad(platform::GamePad::State& state) {
  if (const Reading* reading = Next(ReadingKind::Pad)) state = reading->pad;
}

void Player::WindowRectangle(bool& read, platform::WindowRect& rect) {
  if (const Reading* reading = Next(ReadingKind::WindowRect)) {
    read = reading->present;
    rect = reading->rect;
  }
}

void Player::EndFrame() {
  if (finished) return;
  // Next catches a reading too many; this catches one too few.
  if (next != readings.size()) {
    Stop("out of step at frame " + std::to_string(frame + 1) + ": the game read " + std::to_string(next) +
         " of its " + std::to_string(readings.size()) + " readings");
    return;
  }
  ++frame;
  LoadFrame();
}

}  // namespace replay
