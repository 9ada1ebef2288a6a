/*
 * Carries out script commands that change a running game's scene and answers report fields about
 * that scene. RunSceneCommand picks a helper by the first word and converts the other words for
 * it. It returns false only for a word that is not its own; a known command that cannot be carried
 * out writes its reason to stderr and still counts as handled. SceneField likewise returns nullopt
 * for names it does not know, so that its caller can look elsewhere. Both reach everything through
 * application.game, which must be set first.
 */
#include "scene_commands.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "arena_world/arena_world.h"
#include "enemies/boss.h"
#include "enemies/wave_spawner.h"
#include "player/bullet.h"
#include "player/player.h"
#include "world/barrel_fire.h"
#include "world/barrels.h"
#include "world/physics_world.h"
#include "ui/slider_element.h"

namespace {

// Flag and Number repeat the inline functions of report_fields.h inside this unnamed namespace.
// Including that header here would make the calls in SceneField, which stands outside the
// namespace, ambiguous.
std::string Number(float value) { return std::to_string(value); }

std::string Triple(const glm::vec3& v) { return Number(v.x) + "," + Number(v.y) + "," + Number(v.z); }

// The count, then each object's body position on the floor as x,z.
template <class Object>
std::string Placed(const std::vector<Object*>& objects) {
  std::string text = std::to_string(objects.size());
  // Each object needs a body. Two objects at (1, 0, 2) and (3, 0, 4) give "2 1.000000,2.000000
  // 3.000000,4.000000".
  for (const Object* object : objects) text += " " + Number(object->body->position.x) + "," + Number(object->body->position.z);
  return text;
}

std::string Flag(bool value) { return value ? "1" : "0"; }

// Needs a world, which RunSceneCommand has checked. The new hazard joins the same world lists that
// SceneField reports and that "hazards clear" passes to RemoveHazards. Without graphics the device
// handed on is null, and an unknown kind leaves the world as it was.
void PlaceHazard(Game& game, const std::string& kind, const glm::vec3& at) {
  gpu::Device* device = game.graphics ? game.graphics->GetDevice() : nullptr;
  ArenaWorld& world = *game.world;
  if (kind == "explosive") world.explosiveBarrels.push_back(CreateBarrel<ExplosiveBarrel>(at, *world.physics, device));
  else if (kind == "freeze") world.freezeBarrels.push_back(CreateBarrel<FreezeBarrel>(at, *world.physics, device));
  else if (kind == "mud") world.mudPits.push_back(CreateMudPit(at, device));
  else std::fprintf(stderr, "script: unknown hazard '%s' (explosive, freeze or mud)\n", kind.c_str());
}

// Reads the number at the start of the word: "12abc" gives 12, and a word without one gives 0.
float Coordinate(const std::string& word) { return std::strtof(word.c_str(), nullptr); }

// Clearing the velocity keeps the earlier motion from carrying the body off its new place.
// SyncVolumes comes last so that it works from the new position.
void PlaceAtRest(RigidbodyVolume& body, const glm::vec3& at) {
  body.position = at;
  body.velocity = glm::vec3(0.0f);
  body.SyncVolumes();
}

// Moves robot `index` of the spawner's list (in release order).
void PlaceEnemy(Game& game, const std::string& index, const glm::vec3& at) {
  const std::vector<Enemy*>& enemies = game.world->spawner->GetEnemies();
  // A word that is no number is read as 0 and so means the first robot. "-1" wraps to a huge
  // value, which the range test below turns away; with three robots in play, 0 to 2 are valid.
  const auto i = static_cast<std::size_t>(std::strtoul(index.c_str(), nullptr, 10));
  if (i >= enemies.size()) {
    std::fprintf(stderr, "script: there is no robot %s (%zu in play)\n", index.c_str(), enemies.size());
    return;
  }
  PlaceAtRest(*enemies[i]->body, at);
}

// The first boss stands on a tree top at (x, z) and fires its gun once, as
// its climb does from up there.
void FireBossGun(Game& game, const glm::vec3& at) {
  for (Enemy* enemy : game.world->spawner->GetEnemies()) {
    if (!enemy->Row().boss) continue;
    // The unchecked cast rests on the boss flag tested just above.
    auto* boss = static_cast<Boss*>(enemy);
    PlaceAtRest(*boss->body, at);
    // Filled in after the move, so the boss already stands at its new place when FireGun runs.
    // Without graphics the device is null.
    const ShotWorld shots{*game.world->player,
                          game.world->projectiles,
                          game.graphics ? game.graphics->GetDevice() : nullptr,
                          *game.world->physics,
                          game.world->smokeEffects,
                          game.world->spawner->GetSounds(),
                          game.sounds.audioEngine.get(),
                          game.Volumes().EffectsVolume()};
    boss->FireGun(shots);
    return;
  }
  std::fprintf(stderr, "script: boss-gun needs a boss in play\n");
}

// The point each ground robot heads for, x,z: its position plus its chase
// direction (which is not normalised, so the sum is the target itself).
// Drones fly to hover points and the boss to its own goals, so they are left out.
std::string EnemyTargets(const Game& game) {
  // SceneField calls this before it has made sure of a world, so the check has to be here.
  if (!game.world) return "none";
  std::string points;
  // Counted apart from the list's size, which includes the robots skipped below.
  int count = 0;
  for (const Enemy* enemy : game.world->spawner->GetEnemies()) {
    if (!enemy->Row().ground) continue;
    // A robot at x 2, z 3 with direction x 4, z -1 reports the target 6, 2.
    const glm::vec3 target = enemy->body->position + enemy->body->direction;
    points += " " + Number(target.x) + "," + Number(target.z);
    ++count;
  }
  return std::to_string(count) + points;
}

// The number of fires, then the time each has left. It uses the world unchecked, because
// SceneField has already answered "0" when there is none.
std::string Fires(const Game& game) {
  std::string text = std::to_string(game.world->barrelFires.size());
  for (const auto& fire : game.world->barrelFires) text += " " + Number(fire->timeLeft);
  return text;
}

// renderScale has a slider of its own outside optionControls, so it is tested before the rows.
// Null means an unknown name or a slider that is not there, and MoveSlider reports both alike.
BetterSliderElement* NamedSlider(Game& g, const std::string& name) {
  if (name == "renderScale") return g.renderScaleSlider;
  const SliderOption* row = FindSliderOption(name);
  return row ? g.optionControls[static_cast<size_t>(row->id)].slider : nullptr;
}

// The slider takes the value as a drag would leave it; the next update's
// prologue hands it on to the options.
void MoveSlider(Game& game, const std::string& name, const std::string& value) {
  BetterSliderElement* slider = NamedSlider(game, name);
  if (!slider) {
    std::fprintf(stderr, "script: no options slider '%s'\n", name.c_str());
    return;
  }
  // The slider's range is 0 to 1, so "1.7" becomes 1 and "-0.2" becomes 0.
  slider->SetValue(std::clamp(std::strtof(value.c_str(), nullptr), 0.0f, 1.0f));
}

// The gain last given to a sound instance: the bank's, or the player's hover.
std::string SoundVolume(Game& g, const std::string& name) {
  // The hover sound belongs to the player and is looked up only while a world and the player's
  // sounds exist. Its entry is otherwise null, which reads as "none", just like an unknown name.
  const std::map<std::string, platform::SoundEffectInstance*> sounds = {
      {"menu", g.sounds.menuMusic.get()},   {"battle", g.sounds.battleMusic.get()},
      {"shop", g.sounds.shopMusic.get()},   {"boss", g.sounds.bossMusic.get()},
      {"rain", g.sounds.rainAmbience.get()}, {"click", g.sounds.clickInstance.get()},
      {"countdown", g.sounds.countdownBeep.get()},
      {"hover", g.world && g.world->player->sounds ? g.world->player->sounds->Instance(PlayerSound::Hover) : nullptr}};
  const auto found = sounds.find(name);
  return found == sounds.end() || !found->second ? "none" : Number(found->second->GetVolume());
}

}  // namespace

