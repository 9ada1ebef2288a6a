// The loop between waves through the real program: a cleared wave offers
// the shop, E or the pad's B enters it, gold buys a gun and upgrades, the
// way out starts the countdown and the next wave comes with its own size;
// the third wave brings the boss.
// With GEARWRACK_DOCS_DIR set, the shop page is also written there as
// shop.png.
#include <cstdlib>

#include "menu_script.h"

namespace {

// 20 frames a second, the longest frame the arena takes whole, keep the 5 s
// countdowns short.
constexpr const char* kFields =
    "seed 3\n"
    "frametime 50\n"
    "report state round wave roundCleared countdown gold weapons shop previewNumber page:shop page:hud "
    "sound:shop sound:battle visible:cursorImage visible:countdownText cursor text:enemiesLeftText "
    "text:shopStatsText text:shopCostText text:shopBuyButton visible:machineGunIcon page:pause missingFiles\n";

// Centres of the shop's buttons in the 1920 x 1080 layout.
constexpr ScreenPoint kMachineGunButton{480, 390}, kBuyButton{960, 948};

std::string DocsShot(int frame, const char* name) {
  const char* docs = std::getenv("GEARWRACK_DOCS_DIR");
  return docs ? std::to_string(frame) + " screenshot " + docs + "/" + name + "\n" : "";
}

// Wave 1 starts 5 s after Start (about frame 107) and has released all its
// robots by frame 136; they are taken out, so the round is cleared.
TEST(RoundLoop, ClearedWaveShopUnlockUpgradeAndTheNextWave) {
  const ReportSections r = RunScript(
      std::string(kFields) + SkipSplash() + ClickAt(5, kStartButton) + "120 dump\n140 remove-enemies\n141 dump\n" +
      "143 set gold 1000\n" + TapKey(145, 69) + "147 dump\n" + ClickAt(149, kMachineGunButton) + "152 dump\n" +
      ClickAt(153, kBuyButton) + "156 dump\n" + ClickAt(157, kBuyButton) + "160 dump\n" +
      DocsShot(161, "shop.png") + TapKey(163, 69) + TapKey(165, 50) + "167 dump\n270 dump\n320 dump\n" +
      TapKey(321) + "323 dump\n324 quit\n");
  ExpectFields(r, "frame 120", {{"round", "1"}, {"roundCleared", "0"}});
  ExpectFields(r, "frame 141", {{"roundCleared", "1"}, {"text:enemiesLeftText", "Enemies Left: 0"}});
  ExpectFields(r, "frame 147",
               {{"state", "5"}, {"page:shop", "1"}, {"page:hud", "0"}, {"sound:shop", "playing"},
                {"sound:battle", "stopped"}, {"visible:cursorImage", "1"}, {"previewNumber", "0"}});
  ExpectFields(r, "frame 152",
               {{"text:shopBuyButton", "Unlock"},
                {"previewNumber", "2"},
                {"text:shopStatsText",
                 "Weapon: M16\\nDamage: 20\\nReserve Ammo: 400\\nClip Ammo: 25\\nFire Rate: 0.100000"}});
  // The unlock, then an upgrade: gold falls, the price doubles, the gun's
  // damage and magazine grow.
  ExpectFields(r, "frame 156",
               {{"gold", "950"},
                {"weapons", "*pistol:15/999 machinegun:25/400"},
                {"text:shopBuyButton", "Upgrade"},
                {"shop", "selected:M16 Ammo:50 Glock-18:50 Health:50 M16:100 MP5:50 Melee:50 NULL:0 Super:100"}});
  ExpectFields(r, "frame 160",
               {{"gold", "850"},
                {"weapons", "*pistol:15/999 machinegun:26/400"},
                {"text:shopCostText", "Cost: 200"},
                {"text:shopStatsText",
                 "Weapon: M16\\nDamage: 23\\nReserve Ammo: 400\\nClip Ammo: 26\\nFire Rate: 0.100000"}});
  // E leaves; key 2 takes the new gun in the next round.
  ExpectFields(r, "frame 167",
               {{"state", "4"}, {"page:shop", "0"}, {"sound:shop", "stopped"}, {"sound:battle", "playing"},
                {"visible:countdownText", "1"}, {"weapons", "pistol:15/999 *machinegun:26/400"}});
  const float counting = std::stof(r.at("frame 167").at("countdown"));
  EXPECT_GT(counting, 4.0f);
  EXPECT_LT(counting, 5.0f);
  ExpectFields(r, "frame 270", {{"round", "2"}, {"wave", "2"}});
  // Wave 2 releases 6 or 7 robots, one every 0.35 s.
  const std::string released = r.at("frame 320").at("text:enemiesLeftText");
  EXPECT_TRUE(released == "Enemies Left: 6" || released == "Enemies Left: 7") << released;
  // The machine gun's icon shows in the round and goes with the display.
  EXPECT_EQ(r.at("frame 320").at("visible:machineGunIcon"), "1");
  ExpectFields(r, "frame 323", {{"page:pause", "1"}, {"visible:machineGunIcon", "0"}});
  EXPECT_EQ(r.at("final").at("missingFiles"), "0");
}

// The pad's B opens the shop during a round, without clearing it; the pad
// moves the pointer onto the pistol's button and the buy button, A clicks.
// Leaving restarts the countdown, which runs once the round is cleared.
TEST(RoundLoop, PadEntersTheShopMidRoundAndBuysWithTheStick) {
  // The pointer moves 62.5 pixels a frame at full tilt.
  const std::string stick =
      "124 pad axis leftx -1\n132 pad axis leftx 0\n132 pad axis lefty 1\n138 pad axis lefty 0\n"  // (460, 575)
      "140 pad down a\n141 pad up a\n"
      "142 pad axis leftx 1\n150 pad axis leftx 0\n150 pad axis lefty 1\n156 pad axis lefty 0\n"  // (960, 950)
      "158 pad down a\n159 pad up a\n";
  const ReportSections r =
      RunScript(std::string(kFields) + SkipSplash() + ClickAt(5, kStartButton) +
                "20 pad connect\n120 pad down b\n121 pad up b\n122 set gold 120\n122 dump\n" + stick +
                "161 dump\n163 pad down b\n164 pad up b\n166 dump\n168 remove-enemies\n" +
                "172 pad down b\n173 pad up b\n175 dump\n275 dump\n276 quit\n");
  ExpectFields(r, "frame 122", {{"state", "5"}, {"roundCleared", "0"}, {"cursor", "960,200"}});
  ExpectFields(r, "frame 161",
               {{"weapons", "*pistol:16/999"},
                {"gold", "70"},
                {"shop", "selected:Glock-18 Ammo:50 Glock-18:100 Health:50 M16:50 MP5:50 Melee:50 NULL:0 Super:100"}});
  // Back in the round: the countdown waits until the round is cleared, and
  // B does not open the shop twice in one round.
  ExpectFields(r, "frame 166", {{"state", "4"}, {"countdown", "5.000000"}});
  ExpectFields(r, "frame 175", {{"state", "4"}, {"roundCleared", "1"}});
  ExpectFields(r, "frame 275", {{"round", "2"}});
}

// Every third wave is the spider boss's: a cleared round whose next wave is
// made the third goes through the shop and its countdown to the boss and its
// health bar.
TEST(RoundLoop, TheThirdWaveThroughTheShopBringsTheBoss) {
  const ReportSections r =
      RunScript(std::string("seed 3\nframetime 50\nreport state round wave enemies boss page:bossBar\n") +
                SkipSplash() + ClickAt(5, kStartButton) + "140 remove-enemies\n141 set wave 3\n" + TapKey(145, 69) +
                "147 dump\n" + TapKey(150, 69) + "152 dump\n250 dump\n251 quit\n");
  ExpectFields(r, "frame 147", {{"state", "5"}, {"boss", "none"}});
  ExpectFields(r, "frame 152", {{"state", "4"}, {"page:bossBar", "0"}});
  ExpectFields(r, "frame 250",
               {{"round", "3"},
                {"wave", "3"},
                {"enemies", "1 melee:0 bomb:0 laser:0 chain:0 rocket:0 boss:1"},
                {"boss", "0 2100.000000 2100"},
                {"page:bossBar", "1"}});
}

}  // namespace
