// The shop's rules on its real page: what selecting each item does to the
// buy button, what buying takes and gives, the upgrade steps and the texts
// the page shows. A real UIManager on a GPU device builds the page; the
// player is a new game's, without GPU buffers.
#include <functional>

#include "input/input_state.h"
#include "common/gpu_test_device.h"
#include "player/player_setup.h"
#include "player/shop.h"
#include "ui/ui_manager.h"

namespace {

class ShopRules : public GpuTestDevice {
 protected:
  void SetUp() override {
    GpuTestDevice::SetUp();
    NewGame();
  }
  void TearDown() override { EndGame(); }

  // A fresh page, shop and player.
  void NewGame() {
    ui = std::make_unique<UIManager>();
    ui->Initialize(&input, device.get(), context.get(), 1920, 1080);
    shopObject = std::make_unique<Shop>(ui.get(), device.get(), [] { return VolumeSettings{0.5f, 0.5f, 0.1f}; });
    shopObject->Initialize(1920, 1080, nullptr);
    player = SetUpPlayer(physics, nullptr, nullptr);
    shopObject->player = player.get();
  }
  void EndGame() {
    if (player) ReleasePlayer(physics, *player);
    player.reset();
    shopObject.reset();
    ui.reset();
  }

  Shop& Store() { return *shopObject; }
  std::string Label() { return Store().buyButton->label->GetText(); }
  int32_t Price(const std::string& key) { return Store().Item(key)->price; }
  Weapon& Gun(WeaponKind kind) { return *Store().OwnedGun(kind); }
  // Buys key with enough gold, leaving the gold as it was.
  void BuyFree(const std::string& key) {
    const int32_t gold = player->gold;
    player->gold = Price(key);
    Store().Select(key);
    Store().Buy();
    player->gold = gold;
  }

