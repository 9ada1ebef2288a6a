// Start-up with the generated content: nothing the game opens is missing.
#include "script_session.h"

namespace {

TEST(Startup, OpensEveryFileWithoutAComplaint) {
  ::testing::internal::CaptureStderr();
  const ReportSections r = RunScript("report missingFiles\n2 quit\n");
  const std::string complaints = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(complaints.find("cannot load"), std::string::npos) << complaints;
  EXPECT_EQ(complaints.find("cannot open"), std::string::npos) << complaints;
  EXPECT_EQ(r.at("final").at("missingFiles"), "0");
}

}  // namespace
