// One game whatever the frame rate, through the real game: the arena runs in
// steps of 1/60 s, so at every frame time from 1/120 to 1/5 s the pistol
// hits robots at any distance, a shot barrel goes off and the boss's gun
// reaches a standing player; and a seeded wave ends in the same state bit
// for bit from 120 to 5 frames a second. The scene is drawn at a third
// of its size, which the game's rules never see, to keep the many frames
// cheap.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/case_names.h"
#include "menu_script.h"

namespace {

struct Rate {
  double frameMs;
  const char* what;
};
void PrintTo(const Rate& rate, std::ostream* os) { *os << rate.what; }

const Rate kRates[] = {{1000.0 / 120, "120 fps"}, {1000.0 / 60, "60 fps"}, {1000.0 / 30, "30 fps"},
                       {50.0, "20 fps"},          {100.0, "10 fps"},       {200.0, "5 fps"}};

// The splash skipped at frame 0, Start clicked from frame 1: frame 5 sets up
// the world and is the first playing frame.
constexpr int kFirstPlayingFrame = 5;

// A session whose commands are timed in game seconds from the game's start:
// each goes into the frame whose first step begins then, so at every frame
// rate the same step sees the same input. Times are whole multiples of
// 0.2 s, which every rate's frames divide.
class GameTimeScript {
 public:
  GameTimeScript(const Rate& rate, const std::string& fields) : frameMs(rate.frameMs) {
    head = "seed 5\nframetime " + std::to_string(frameMs) + "\nreport " + fields + "\n" + TapKey(0) +
           ClickAt(1, kStartButton) + "0 render-scale 0.33\n";
  }
  int Frame(double seconds) const {
    return kFirstPlayingFrame + static_cast<int>(std::lround(seconds * 1000.0 / frameMs));
  }
  void At(double seconds, const std::string& command) { AtFrame(Frame(seconds), command); }
  void AtFrame(int frame, const std::string& command) { commands.emplace(frame, command); }
  // Robot 0 kept at (0, 2, -distance) in every frame from `from` until `to`.
  void Hold(double from, double to, float distance) {
    for (int frame = Frame(from); frame < Frame(to); ++frame)
      AtFrame(frame, "place-enemy 0 0 -" + std::to_string(distance));
  }
  // A click at `seconds`, released half a shot period later.
  void Click(double seconds, double period) {
    At(seconds, "mouse down left");
    At(seconds + period / 2, "mouse up left");
  }
  // The shortest time between two clicks: a press and a release need a
  // frame each.
  double ShotPeriod() const { return std::max(0.2, 2 * frameMs / 1000.0); }
  std::string Text() const {
    std::string text = head;
    for (const auto& [frame, command] : commands) text += std::to_string(frame) + " " + command + "\n";
    return text;
  }