  InputState input;
  std::unique_ptr<UIManager> ui;
  std::unique_ptr<Shop> shopObject;
  PhysicsWorld physics;
  std::unique_ptr<Player> player;
};

struct SelectBuyCase {
  const char* name;
  const char* item;
  std::function<void(Player&, Shop&)> before;  // ownership, health, reserves, decoy
  int32_t gold;
  const char* label;  // after the select
  bool enabled;
  const char* labelAfter;  // after the buy
  bool enabledAfter;
  int32_t priceAfter;
  int32_t goldAfter;
  UIColor costAfter;
};

void Nothing(Player&, Shop&) {}

// Each item owned or not, with enough gold or not: the buy button after the
// select and after the buy, the price and the gold left.
TEST_F(ShopRules, SelectAndBuyEachItem) {
  const auto ownMachineGun = [](Player&, Shop& s) {
    s.player->gold = 50;
    s.Select("M16");
    s.Buy();
  };
  const auto hurt = [](Player& p, Shop&) { p.health = 499; };
  const auto spent = [](Player& p, Shop&) { p.weapons[0]->reserve = 10; };
  const auto decoyUsed = [](Player& p, Shop&) { p.superAvailable = false; };
  const SelectBuyCase cases[] = {
      {"unlock machine gun", "M16", Nothing, 60, "Unlock", true, "Upgrade", true, 100, 10, kCostTooHigh},
      {"unlock, too poor", "M16", Nothing, 40, "Unlock", true, "Unlock", true, 50, 40, kCostTooHigh},
      {"upgrade machine gun", "M16", ownMachineGun, 100, "Upgrade", true, "Upgrade", true, 200, 0, kCostTooHigh},
      {"unlock sub machine gun", "MP5", Nothing, 50, "Unlock", true, "Upgrade", true, 100, 0, kCostTooHigh},
      {"upgrade pistol", "Glock-18", Nothing, 150, "Upgrade", true, "Upgrade", true, 100, 100, kCostCovered},
      {"upgrade melee, too poor", "Melee", Nothing, 49, "Upgrade", true, "Upgrade", true, 50, 49, kCostTooHigh},
      {"health at full", "Health", Nothing, 50, "Recharge", false, "Recharge", false, 50, 50, kCostUnavailable},
      {"health at 499", "Health", hurt, 60, "Recharge", true, "Recharge", false, 50, 10, kCostUnavailable},
      {"ammo full", "Ammo", Nothing, 50, "Resupply", false, "Resupply", false, 50, 50, kCostUnavailable},
      {"ammo spent", "Ammo", spent, 50, "Resupply", true, "Resupply", false, 50, 0, kCostUnavailable},
      {"ammo spent, too poor", "Ammo", spent, 20, "Resupply", true, "Resupply", true, 50, 20, kCostTooHigh},
      {"decoy ready", "Super", Nothing, 100, "Owned", false, "Owned", false, 100, 100, kCostUnavailable},
      {"decoy used", "Super", decoyUsed, 130, "Purchase", true, "Owned", false, 100, 30, kCostUnavailable},
      {"nothing selected", "NULL", Nothing, 70, "Buy", false, "Buy", false, 0, 70, kCostUnavailable},
  };
  for (const SelectBuyCase& c : cases) {
    SCOPED_TRACE(c.name);
    EndGame();
    NewGame();
    Shop& shop = Store();
    c.before(*player, shop);
    player->gold = c.gold;
    shop.SetVisible(true);
    shop.ResetSelection();
    shop.Select(c.item);
    EXPECT_EQ(Label(), c.label);
    EXPECT_EQ(shop.buyButton->enabled, c.enabled);
    if (shop.buyButton->enabled) shop.Buy();  // a disabled button ignores clicks
    EXPECT_EQ(Label(), c.labelAfter);
    EXPECT_EQ(shop.buyButton->enabled, c.enabledAfter);
    EXPECT_EQ(Price(c.item), c.priceAfter);
    EXPECT_EQ(player->gold, c.goldAfter);
    EXPECT_EQ(shop.costText->color, c.costAfter);
  }
}

// What a purchase gives, beside the price: guns in the order bought, the
// pistol's and the melee blow's steps, the refills and the decoy; only real
// purchases count as upgrades.
TEST_F(ShopRules, PurchasesChangeThePlayer) {
  BuyFree("MP5");
  BuyFree("M16");
  ASSERT_EQ(player->weapons.size(), 3u);
  EXPECT_EQ(player->weapons[1]->kind, WeaponKind::SubMachineGun);
  EXPECT_EQ(player->weapons[2]->kind, WeaponKind::MachineGun);
  EXPECT_EQ(Gun(WeaponKind::MachineGun).magazineSize, 25);
  EXPECT_EQ(Gun(WeaponKind::MachineGun).maxReserve, 400);
  EXPECT_FLOAT_EQ(Gun(WeaponKind::MachineGun).fireInterval, 0.1f);

  BuyFree("Glock-18");
  const Weapon& pistol = Gun(WeaponKind::Pistol);
  EXPECT_FLOAT_EQ(pistol.damage, 12.0f);
  EXPECT_EQ(pistol.magazineSize, 16);
  EXPECT_EQ(pistol.magazine, 16);
  BuyFree("Melee");
  EXPECT_FLOAT_EQ(player->meleeDamage, 20.0f);

  for (const auto& weapon : player->weapons) weapon->reserve = 0;
  player->health = 3;
  BuyFree("Ammo");
  BuyFree("Health");
  for (const auto& weapon : player->weapons) EXPECT_EQ(weapon->reserve, weapon->maxReserve);
  EXPECT_EQ(player->health, 500);

  player->superAvailable = false;
  BuyFree("Super");
  EXPECT_TRUE(player->superAvailable);
  BuyFree("NULL");
  EXPECT_EQ(player->upgradesPurchased, 7);
}

// The 5th upgrade of a gun also raises its reserve (and refills it) by a
// quarter of the magazine just raised; the 4th does not.
TEST_F(ShopRules, FifthUpgradeRaisesTheReserve) {
  struct Case {
    const char* item;
    WeaponKind kind;
    int32_t magazineAfter5, reserveAfter4, reserveAfter5;
    float damageAfter5;
  };
  for (const Case& c : {Case{"MP5", WeaponKind::SubMachineGun, 35, 350, 358, 35.0f},
                        Case{"M16", WeaponKind::MachineGun, 30, 400, 407, 35.0f}}) {
    SCOPED_TRACE(c.item);
    BuyFree(c.item);
    for (int upgrade = 1; upgrade <= 4; ++upgrade) BuyFree(c.item);
    EXPECT_EQ(Gun(c.kind).maxReserve, c.reserveAfter4);
    Gun(c.kind).reserve = 100;
    BuyFree(c.item);
    EXPECT_EQ(Gun(c.kind).magazineSize, c.magazineAfter5);
    EXPECT_EQ(Gun(c.kind).magazine, c.magazineAfter5);
    EXPECT_EQ(Gun(c.kind).maxReserve, c.reserveAfter5);
    EXPECT_EQ(Gun(c.kind).reserve, c.reserveAfter5);
    EXPECT_FLOAT_EQ(Gun(c.kind).damage, c.damageAfter5);
    EXPECT_EQ(Price(c.item), 50 << 6);
  }
}

// The texts of each selection: description, stats block, cost and the
// preview number; an owned gun shows its real values, an unowned one the
// fixed preview values.
TEST_F(ShopRules, RefreshWritesTheSelectionsTexts) {
  Shop& shop = Store();
  player->gold = 80;
  player->health = 420;
  shop.SetVisible(true);
  EXPECT_EQ(shop.goldText->GetText(), "$: 80");
  EXPECT_EQ(shop.healthText->GetText(), "Hp: 420");

  shop.Select("Glock-18");
  EXPECT_EQ(shop.statsText->GetText(),
            "Weapon: Hand Gun\nDamage: 10\nReserve Ammo: 999\nClip Ammo: 15\nFire Rate: semi-automatic");
  EXPECT_EQ(shop.goldText->GetText(), "$: 80");
  EXPECT_EQ(shop.costText->GetText(), "Cost: 50");
  EXPECT_EQ(shop.previewNumber, 1);

  shop.Select("MP5");
  EXPECT_EQ(shop.statsText->GetText(),
            "Weapon: Sub Machine Gun\nDamage: 20\nReserve Ammo: 350\nClip Ammo: 30\nFire Rate: 0.025000");
  EXPECT_EQ(shop.descriptionText->GetText(), shop.Item("MP5")->row->description);
  EXPECT_EQ(shop.previewNumber, 3);
  shop.Select("M16");
  EXPECT_EQ(shop.previewNumber, 2);

  const struct {
    const char* item;
    const char* stats;
    int32_t preview;
  } others[] = {{"Melee", "Increase Melee Damage by 5", 4},
                {"Health", "Replenish Health back to Max", 5},
                {"Ammo", "Replenish Ammo to Max Capacity", 6},
                {"Super", "Your decoy is ready: use it in the arena, \nthen buy the next one here.", 7},
                {"NULL", "", 0}};
  for (const auto& other : others) {
    shop.Select(other.item);
    EXPECT_EQ(shop.statsText->GetText(), other.stats) << other.item;
    EXPECT_EQ(shop.previewNumber, other.preview) << other.item;
  }
}

// The stats shown before a gun is bought are the gun the purchase gives,
// whichever gun came first.
TEST_F(ShopRules, AGunsStatsBeforeTheUnlockAreTheGunBought) {
  const struct {
    const char* ownedFirst;  // or null
    const char* item;
    WeaponKind kind;
  } unlocks[] = {{nullptr, "M16", WeaponKind::MachineGun},
                 {nullptr, "MP5", WeaponKind::SubMachineGun},
                 {"MP5", "M16", WeaponKind::MachineGun},
                 {"M16", "MP5", WeaponKind::SubMachineGun}};
  for (const auto& unlock : unlocks) {
    SCOPED_TRACE(unlock.item);
    EndGame();
    NewGame();
    if (unlock.ownedFirst) BuyFree(unlock.ownedFirst);
    Store().Select(unlock.item);
    const std::string before = Store().statsText->GetText();
    BuyFree(unlock.item);
    ASSERT_NE(Store().OwnedGun(unlock.kind), nullptr);
    EXPECT_EQ(before, Store().statsText->GetText());
  }
}

// A new visit starts with nothing selected and shows it: no stats, no
// price, no preview and the buy button off, which a click cannot charge
// through; the end of a game lets go of the player and restores the
// starting prices.
TEST_F(ShopRules, VisitsAndGamesStartFresh) {
  Shop& shop = Store();
  BuyFree("M16");
  BuyFree("M16");
  shop.Select("Melee");
  shop.SetVisible(false);
  player->gold = 500;
  shop.SetVisible(true);
  shop.ResetSelection();
  EXPECT_EQ(shop.selected, shop.Item("NULL"));
  EXPECT_EQ(shop.descriptionText->GetText(), shop.Item("NULL")->row->description);
  EXPECT_EQ(shop.statsText->GetText(), "");
  EXPECT_EQ(shop.costText->GetText(), "");
  EXPECT_EQ(shop.previewNumber, 0);
  EXPECT_EQ(Label(), "Buy");
  EXPECT_FALSE(shop.buyButton->enabled);
  shop.buyButton->onClick();
  EXPECT_EQ(player->gold, 500) << "a click with nothing selected takes no gold";

  shop.EndGame();
  EXPECT_EQ(shop.player, nullptr);
  for (const auto& [key, price] : {std::pair{"M16", 50}, {"Super", 100}, {"NULL", 0}, {"Health", 50}})
    EXPECT_EQ(Price(key), price) << key;
  EXPECT_EQ(shop.machineGunUpgrades, 0);
  shop.Select("M16");
  shop.Buy();
  EXPECT_EQ(player->weapons.size(), 2u) << "without a player nothing is bought";
  EXPECT_EQ(shop.costText->color, kCostTooHigh);
}

// The page against the item table: each item for sale has its button with
// its caption, size and place, and a click on it shows the row's
// description, stats, start price and preview.
TEST_F(ShopRules, EachItemRowsButtonShowsItsTexts) {
  Shop& shop = Store();
  player->superAvailable = false;
  for (const ShopItemRow& row : kShopItems) {
    SCOPED_TRACE(row.key);
    BetterButtonElement* button = nullptr;
    for (BaseUIElement* element : shop.elements)
      if (auto* candidate = dynamic_cast<BetterButtonElement*>(element); candidate && candidate != shop.buyButton)
        if (candidate->label->GetText() == row.key) button = candidate;
    if (!row.forSale) {
      EXPECT_EQ(button, nullptr);
      continue;
    }
    ASSERT_NE(button, nullptr);
    const UIRect expected = RectAt({480 + row.buttonOffset.x, 540 + row.buttonOffset.y}, row.buttonSize.x,
                                   row.buttonSize.y);
    EXPECT_EQ(button->rect.left, expected.left);
    EXPECT_EQ(button->rect.top, expected.top);
    EXPECT_EQ(button->rect.Width(), expected.Width());
    EXPECT_EQ(button->rect.Height(), expected.Height());
    button->onClick();
    EXPECT_EQ(shop.selected, shop.Item(row.key));
    EXPECT_EQ(shop.descriptionText->GetText(), row.description);
    EXPECT_EQ(shop.costText->GetText(), "Cost: " + std::to_string(row.startPrice));
    EXPECT_EQ(shop.previewNumber, row.preview);
    const std::string stats = shop.statsText->GetText();
    EXPECT_EQ(row.gun ? stats.substr(0, stats.find('\n')) : stats,
              row.gun ? std::string("Weapon: ") + row.stats : row.stats);
  }
}

TEST_F(ShopRules, PromptBlinksAndTakesThePadsWording) {
  Shop& shop = Store();
  for (const float alpha : {0.8f, 1.1f, 0.8f, 0.5f, 0.8f}) {
    shop.Update(0.3f);
    EXPECT_NEAR(shop.prompt->color.a, alpha, 1e-5f);
  }
  EXPECT_EQ(shop.prompt->GetText(), "Press 'e' to start a new round");
  shop.UseGamepadWording();
  EXPECT_EQ(shop.prompt->GetText(), "Press B to start a new round");
}

}  // namespace
