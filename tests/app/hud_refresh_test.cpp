// The head-up display refresh on the real game's elements (built by the
// Game's Initialize) for a player set up from the generated content, its
// sounds on a loopback engine so the buff-end cues really play.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "app/application.h"
#include "app/page_layout.h"
#include "platform/system.h"
#include "player/player_setup.h"

namespace {

constexpr float kDt = 0.1f;

// The application, and with it the HUD and the round, is shared by all the tests here, while the
// player, physics world and sound engine are new for each. A test must therefore set the HUD
// fields it depends on, since earlier tests leave their values behind.
class HudRefresh : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    platform::SetUnattended(true);
    // Has to come before anything opens an audio device. The null driver needs no sound hardware,
    // and the final 0 keeps a driver already chosen in the environment.
    setenv("ALSOFT_DRIVERS", "null", 0);
    app = new Application;
    ASSERT_TRUE(app->Initialize());
  }
  static void TearDownTestSuite() {
    app->Shutdown();
    delete app;
    app = nullptr;
  }
  void SetUp() override {
    player = SetUpPlayer(physics, nullptr, &engine);
    ASSERT_NE(player, nullptr);
    ASSERT_NE(player->currentWeapon, nullptr);
  }
  void TearDown() override { ReleasePlayer(physics, *player); }

  Game& game() { return *app->game; }
  platform::SoundEffectInstance* Sound(PlayerSound sound) { return player->sounds->Instance(sound); }

  static Application* app;
  // Members are destroyed in reverse order, so the player goes before the physics world and the
  // engine it was set up with; keep it declared last.
  platform::AudioEngine engine{platform::AudioEngine_Loopback};
  PhysicsWorld physics;
  std::unique_ptr<Player> player;
};
Application* HudRefresh::app = nullptr;

TEST_F(HudRefresh, FillsEveryNumberFromThePlayerAndTheGame) {
  player->health = 250;
  player->gold = 75;
  player->points = 1234;
  player->currentWeapon->magazine = 7;
  player->currentWeapon->reserve = 30;
  game().round = 0;
  // Refresh adds its time step before writing the text: 41.7 + 0.5 gives 42.2, shown as 42.
  game().hud->totalTime = 41.7f;
  game().hud->Refresh(*player, 12, 0.5f);

  EXPECT_EQ(game().hud->healthText->GetText(), "250");
  EXPECT_EQ(game().hud->enemiesLeftText->GetText(), "Enemies Left: 12");
  EXPECT_EQ(game().hud->ammoText->GetText(), "7/30");
  EXPECT_EQ(game().hud->goldText->GetText(), "$: 75");
  EXPECT_EQ(game().hud->pointsText->GetText(), "1234");
  EXPECT_EQ(game().hud->roundText->GetText(), "1");  // before the first wave starts
  EXPECT_EQ(game().hud->totalTimeText->GetText(), "Total Time: 42");
  EXPECT_FLOAT_EQ(game().hud->totalTime, 42.2f);

  game().round = 4;
  game().hud->Refresh(*player, 0, kDt);
  EXPECT_EQ(game().hud->roundText->GetText(), "4");
  EXPECT_EQ(game().hud->enemiesLeftText->GetText(), "Enemies Left: 0");
}

// The full width of 235 stands for 500 health and fractions are cut: 250 gives 117.5, so 117.
// Health above 500 is not capped, so 600 draws 282, wider than the back. The position stays the
// same at every width.
TEST_F(HudRefresh, HealthBarScalesTheBackBy500AndNeverGoesNegative) {
  const struct {
    int32_t health, width;
  } cases[] = {{250, 117}, {500, 235}, {600, 282}, {0, 0}, {-40, 0}};
  for (const auto& c : cases) {
    player->health = c.health;
    game().hud->Refresh(*player, 0, kDt);
    EXPECT_EQ(game().hud->healthBarFill->GetSize(), UIPoint(c.width, 30)) << c.health;
    EXPECT_EQ(game().hud->healthBarFill->position, UIPoint(1670, 947)) << c.health;
  }
}

// The order of the rows matters, because at zero the overlay keeps its last state: the first 0
// follows a visible 1 and stays visible, the second follows 250 and stays hidden.
TEST_F(HudRefresh, LowHealthOverlayShowsFrom1To100AndStandsStillAtZero) {
  const struct {
    int32_t health;
    bool visible;
  } cases[] = {{101, false}, {100, true}, {1, true}, {0, true}, {250, false}, {0, false}, {-5, false}};
  for (const auto& c : cases) {
    player->health = c.health;
    game().hud->Refresh(*player, 0, kDt);
    EXPECT_EQ(game().hud->lowHealthOverlay->IsVisible(), c.visible) << c.health;
  }
}