// The words are indexed without a check of their number, so the caller must pass, command
// included, four for hazard and place-enemy, three for option and boss-gun, and two for
// render-scale and hazards.
bool RunSceneCommand(Application& application, const std::vector<std::string>& w) {
  Game& game = *application.game;
  // option and render-scale are handled before the test for a world, so they also work while no
  // game is in progress.
  if (w[0] == "option") {
    MoveSlider(game, w[1], w[2]);
    return true;
  }
  if (w[0] == "render-scale") {
    if (const std::optional<RenderScaleChoice> choice = ParseRenderScale(w[1])) game.ChooseRenderScale(*choice);
    else std::fprintf(stderr, "script: render-scale takes auto or 0.33 to 1, not '%s'\n", w[1].c_str());
    return true;
  }
  // Foreign words leave here, before the test for a world; otherwise they would be reported as
  // needing a game and swallowed instead of passed back.
  if (w[0] != "hazards" && w[0] != "hazard" && w[0] != "place-enemy" && w[0] != "boss-gun") return false;
  if (!game.WorldExists()) {
    std::fprintf(stderr, "script: '%s' needs a game in progress\n", w[0].c_str());
    return true;
  }
  if (w[0] == "hazards") {
    ArenaWorld& world = *game.world;
    if (w[1] == "clear") RemoveHazards({world.explosiveBarrels, world.freezeBarrels, world.mudPits}, *world.physics);
    else std::fprintf(stderr, "script: unknown hazards command '%s'\n", w[1].c_str());
  } else if (w[0] == "hazard") {
    // The words are x and z, and hazards go at height 0: "hazard mud 3 -4" puts a pit at (3, 0,
    // -4).
    PlaceHazard(game, w[1], {Coordinate(w[2]), 0.0f, Coordinate(w[3])});
  } else if (w[0] == "place-enemy") {
    // Robots are set down at height 2, not at 0 as hazards are.
    PlaceEnemy(game, w[1], {Coordinate(w[2]), 2.0f, Coordinate(w[3])});
  } else if (w[0] == "boss-gun") {
    FireBossGun(game, {Coordinate(w[1]), Boss::kTreeTop, Coordinate(w[2])});
  }
  return true;
}

