// Start-up with the generated content: nothing the game opens is missing.
#include "script_session.h"

namespace {

TEST(Startup, LoadsEverySoundWithoutAComplaint) {
  ::testing::internal::CaptureStderr();
  RunScript("report state\n2 quit\n");
  const std::string complaints = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(complaints.find("cannot load"), std::string::npos) << complaints;
  EXPECT_EQ(complaints.find("cannot open"), std::string::npos) << complaints;
}

}  // namespace