// The same weapon changes kind between refreshes, so each later case also checks that the icon
// shown before it is hidden again.
TEST_F(HudRefresh, ShowsExactlyTheIconOfTheCurrentWeaponKind) {
  const struct {
    WeaponKind kind;
    bool pistol, submachineGun, machineGun;
  } cases[] = {{WeaponKind::MachineGun, false, false, true},
               {WeaponKind::SubMachineGun, false, true, false},
               {WeaponKind::Pistol, true, false, false}};
  for (const auto& c : cases) {
    player->currentWeapon->kind = c.kind;
    game().hud->Refresh(*player, 0, kDt);
    EXPECT_EQ(game().hud->pistolIcon->IsVisible(), c.pistol);
    EXPECT_EQ(game().hud->submachineGunIcon->IsVisible(), c.submachineGun);
    EXPECT_EQ(game().hud->machineGunIcon->IsVisible(), c.machineGun);
  }
}

TEST_F(HudRefresh, BuffRowsShowTheirTimesAndFadeWithThem) {
  player->damageBuffTime = 12.6f;
  player->unlimitedAmmoTime = 19.2f;
  player->frozenTime = 2.5f;
  player->superAvailable = false;
  game().hud->Refresh(*player, 0, kDt);

  // The texts do not round alike: 12.6 s of damage boost shows as 12, but 19.2 s of unlimited ammo
  // as 20. The alphas work out at 0.71, 0.98 and 1.25, so the freeze icon's is not held to 1. They
  // follow from the times set above without kDt taken off, so Refresh does not count the player's
  // times down before using them.
  const struct {
    BetterTextElement* text;
    BetterImageElement* icon;
    const char* shown;
    float alpha;
  } rows[] = {{game().hud->damageBuffText, game().hud->damageBuffIcon, "12\n", 0.5f + 0.5f * 12.6f / 30.0f},
              {game().hud->ammoBuffText, game().hud->ammoBuffIcon, "20\n", 0.5f + 0.5f * 19.2f / 20.0f},
              {game().hud->freezeText, game().hud->freezeIcon, "2\n", 0.5f + 1.5f * 2.5f / 5.0f}};
  for (const auto& row : rows) {
    EXPECT_EQ(row.text->GetText(), row.shown);
    EXPECT_TRUE(row.text->IsVisible() && row.icon->IsVisible()) << row.shown;
    EXPECT_FLOAT_EQ(row.icon->color.a, row.alpha) << row.shown;
  }
  EXPECT_EQ(game().hud->decoyIcon->color, kGray);

  // A second damage pickup restarts the boost: the icon is opaque again.
  player->damageBuffTime = 30.0f;
  player->superAvailable = true;
  game().hud->Refresh(*player, 0, kDt);
  EXPECT_FLOAT_EQ(game().hud->damageBuffIcon->color.a, 1.0f);
  EXPECT_EQ(game().hud->decoyIcon->color, kWhite);
}

// The first refresh, with time left on each buff, puts the rows up. The cues depend on that change
// from running to ended, not on a time of zero alone.
TEST_F(HudRefresh, EndedBuffsHideTheirRowAndPlayTheEndCueOnce) {
  player->damageBuffTime = 1.0f;
  player->unlimitedAmmoTime = 1.0f;
  player->frozenTime = 1.0f;
  game().hud->Refresh(*player, 0, kDt);

  player->damageBuffTime = 0.0f;
  player->unlimitedAmmoTime = 0.0f;
  // The freeze row ends at 5, unlike the two buffs, which end at 0.
  player->frozenTime = 5.0f;
  game().hud->Refresh(*player, 0, kDt);
  for (BetterTextElement* text : {game().hud->damageBuffText, game().hud->ammoBuffText, game().hud->freezeText})
    EXPECT_FALSE(text->IsVisible());
  for (BetterImageElement* icon : {game().hud->damageBuffIcon, game().hud->ammoBuffIcon, game().hud->freezeIcon}) {
    EXPECT_FALSE(icon->IsVisible());
    // White also brings the alpha back to 1, undoing the fade.
    EXPECT_EQ(icon->color, kWhite);
  }
  for (PlayerSound cue : {PlayerSound::DamageBoostEnd, PlayerSound::UnlimitedAmmoEnd}) {
    ASSERT_NE(Sound(cue), nullptr);
    EXPECT_EQ(Sound(cue)->GetState(), platform::SoundState::Playing);
    // Stopped by hand so that the refresh below, with the times still at zero, would show up as
    // Playing if it started the cue again.
    Sound(cue)->Stop();
  }

  game().hud->Refresh(*player, 0, kDt);
  for (PlayerSound cue : {PlayerSound::DamageBoostEnd, PlayerSound::UnlimitedAmmoEnd})
    EXPECT_EQ(Sound(cue)->GetState(), platform::SoundState::Stopped);
}