 private:
  double frameMs;
  std::string head;
  std::multimap<int, std::string> commands;  // in frame order, each frame's in the order given
};

class FixedStepsSession : public testing::TestWithParam<Rate> {};

// The player stands at the origin looking along -z with a full magazine;
// no wave comes (the countdown is held off).
GameTimeScript ArenaScript(const Rate& rate) {
  GameTimeScript script(rate, "shotHits explosiveBarrels health hitArrows");
  script.At(0.2, "set countdown 1000");
  script.At(0.2, "hazards clear");
  script.At(0.2, "option globalVolume 0");
  script.At(0.2, "place-player 0 0");
  return script;
}

// Six pistol shots at a fresh robot held at each distance, from 0.4 s on,
// reloading (1.2 s) after the first twelve. Returns the last frame of each
// shot, by distance, and moves `t` past them.
std::vector<std::vector<int>> AddShots(GameTimeScript& script, const std::vector<float>& distances, double& t) {
  const double period = script.ShotPeriod();
  std::vector<std::vector<int>> shotFrames;
  for (std::size_t group = 0; group < distances.size(); ++group) {
    if (group == 2) {
      script.At(t, "key down 82");
      script.At(t + 0.2, "key up 82");
      t += 1.4;
    }
    shotFrames.emplace_back();
    for (int shot = 0; shot < 6; ++shot, t += period) {
      script.At(t, "remove-enemies");
      script.At(t, "spawn melee 0 -" + std::to_string(distances[group]));
      script.Hold(t, t + period, distances[group]);
      script.Click(t, period);
      shotFrames.back().push_back(script.Frame(t + period) - 1);
      script.AtFrame(shotFrames.back().back(), "dump");
    }
  }
  return shotFrames;
}

using Field = std::function<std::string(int frame, const char* name)>;

void ExpectEveryShotHits(const Field& field, const std::vector<std::vector<int>>& shotFrames,
                         const std::vector<float>& distances) {
  int hitsSoFar = 0;
  for (std::size_t group = 0; group < shotFrames.size(); ++group) {
    int shotsThatHit = 0;
    for (const int frame : shotFrames[group]) {
      const int hits = std::stoi(field(frame, "shotHits"));
      if (hits > hitsSoFar) ++shotsThatHit;  // a headshot may score twice
      hitsSoFar = hits;
    }
    EXPECT_EQ(shotsThatHit, 6) << distances[group] << " units";
  }
}

Field FieldsOf(const ReportSections& r) {
  return [&r](int frame, const char* name) { return r.at("frame " + std::to_string(frame)).at(name); };
}

// Then a barrel 12 units ahead is shot.
TEST_P(FixedStepsSession, NearShotsHitAndABarrelGoesOff) {
  GameTimeScript script = ArenaScript(GetParam());
  const std::vector<float> distances = {6, 9, 12};
  double t = 0.4;
  const auto shotFrames = AddShots(script, distances, t);
  script.At(t, "remove-enemies");
  script.At(t, "hazard explosive 0 -12");
  script.Click(t, script.ShotPeriod());
  const int barrelFrame = script.Frame(t + script.ShotPeriod()) - 1;
  script.AtFrame(barrelFrame, "dump");
  script.AtFrame(barrelFrame + 1, "quit");
  const ReportSections r = RunScript(script.Text());
  ExpectEveryShotHits(FieldsOf(r), shotFrames, distances);
  EXPECT_EQ(FieldsOf(r)(barrelFrame, "explosiveBarrels"), "0") << "the barrel at 12 units went off";
}

// Then the boss's gun fires from a tree top at 14, 16 and 18 units.
TEST_P(FixedStepsSession, FarShotsHitAndTheBossGunReachesThePlayer) {
  GameTimeScript script = ArenaScript(GetParam());
  const std::vector<float> distances = {15, 20, 25};
  double t = 0.4;
  const auto shotFrames = AddShots(script, distances, t);
  const int beforeBoss = script.Frame(t) - 1;
  script.AtFrame(beforeBoss, "dump");
  std::vector<int> bossFrames;  // the last frame of each gun shot
  for (const int distance : {14, 16, 18}) {
    script.At(t, "remove-enemies");
    script.At(t, "spawn boss 0 -" + std::to_string(distance));
    script.At(t, "boss-gun 0 -" + std::to_string(distance));
    t += script.ShotPeriod();
    bossFrames.push_back(script.Frame(t) - 1);
    script.AtFrame(bossFrames.back(), "dump");
  }
  script.At(t, "quit");
  const ReportSections r = RunScript(script.Text());
  const Field field = FieldsOf(r);
  ExpectEveryShotHits(field, shotFrames, distances);
  int healthBefore = std::stoi(field(beforeBoss, "health"));
  for (const int after : bossFrames) {
    const int health = std::stoi(field(after, "health"));
    EXPECT_EQ(healthBefore - health, 10) << "frame " << after;
    healthBefore = health;
    const float ahead = std::stof(field(after, "hitArrows"));
    EXPECT_GT(ahead, 5.0f - script.ShotPeriod()) << "the shot from ahead sets the arrow ahead: "
                                                  << field(after, "hitArrows");
  }
}

using ReportSection = std::map<std::string, std::string>;

// 20 s of a seeded first wave, the player firing the pistol ahead every
// 0.4 s. The report after the step that ends at 21 s. The spawner seeds
// itself from the clock's second at the world's set-up, which at 5 frames a
// second is already 1.0 s: the draws start over from one seed at 0.2 s, so
// every rate plays the same wave among the same trees.
ReportSection PlaySeededWave(const Rate& rate) {
  GameTimeScript script(rate, "health gold points kills enemies playerPosition gameClock");
  script.At(0.2, "seed 5");
  script.At(0.2, "option globalVolume 0");
  script.At(0.2, "set countdown 1");
  for (double t = 0.4; t < 21.0; t += 0.4) script.Click(t, 0.4);
  const int last = script.Frame(21.0) - 1;
  script.AtFrame(last, "dump");
  script.AtFrame(last + 1, "quit");
  return RunScript(script.Text()).at("frame " + std::to_string(last));
}

// The same inputs in the same steps give the same game: 120, 60, 30, 20
// and 5 frames a second (twelve steps a frame) against 10.
class SeededWaveSession : public testing::TestWithParam<Rate> {};

TEST_P(SeededWaveSession, EndsAsItDoesAtTenFramesASecond) {
  const ReportSection reference = PlaySeededWave(kRates[4]);
  EXPECT_EQ(reference.at("gameClock").substr(0, 5), "21.00");
  EXPECT_NE(reference.at("enemies").substr(0, 2), "0 ") << "robots of the wave are in play";
  EXPECT_NE(reference.at("health"), "500") << "and they fought";
  EXPECT_EQ(PlaySeededWave(GetParam()), reference);
}

INSTANTIATE_TEST_SUITE_P(Rates, FixedStepsSession, testing::ValuesIn(kRates), CaseNameFromWhat());
INSTANTIATE_TEST_SUITE_P(Rates, SeededWaveSession, testing::Values(kRates[0], kRates[1], kRates[2], kRates[3], kRates[5]),
                         CaseNameFromWhat());

}  // namespace
