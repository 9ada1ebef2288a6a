// The frames-per-second read-out of the real game loop: "FPS: " until the
// tenth frame, a number from then on, and L toggling it once per press.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>

#include "app/application.h"
#include "platform/clock.h"
#include "platform/scripted_input.h"
#include "platform/system.h"
#include "ui/ui_manager.h"

namespace {

constexpr uint8_t kKeyL = 76;

// What the read-out showed after one pass of the loop; an entry's index is its iteration number.
struct Seen {
  std::string text;
  bool visible;
};

class ReadOutObserver final : public LoopObserver {
 public:
  void BeforeIteration(Application&, uint64_t iteration) override {
    if (iteration > 0) clock.Advance(0.016667);
    // L goes down at 12, stays down until 16 and goes down again at 18. The four held frames show
    // that the text toggles on the press and not on each frame the key is down.
    if (iteration == 12 || iteration == 18) platform::scripted::Key(kKeyL, true);
    if (iteration == 16) platform::scripted::Key(kKeyL, false);
  }
  void AfterIteration(Application& application, uint64_t) override {
    seen.push_back({application.fpsText->GetText(), application.fpsText->IsVisible()});
    // Ends Run after iterations 0 to 23, the 24 entries the test reads.
    if (seen.size() == 24) application.done = true;
  }
  platform::SteppedClock clock;
  std::vector<Seen> seen;
};

TEST(FpsText, ShowsANumberFromTheTenthFrameAndLTogglesIt) {
  platform::SetUnattended(true);
  // The last argument 0 keeps a driver already set in the environment.
  setenv("ALSOFT_DRIVERS", "null", 0);
  ReadOutObserver observer;
  // The application uses this clock through a pointer into the observer. The observer is therefore
  // declared before the application, and the system clock is put back before both go out of scope.
  platform::InstallClock(&observer.clock);
  Application application;
  application.SetLoopObserver(&observer);
  ASSERT_TRUE(application.Initialize());
  ASSERT_NE(application.fpsText, nullptr);
  EXPECT_EQ(application.fpsText->position, UIPoint(1750, 30));
  EXPECT_EQ(application.fpsText->font, application.game->renderer->GetUIManager()->GetFont("Coalition_18"));
  application.Run();
  application.Shutdown();
  platform::UseSystemClock();

  // Fatal on a mismatch, since the loops below index 24 entries.
  ASSERT_EQ(observer.seen.size(), 24u);
  for (size_t frame = 0; frame < 9; ++frame) EXPECT_EQ(observer.seen[frame].text, "FPS: ") << frame;
  for (size_t frame = 9; frame < 24; ++frame)
    EXPECT_TRUE(std::regex_match(observer.seen[frame].text, std::regex("FPS: [0-9]+"))) << observer.seen[frame].text;
  // Visible through frame 11, hidden from the press at 12 to frame 17, visible again from the
  // press at 18.
  const bool expectedVisible[24] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1};
  for (size_t frame = 0; frame < 24; ++frame) EXPECT_EQ(observer.seen[frame].visible, expectedVisible[frame]) << frame;
}

}  // namespace