// Cases name their timer by pointer to member because the left and right arrows share one, so a
// side hit shows two arrows and the others one.
TEST_F(HudRefresh, EachHitTimerShowsItsArrowsUntilItRunsOut) {
  const struct {
    float Hud::*timer;
    std::vector<BetterImageElement*> arrows;
  } cases[] = {{&Hud::upArrowTimer, {game().hud->upArrow}},
               {&Hud::sideArrowTimer, {game().hud->leftArrow, game().hud->rightArrow}},
               {&Hud::downArrowTimer, {game().hud->downArrow}}};
  for (const auto& c : cases) {
    // All three are cleared because the HUD is shared, and a timer left running by an earlier case
    // or test would show extra arrows.
    game().hud->upArrowTimer = game().hud->sideArrowTimer = game().hud->downArrowTimer = 0.0f;
    (*game().hud).*c.timer = 0.15f;
    for (const bool expected : {true, true, false}) {  // 0.15 -> 0.05 -> -0.05
      game().hud->Refresh(*player, 0, kDt);
      int shown = 0;
      // Counting over the whole list catches an arrow that shows without belonging to this case.
      for (const BaseUIElement* arrow : game().hud->hitIndicators) shown += arrow->IsVisible();
      for (BetterImageElement* arrow : c.arrows) EXPECT_EQ(arrow->IsVisible(), expected);
      EXPECT_EQ(shown, expected ? static_cast<int>(c.arrows.size()) : 0);
    }
    // Each call looks at the timer before taking the step off, so the second call still shows the
    // arrows although it ends at -0.05. The third finds it run out, hides them and subtracts
    // nothing; otherwise this would be -0.15.
    EXPECT_NEAR((*game().hud).*c.timer, -0.05f, 1e-5f);
  }
}

// The icon turns 20 units for each second in reloadSpin: two quarter seconds give 10, and one more
// in the next reload gives 15. The reticle is hidden for as long as the icon shows.
TEST_F(HudRefresh, ReloadingIconSpinsWhileReloadingAndKeepsItsAngle) {
  game().hud->reloadSpin = 0.0f;
  player->currentWeapon->reloading = true;
  game().hud->RefreshReloading(*player, 0.25f);
  game().hud->RefreshReloading(*player, 0.25f);
  EXPECT_TRUE(game().hud->reloadingIcon->IsVisible());
  EXPECT_FALSE(game().hud->reticle->IsVisible());
  EXPECT_FLOAT_EQ(game().hud->reloadingIcon->rotation, 10.0f);

  player->currentWeapon->reloading = false;
  game().hud->RefreshReloading(*player, 0.25f);
  EXPECT_FALSE(game().hud->reloadingIcon->IsVisible());
  EXPECT_TRUE(game().hud->reticle->IsVisible());
  EXPECT_FLOAT_EQ(game().hud->reloadSpin, 0.5f);  // the spin goes on from here next reload

  player->currentWeapon->reloading = true;
  game().hud->RefreshReloading(*player, 0.25f);
  EXPECT_FLOAT_EQ(game().hud->reloadingIcon->rotation, 15.0f);
}

// The full width is 1430 and fractions are cut, so 1 of 3 gives 476. A maximum of 0 has to give an
// empty bar, with no division by it.
TEST_F(HudRefresh, BossBarFillFollowsTheBossHealth) {
  const struct {
    float health, maxHealth;
    int32_t width;
  } cases[] = {{500, 1000, 715}, {1000, 1000, 1430}, {1, 3, 476}, {0, 1000, 0}, {10, 0, 0}};
  for (const auto& c : cases) {
    game().hud->RefreshBossBar(c.health, c.maxHealth);
    EXPECT_EQ(game().hud->bossBarFill->GetSize(), UIPoint(c.width, 50)) << c.health << "/" << c.maxHealth;
  }
}

}  // namespace