std::optional<std::string> SceneField(Application& application, const std::string& name) {
  Game& game = *application.game;
  // Only a name that starts with the prefix matches, and its 7 characters are cut off:
  // "volume:menu" asks for "menu". No world is needed for it.
  if (name.rfind("volume:", 0) == 0) return SoundVolume(game, name.substr(7));
  // A new field that reads a list of the world must be added here too, because the lines below use
  // game.world without checking it.
  const bool listField = name == "explosiveBarrels" || name == "freezeBarrels" || name == "mudPits" ||
                         name == "fires" || name == "bullets";
  if (listField && !game.world) return std::string("0");  // outside a game every list is empty
  const Player* player = game.world ? game.world->player.get() : nullptr;
  if (name == "explosiveBarrels") return Placed(game.world->explosiveBarrels);
  if (name == "freezeBarrels") return Placed(game.world->freezeBarrels);
  if (name == "mudPits") return Placed(game.world->mudPits);
  if (name == "fires") return Fires(game);
  if (name == "bullets") {
    std::string text = std::to_string(game.world->projectiles.size());
    for (const Bullet* bullet : game.world->projectiles) text += " " + Triple(bullet->body->position);
    return text;
  }
  if (name == "enemyTargets") return EnemyTargets(game);
  if (name == "frozenEnemies") {
    if (!game.world) return std::string("none");
    const auto& enemies = game.world->spawner->GetEnemies();
    return std::to_string(std::count_if(enemies.begin(), enemies.end(), [](const Enemy* e) { return e->IsFrozen(); }));
  }
  if (!player) {
    // The prefixes take in every name that starts with player or decoy, including ones this
    // function does not answer during a game. ReportField asks here first, so playerHealth and
    // playerOpacity get "none" from this line when there is no player, and their own entries are
    // not reached.
    if (name.rfind("player", 0) == 0 || name.rfind("decoy", 0) == 0 || name == "superAvailable" ||
        name == "shotHits" || name == "kills")
      return std::string("none");
    return std::nullopt;
  }
  if (name == "playerBurning") return Flag(player->burning);
  if (name == "playerFrozen") return Flag(player->frozen);
  if (name == "playerInMud") return Flag(player->inMud);
  if (name == "playerVelocity") return Triple(player->body->velocity);
  if (name == "playerFlames") return Flag(player->fireEffect && player->fireEffect->IsReady());
  if (name == "superAvailable") return Flag(player->superAvailable);
  if (name == "decoyActive") return Flag(player->decoyActive);
  if (name == "decoyTime") return Number(player->decoyTime);
  // Hits to the head and to the body are added: 3 and 5 give "8".
  if (name == "shotHits") return std::to_string(player->headshotHits + player->bodyShotHits);
  if (name == "kills") return std::to_string(player->enemiesKilled);
  if (name == "decoyPosition") return player->decoy ? Triple(player->decoy->body->position) : "none";
  // Not a scene field, so the caller goes on to its own tables; playerHealth takes this way during
  // a game.
  return std::nullopt;
}
