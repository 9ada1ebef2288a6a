// The loop between waves through the real program: a cleared wave offers
// the shop, E or the pad's B enters it, gold buys a gun and upgrades, the
// way out starts the countdown and the next wave comes with its own size.
// With GEARWRACK_DOCS_DIR set, the shop page is also written there as
// shop.png.
#include <cstdlib>

#include "menu_script.h"

namespace {

// 10 frames a second keep the 5 s countdowns short.
constexpr const char* kFields =
    "seed 3\n"
    "frametime 100\n"
    "report state round wave roundCleared countdown gold weapons shop previewNumber page:shop page:hud "
    "sound:shop sound:battle visible:cursorImage visible:countdownText cursor text:enemiesLeftText "
    "text:shopStatsText text:shopCostText text:shopBuyButton missingFiles\n";

// Centres of the shop's buttons in the 1920 x 1080 layout.
constexpr ScreenPoint kMachineGunButton{480, 390}, kBuyButton{960, 948};

std::string DocsShot(int frame, const char* name) {
  const char* docs = std::getenv("GEARWRACK_DOCS_DIR");
  return docs ? std::to_string(frame) + " screenshot " + docs + "/" + name + "\n" : "";
}

// Wave 1 starts 5 s after Start (about frame 58) and has released all its
// robots by frame 75; they are taken out, so the round is cleared.
TEST(RoundLoop, ClearedWaveShopUnlockUpgradeAndTheNextWave) {
  const ReportSections r = RunScript(
      std::string(kFields) + SkipSplash() + ClickAt(5, kStartButton) + "70 dump\n75 remove-enemies\n76 dump\n" +
      "78 set gold 1000\n" + TapKey(80, 69) + "82 dump\n" + ClickAt(84, kMachineGunButton) + "87 dump\n" +
      ClickAt(88, kBuyButton) + "91 dump\n" + ClickAt(92, kBuyButton) + "95 dump\n" + DocsShot(96, "shop.png") +
      TapKey(98, 69) + TapKey(100, 50) + "102 dump\n150 dump\n185 dump\n186 quit\n");
  ExpectFields(r, "frame 70", {{"round", "1"}, {"roundCleared", "0"}});
  ExpectFields(r, "frame 76", {{"roundCleared", "1"}, {"text:enemiesLeftText", "Enemies Left: 0"}});
  ExpectFields(r, "frame 82",
               {{"state", "5"}, {"page:shop", "1"}, {"page:hud", "0"}, {"sound:shop", "playing"},
                {"sound:battle", "stopped"}, {"visible:cursorImage", "1"}, {"previewNumber", "0"}});
  ExpectFields(r, "frame 87",
               {{"text:shopBuyButton", "Unlock"},
                {"previewNumber", "2"},
                {"text:shopStatsText",
                 "Weapon: M16\\nDamage: 10\\nReserve Ammo: 350\\nClip Ammo: 35\\nFire Rate: 0.050000"}});
  // The unlock, then an upgrade: gold falls, the price doubles, the gun's
  // damage and magazine grow.
  ExpectFields(r, "frame 91",
               {{"gold", "950"},
                {"weapons", "*pistol:15/999 machinegun:25/400"},
                {"text:shopBuyButton", "Upgrade"},
                {"shop", "selected:M16 Ammo:50 Glock-18:50 Health:50 M16:100 MP5:50 Melee:50 NULL:0 Super:100"}});
  ExpectFields(r, "frame 95",
               {{"gold", "850"},
                {"weapons", "*pistol:15/999 machinegun:26/400"},
                {"text:shopCostText", "Cost: 200"},
                {"text:shopStatsText",
                 "Weapon: M16\\nDamage: 23\\nReserve Ammo: 400\\nClip Ammo: 26\\nFire Rate: 0.100000"}});
  // E leaves; key 2 takes the new gun in the next round.
  ExpectFields(r, "frame 102",
               {{"state", "4"}, {"page:shop", "0"}, {"sound:shop", "stopped"}, {"sound:battle", "playing"},
                {"visible:countdownText", "1"}, {"weapons", "pistol:15/999 *machinegun:26/400"}});
  const float counting = std::stof(r.at("frame 102").at("countdown"));
  EXPECT_GT(counting, 4.0f);
  EXPECT_LT(counting, 5.0f);
  ExpectFields(r, "frame 150", {{"round", "2"}, {"wave", "2"}});
  // Wave 2 releases 6 or 7 robots, one every 0.35 s.
  const std::string released = r.at("frame 185").at("text:enemiesLeftText");
  EXPECT_TRUE(released == "Enemies Left: 6" || released == "Enemies Left: 7") << released;
  EXPECT_EQ(r.at("final").at("missingFiles"), "0");
}

// The pad's B opens the shop during a round, without clearing it; the pad
// moves the pointer onto the pistol's button and the buy button, A clicks.
// Leaving restarts the countdown, which runs once the round is cleared.
TEST(RoundLoop, PadEntersTheShopMidRoundAndBuysWithTheStick) {
  const std::string stick =
      "66 pad axis leftx -1\n70 pad axis leftx 0\n70 pad axis lefty 1\n73 pad axis lefty 0\n"  // to (460, 575)
      "75 pad down a\n76 pad up a\n"
      "77 pad axis leftx 1\n81 pad axis leftx 0\n81 pad axis lefty 1\n84 pad axis lefty 0\n"  // to (960, 950)
      "85 pad down a\n86 pad up a\n";
  const ReportSections r =
      RunScript(std::string(kFields) + SkipSplash() + ClickAt(5, kStartButton) +
                "20 pad connect\n62 pad down b\n63 pad up b\n64 set gold 120\n64 dump\n" + stick +
                "88 dump\n90 pad down b\n91 pad up b\n93 dump\n95 remove-enemies\n" +
                "100 pad down b\n101 pad up b\n103 dump\n150 dump\n151 quit\n");
  ExpectFields(r, "frame 64", {{"state", "5"}, {"roundCleared", "0"}, {"cursor", "960,200"}});
  ExpectFields(r, "frame 88",
               {{"weapons", "*pistol:16/999"},
                {"gold", "70"},
                {"shop", "selected:Glock-18 Ammo:50 Glock-18:100 Health:50 M16:50 MP5:50 Melee:50 NULL:0 Super:100"}});
  // Back in the round: the countdown waits until the round is cleared, and
  // B does not open the shop twice in one round.
  ExpectFields(r, "frame 93", {{"state", "4"}, {"countdown", "5.000000"}});
  ExpectFields(r, "frame 103", {{"state", "4"}, {"roundCleared", "1"}});
  ExpectFields(r, "frame 150", {{"round", "2"}});
}

}  // namespace
