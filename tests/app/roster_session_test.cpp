// Every enemy kind in the real game: `spawn` places them as the spawner
// would, the `enemies` and `boss` fields read them back, and a few seconds
// of play show the drones shooting and the boss changing phase.
#include <string>

#include "menu_script.h"

namespace {

TEST(RosterSession, SpawnedEnemiesOfEveryKindPlayAndAreCounted) {
  // 20 frames a game second; Start at frames 5-7, the enemies at frame 10.
  const ReportSections r = RunScript(std::string("seed 3\nframetime 50\n") +
                                     "report enemies boss page:bossBar playerHealth missingFiles\n" + SkipSplash() +
                                     "3 spawn laser 0 25\n"  // no game yet: refused with a message
                                     "4 dump\n" + ClickAt(5, kStartButton) +
                                     "10 spawn laser 0 25\n10 spawn chain 8 25\n10 spawn rocket -8 25\n"
                                     "10 spawn boss 0 40\n10 spawn melee 30 30\n10 spawn bomb -30 30\n"
                                     "10 spawn dragon 0 0\n"  // not a kind: refused with a message
                                     "11 dump\n125 dump\n126 quit\n");
  EXPECT_EQ(r.at("frame 4").at("enemies"), "none");
  EXPECT_EQ(r.at("frame 11").at("enemies"), "6 melee:1 bomb:1 laser:1 chain:1 rocket:1 boss:1");
  EXPECT_EQ(r.at("frame 11").at("boss"), "0 2100.000000 2100");
  EXPECT_EQ(r.at("frame 11").at("page:bossBar"), "0") << "round 0 is no boss round";
  // 5.7 s later the boss has left its chase for the spin, and the drones'
  // shots have reached the player.
  EXPECT_EQ(r.at("frame 125").at("boss").substr(0, 2), "2 ");
  EXPECT_LT(std::stoi(r.at("frame 125").at("playerHealth")), 500);
  EXPECT_EQ(r.at("final").at("missingFiles"), "0");
}

}  // namespace
