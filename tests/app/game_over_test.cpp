// The end of a game through the real program: zero health shows the
// game-over page with the score and the high-score table, the file takes
// the new entry in its place, Main Menu takes the world down (the same
// tear-down as the pause menu's, which the playing session shows writing the
// statistics file) and a second game's score lands in its own rank. With
// GEARWRACK_DOCS_DIR set, the page is also written there as game-over.png.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/high_scores.h"
#include "menu_script.h"
#include "platform/system.h"

namespace {

constexpr ScreenPoint kGameOverMainMenuButton{1360, 978};

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The game directory's high-score file is the game's own: it is put back
// as it was after the test.
class GameOver : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = std::filesystem::exists(DefaultHighScoresPath());
    if (saved) kept = FileText(DefaultHighScoresPath());
    std::ofstream(DefaultHighScoresPath(), std::ios::binary) << "alpha\t500\nbeta\t200\n";
  }
  void TearDown() override {
    if (saved)
      std::ofstream(DefaultHighScoresPath(), std::ios::binary) << kept;
    else
      std::filesystem::remove(DefaultHighScoresPath());
  }
  bool saved = false;
  std::string kept;
};

TEST_F(GameOver, ScoreEntersTheTableAndMainMenuStartsAfresh) {
  const std::string me = platform::GetUserName();
  const char* docs = std::getenv("GEARWRACK_DOCS_DIR");
  const std::string shot = docs ? std::string("17 screenshot ") + docs + "/game-over.png\n" : "";
  const ReportSections r = RunScript(
      std::string("seed 3\nframetime 100\n") +
      "report state world health page:gameOver page:hud page:mainMenu text:scoreText text:highScoreText "
      "text:scoreNotKeptText "
      "highScores visible:cursorImage visible:lowHealthOverlay cursor sound:menu sound:battle\n" +
      SkipSplash() + ClickAt(5, kStartButton) + "12 set points 300\n12 set health 50\n14 set health 0\n16 dump\n" +
      shot + ClickAt(18, kGameOverMainMenuButton) + "22 dump\n" + ClickAt(25, kStartButton) +
      "30 set points 400\n31 set health -5\n33 dump\n34 quit\n");

  ExpectFields(r, "frame 16",
               {{"state", "6"},
                {"health", "0"},
                {"page:gameOver", "1"},
                {"page:hud", "0"},
                {"visible:lowHealthOverlay", "0"},
                {"visible:cursorImage", "1"},
                {"cursor", "960,200"},
                {"text:scoreText", "You Ended With 300 Points!! Try To Do Better Next Time"},
                {"text:highScoreText", "1.       500      alpha\\n2.       300      " + me + "\\n3.       200      beta\\n"},
                {"text:scoreNotKeptText", ""},
                {"highScores", "alpha\\t500\\n" + me + "\\t300\\nbeta\\t200\\n"}});
  ExpectFields(r, "frame 22",
               {{"state", "1"}, {"world", "0"}, {"page:mainMenu", "1"}, {"page:gameOver", "0"},
                {"sound:menu", "playing"}, {"sound:battle", "stopped"}});
  ExpectFields(r, "frame 33",
               {{"state", "6"},
                {"health", "0"},
                {"highScores", "alpha\\t500\\n" + me + "\\t400\\n" + me + "\\t300\\nbeta\\t200\\n"}});
}

}  // namespace
