// Report fields: the parts of the running game a script can ask about.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>

#include "arena_world/arena_world.h"
#include "enemies/wave_spawner.h"
#include "scene_commands.h"
#include "platform/missing_files.h"
#include "platform/shader_cache.h"
#include "player/player.h"
#include "player/shop.h"
#include "scene/near_eye_fading.h"
#include "report_fields.h"
#include "script_runner.h"
#include "ui/ui_manager.h"
#include "world/game_clock.h"

namespace {

// Names are matched exactly, in lower case, and an unknown one gives null, which ParameterField
// reports as "?". The pointers lead into the tracker that was passed in, so a result is valid only
// as long as that tracker lives.
const platform::ButtonState* PadTrackerButton(const platform::GamePadButtonStateTracker& t, const std::string& name) {
  // The map is rebuilt on each call because it holds addresses inside t; a static one would keep
  // pointing at the tracker of the first call.
  const std::map<std::string, const platform::ButtonState*> buttons = {
      {"a", &t.a},         {"b", &t.b},          {"x", &t.x},   {"y", &t.y},
      {"start", &t.start}, {"back", &t.back},    {"leftshoulder", &t.leftShoulder},
      {"rightshoulder", &t.rightShoulder},       {"rightstick", &t.rightStick},
      {"leftstick", &t.leftStick},               {"righttrigger", &t.rightTrigger},
      {"lefttrigger", &t.leftTrigger}};
  const auto found = buttons.find(name);
  return found == buttons.end() ? nullptr : found->second;
}

// Six decimals each and no spaces, so (1, 2, 0.5) becomes "1.000000,2.000000,0.500000" and stays
// one word in a report.
std::string Triple(const glm::vec3& v) { return Number(v.x) + "," + Number(v.y) + "," + Number(v.z); }

// The player camera's look angles and eye: what the mouse, the stick and
// the obstacles did to it, and how opaque that leaves the player drawn.
std::string CameraField(Game& g, const std::string& name) {
  // Without a renderer, or before it has a player camera, the camera fields answer "none" instead
  // of a number that could pass for a real angle.
  const Camera* camera = g.renderer ? g.renderer->GetPlayerCamera() : nullptr;
  if (!camera) return "none";
  if (name == "cameraYaw") return Number(camera->yaw);
  if (name == "cameraPitch") return Number(camera->pitch);
  if (name == "cameraLift") return Number(camera->lift);
  if (name == "cameraDistance") return Number(camera->distance);
  if (name == "playerOpacity") return Number(PlayerOpacity(camera->distance));
  // Any name not matched above ends here and gets the eye position. In Fields() that is
  // cameraPosition alone, so a new camera field needs its own test above this line or it would
  // silently report the position.
  return Triple(camera->position);
}

// How many living enemies the player camera's eye sees nearer than the
// player, so that they are drawn faded.
std::string FadedEnemies(Game& g) {
  const Camera* camera = g.renderer ? g.renderer->GetPlayerCamera() : nullptr;
  // The count compares each enemy with the player's body as seen from the camera, so it needs
  // both; "none" keeps that case apart from a true count of 0.
  if (!camera || !g.world || !g.world->player->body) return "none";
  const std::vector<Enemy*>& enemies = g.world->spawner->GetEnemies();
  // Dead enemies and those without a body are left out before EnemyOpacity is asked, since it
  // needs the body's position. An opacity of exactly 1 is not faded, and anything below it counts.
  return std::to_string(std::count_if(enemies.begin(), enemies.end(), [&](const Enemy* e) {
    return !e->IsDead() && e->body &&
           EnemyOpacity(camera->position, camera->forward, e->body->position, g.world->player->body->position) < 1.0f;
  }));
}

// The elements and pages a script can ask about by name.
BaseUIElement* NamedElement(Game& g, const std::string& name) {
  // The controls are read afresh on each call, so the map holds their current pointers. An entry
  // may be null; the lookup then returns null and ParameterField goes on as if no such element
  // existed.
  const std::map<std::string, BaseUIElement*> elements = {
      {"controllerCheckBox", g.controllerCheckBox},
      {"renderScaleLabel", g.renderScaleLabel},
      {"renderScaleSlider", g.renderScaleSlider},
      {"renderScaleAutoCheckBox", g.renderScaleAutoCheckBox},
      {"backButton", g.backButton},
  };
  // Each option row answers to two names made from its key: a row with the key abc gives abcLabel
  // and abcSlider. The rows are tried first, so they win over an element of the same name further
  // down.
  for (const SliderOption& row : kSliderOptions) {
    const Game::OptionControls& controls = g.optionControls[static_cast<size_t>(row.id)];
    if (name == std::string(row.key) + "Label") return controls.label;
    if (name == std::string(row.key) + "Slider") return controls.slider;
  }
  // The shop's names are known here only while a shop exists. Without one, the same name falls
  // through to the fixed elements and then to the UI manager's own lookup.
  if (g.shop) {
    const Shop& s = *g.shop;
    const std::map<std::string, BaseUIElement*> shopElements = {
        {"shopDescriptionText", s.descriptionText}, {"shopCostText", s.costText},
        {"shopPrompt", s.prompt},                   {"shopStatsText", s.statsText},
        {"shopGoldText", s.goldText},               {"shopHealthText", s.healthText},
        {"shopBuyButton", s.buyButton}};
    if (const auto found = shopElements.find(name); found != shopElements.end()) return found->second;
  }
  if (const auto found = elements.find(name); found != elements.end()) return found->second;
  const UIManager* ui = g.renderer ? g.renderer->GetUIManager() : nullptr;
  return ui ? ui->Find(name) : nullptr;
}

// The game's own lists come before the UI manager's pages. "shop" without a shop is not an error
// yet: it goes on to the manager, and null comes back if that finds nothing either.
const ElementList* NamedPage(Game& g, const std::string& name) {
  const std::map<std::string, const ElementList*> pages = {{"options", &g.optionsElements}};
  if (name == "shop" && g.shop) return &g.shop->elements;
  if (const auto found = pages.find(name); found != pages.end()) return found->second;
  const UIManager* ui = g.renderer ? g.renderer->GetUIManager() : nullptr;
  return ui ? ui->FindPage(name) : nullptr;
}

// "1" when every element of the page shows, "0" when none does, else "mixed".
std::string PageVisibility(const ElementList& page) {
  size_t shown = 0;
  for (const BaseUIElement* element : page) shown += element->IsVisible() ? 1 : 0;
  // The order of the tests decides the empty page: 0 shown of 0 equals the size, so it reports "1"
  // and not "0". With 2 of 5 elements showing neither test holds and the answer is "mixed".
  return shown == page.size() ? "1" : shown == 0 ? "0" : "mixed";
}

// A null instance gives "none", so an unknown sound name and a sound that has not been created
// read the same. Any state other than playing or paused is reported as stopped.
std::string SoundStateName(platform::SoundEffectInstance* instance) {
  if (!instance) return "none";
  switch (instance->GetState()) {
    case platform::SoundState::Playing: return "playing";
    case platform::SoundState::Paused: return "paused";
    default: return "stopped";
  }
}

platform::SoundEffectInstance* NamedSound(Game& g, const std::string& name) {
  // get() only lends the pointers, and the sounds stay owned by g.sounds. Building the map per
  // call means that an instance replaced since the last report is still found.
  const std::map<std::string, platform::SoundEffectInstance*> sounds = {
      {"menu", g.sounds.menuMusic.get()},   {"battle", g.sounds.battleMusic.get()},
      {"shop", g.sounds.shopMusic.get()},   {"boss", g.sounds.bossMusic.get()},
      {"rain", g.sounds.rainAmbience.get()}, {"click", g.sounds.clickInstance.get()},
      {"countdown", g.sounds.countdownBeep.get()}};
  const auto found = sounds.find(name);
  return found == sounds.end() ? nullptr : found->second;
}

// Reads the stored setting, not the control on the page; value: on the option's slider element
// reads the control. The two can differ between a move of the slider and the update that passes it
// on. An unknown option, or no UI manager yet, gives "?".
std::string OptionValue(Game& g, const std::string& name) {
  const SliderOption* row = FindSliderOption(name);
  return row && g.renderer && g.renderer->GetUIManager() ? Number(g.settings[row->id]) : "?";
}

// Element fields: visible:, text:, position:, alpha:, value: (sliders),
// checked: and enabled: (check boxes and buttons; a button's text: is its label).
std::string ElementField(BaseUIElement& element, const std::string& field) {
  // These three fields work for every element, so they are answered before the casts below find
  // out which kind it is.
  if (field == "visible") return Flag(element.IsVisible());
  if (field == "position") return std::to_string(element.position.x) + "," + std::to_string(element.position.y);
  if (field == "alpha") return Number(element.color.a);
  if (auto* text = dynamic_cast<BetterTextElement*>(&element); text && field == "text") return OneLine(text->GetText());
  if (auto* slider = dynamic_cast<BetterSliderElement*>(&element); slider && field == "value")
    return Number(slider->GetValue());
  // A field that the check box does not know leaves this block, fails the button cast as well and
  // ends at "?".
  if (auto* box = dynamic_cast<BetterCheckBoxElement*>(&element)) {
    if (field == "checked") return Flag(box->IsChecked());
    if (field == "enabled") return Flag(box->IsEnabled());
  }
  if (auto* button = dynamic_cast<BetterButtonElement*>(&element)) {
    if (field == "text") return OneLine(button->label->GetText());
    if (field == "enabled") return Flag(button->enabled);
  }
  // Reached both for a misspelt field and for one that this kind of element lacks, such as value:
  // on a text element.
  return "?";
}

// The living enemies: their number, then how many of each kind.
std::string EnemyCounts(WaveSpawner& spawner) {
  const std::vector<Enemy*>& enemies = spawner.GetEnemies();
  // An empty kind matches every living enemy, so one lambda serves for the total and for the
  // counts per kind.
  const auto alive = [&](std::optional<RobotKind> kind) {
    return std::count_if(enemies.begin(), enemies.end(),
                         [&](const Enemy* e) { return !e->IsDead() && (!kind || e->Kind() == *kind); });
  };
  std::string text = std::to_string(alive(std::nullopt));
  // Kinds with nobody alive are written too, with 0, so the report has the same words in the same
  // order whatever is in play. Three living robots of a first kind a and none of a second kind b
  // give "3 a:3 b:0".
  for (const EnemyKindRow& row : EnemyKinds())
    text += std::string(" ") + row.scriptName + ":" + std::to_string(alive(row.kind));
  return text;
}

// The first boss in the list: its phase number, health and maximum health.
std::string BossState(WaveSpawner& spawner) {
  for (const Enemy* enemy : spawner.GetEnemies())
    if (enemy->Row().boss) {
      // The cast is unchecked and relies on the row's boss flag being set only for Boss objects;
      // setting it for another class would make these reads undefined.
      const auto& boss = static_cast<const Boss&>(*enemy);
      return std::to_string(static_cast<uint32_t>(boss.attackPhase)) + " " + Number(boss.health) + " " +
             std::to_string(boss.maxHealth);
    }
  return "none";
}

// The table is built once, on the first call, and shared afterwards. That is sound because the
// lambdas capture nothing: they read the application handed to them, so each report shows the
// values of that moment.
const std::map<std::string, Field>& Fields() {
  static const std::map<std::string, Field> fields = {
      {"state", [](Application& a) { return std::to_string(static_cast<uint32_t>(a.game->state)); }},
      {"previousState", [](Application& a) { return std::to_string(static_cast<uint32_t>(a.game->previousState)); }},
      {"fps", [](Application& a) { return std::to_string(a.framesPerSecond); }},
      {"fpsReadout", [](Application& a) { return a.fpsReadout; }},
      {"showFps", [](Application& a) { return Flag(a.showFps); }},
      {"lastFrameMs", [](Application& a) { return std::to_string(a.lastFrameMs); }},
      {"client", [](Application& a) { return std::to_string(a.clientWidth) + "x" + std::to_string(a.clientHeight); }},
      {"windowRect",
       [](Application& a) {
         // Four edges, not a size: left, top, right, bottom.
         platform::WindowRect r;
         a.window->GetWindowRect(r);
         return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
                std::to_string(r.bottom);
       }},
      {"screen",
       [](Application&) {
         int w = 0, h = 0;
         platform::GetScreenSize(w, h);
         return std::to_string(w) + "x" + std::to_string(h);
       }},
      {"active", [](Application& a) { return Flag(a.window->IsActive()); }},
      {"shown", [](Application& a) { return Flag(a.window->IsShown()); }},
      {"idle", [](Application& a) { return Flag(a.idle); }},
      {"framesDrawn", [](Application& a) { return std::to_string(a.FramesDrawn()); }},
      {"fullscreen", [](Application& a) { return Flag(a.window->IsFullscreen()); }},
      {"picture",
       [](Application& a) {
         // Position, then size: a picture of 1280 by 600 that starts at (0, 60) is written
         // "0,60,1280x600".
         const platform::PixelRect p = a.window->GetPictureRect();
         return std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.width) + "x" +
                std::to_string(p.height);
       }},
      {"present",
       [](Application& a) {
         // The swap chain is asked only when graphics exist, so a game without graphics also
         // reports "copy".
         const bool straight = a.game->graphics && a.game->graphics->swapChain->DrawsStraightIntoWindow();
         return std::string(straight ? "swap" : "copy");
       }},
      {"cursor",
       [](Application& a) {
         const CursorPosition p = a.game->input->GetCursorPos();
         return std::to_string(p.x) + "," + std::to_string(p.y);
       }},
      {"mouseLook", [](Application& a) { return Flag(a.game->MouseTurnsCamera()); }},
      {"relativeMouse", [](Application&) { return Flag(platform::IsRelativeMouseMode()); }},
      {"padConnected", [](Application& a) { return Flag(a.game->padState.connected); }},
      {"padSticks",
       [](Application& a) {
         const platform::GamePad::ThumbSticks& s = a.game->padState.thumbSticks;
         return std::to_string(s.leftX) + "," + std::to_string(s.leftY) + "," + std::to_string(s.rightX) + "," +
                std::to_string(s.rightY);
       }},
      {"padTriggers",
       [](Application& a) {
         return std::to_string(a.game->padState.triggers.left) + "," + std::to_string(a.game->padState.triggers.right);
       }},
      {"mouseLeft", [](Application& a) { return std::to_string(static_cast<int>(a.game->mouseTracker.leftButton)); }},
      {"wheel", [](Application& a) { return std::to_string(a.game->mouse->GetState().scrollWheelValue); }},
      {"splashTimer",
       [](Application& a) { return a.game->screens.splash ? Number(a.game->screens.splash->Seconds()) : "?"; }},
      {"creditsTimer",
       [](Application& a) { return a.game->screens.credits ? Number(a.game->screens.credits->Seconds()) : "?"; }},
      {"quitRequested", [](Application& a) { return Flag(a.game->quitRequested); }},
      {"world", [](Application& a) { return Flag(a.game->WorldExists()); }},
      {"playerHealth",
       [](Application& a) {
         return a.game->world ? std::to_string(a.game->world->player->health) : std::string("none");
       }},
      {"playerPosition",
       [](Application& a) {
         // Both returns must have the same type for the lambda's return type to be deduced, which
         // is why "none" is made a std::string here.
         if (!a.game->world || !a.game->world->player->body) return std::string("none");
         return Triple(a.game->world->player->body->position);
       }},
      {"enemies", [](Application& a) { return a.game->world ? EnemyCounts(*a.game->world->spawner) : "none"; }},
      {"boss", [](Application& a) { return a.game->world ? BossState(*a.game->world->spawner) : "none"; }},
      {"round", [](Application& a) { return std::to_string(a.game->round); }},
      {"cameraYaw", [](Application& a) { return CameraField(*a.game, "cameraYaw"); }},
      {"cameraPitch", [](Application& a) { return CameraField(*a.game, "cameraPitch"); }},
      {"cameraPosition", [](Application& a) { return CameraField(*a.game, "cameraPosition"); }},
      {"cameraLift", [](Application& a) { return CameraField(*a.game, "cameraLift"); }},
      {"cameraDistance", [](Application& a) { return CameraField(*a.game, "cameraDistance"); }},
      {"playerOpacity", [](Application& a) { return CameraField(*a.game, "playerOpacity"); }},
      {"fadedEnemies", [](Application& a) { return FadedEnemies(*a.game); }},
      {"countdown", [](Application& a) { return Number(a.game->countdown); }},
      {"gameSeconds", [](Application& a) { return std::to_string(a.game->timer.Total()); }},
      {"renderScale",
       [](Application& a) {
         // The scale in use comes first, then who chose it, as in "0.750000 auto".
         const bool automatic = a.game->renderScaleChoice.automatic;
         return Number(a.game->renderer->renderScale) + (automatic ? " auto" : " fixed");
       }},
      {"renderFrameMs", [](Application& a) { return Number(static_cast<float>(a.game->autoRenderScale.AverageMs())); }},
      {"steps", [](Application& a) { return std::to_string(a.game->arenaSteps.LastSteps()); }},
      {"gameClock",
       [](Application&) { return std::to_string((game_clock::NowMs() - game_clock::kStartMs) / 1000.0); }},
      {"hitArrows",
       [](Application& a) {
         const Hud* hud = a.game->hud.get();
         if (!hud) return std::string("?");
         return Number(hud->upArrowTimer) + "," + Number(hud->sideArrowTimer) + "," + Number(hud->downArrowTimer);
       }},
      {"slowedSeconds", [](Application& a) { return std::to_string(a.game->arenaSteps.SlowedSeconds()); }},
      {"missingFiles",
       [](Application&) {
         // The count leads, so a script can test for "0" without reading the paths; two missing
         // files give "2" followed by both paths.
         std::string list = std::to_string(platform::MissingFiles().size());
         for (const std::string& path : platform::MissingFiles()) list += " " + path;
         return list;
       }},
      {"shaderCache",
       [](Application&) {
         // The counts are taken once into a local, so the four numbers come from the same call.
         const platform::ShaderCacheCounts counts = platform::ShaderCache::Counts();
         return "read:" + std::to_string(counts.hits) + " translated:" + std::to_string(counts.misses) +
                " written:" + std::to_string(counts.writes) + " failedWrites:" + std::to_string(counts.failedWrites);
       }},
  };
  return fields;
}

// Fields with an argument: key:<vk>, keyPressed:<vk>, padButton:<name>,
// page:<list>, sound:<instance>, option:<value>, and the element fields.
std::string ParameterField(Application& application, const std::string& name, const std::string& argument) {
  // The order of the tests matters: page, sound and option take names from their own lists and
  // must come before the general element lookup. An unknown page does not return at once but runs
  // on through the rest.
  Game& game = *application.game;
  if (name == "page")
    if (const ElementList* page = NamedPage(game, argument)) return PageVisibility(*page);
  if (name == "sound") return SoundStateName(NamedSound(game, argument));
  if (name == "option") return OptionValue(game, argument);
  // An argument that names an element is answered here whatever the field is, so the key and pad
  // fields below are reached only when no element has that name.
  if (BaseUIElement* element = NamedElement(game, argument)) return ElementField(*element, name);
  // The key code is decimal: "65" asks for key 65. Text that does not start with a number is read
  // as 0.
  if (name == "key") return Flag(application.game->input->IsKeyDown(static_cast<unsigned>(std::atoi(argument.c_str()))));
  // The code is cut to eight bits for the tracker, so it should lie in 0 to 255; 321 would ask
  // about key 65.
  if (name == "keyPressed")
    return Flag(application.game->keyboardTracker.IsKeyPressed(static_cast<uint8_t>(std::atoi(argument.c_str()))));
  // Reports the tracker's state as its enumerator's number, so reordering ButtonState changes what
  // scripts see.
  if (name == "padButton")
    if (const platform::ButtonState* state = PadTrackerButton(application.game->gamePadTracker, argument))
      return std::to_string(static_cast<int>(*state));
  return "?";
}

}  // namespace

// Answers one field by asking each source in turn, and the first that knows the name wins: the
// scene fields, the fields with an argument, the table above, then the round table. A name added
// to an earlier source therefore hides the same name in a later one. The game must exist before
// SceneField is called, because it uses it unchecked.
std::string ReportField(Application& application, const std::string& name) {
  if (!application.game) return "?";
  // This has to precede the split at the colon, since "volume:" is a scene field and
  // ParameterField does not know it.
  if (std::optional<std::string> scene = SceneField(application, name)) return *scene;
  // The split is at the first colon, so the argument may hold more of them: "text:a:b" asks for
  // field text of "a:b".
  if (const size_t colon = name.find(':'); colon != std::string::npos)
    return ParameterField(application, name.substr(0, colon), name.substr(colon + 1));
  if (const auto found = Fields().find(name); found != Fields().end()) return found->second(application);
  if (const auto found = RoundFields().find(name); found != RoundFields().end()) return found->second(application);
  return "?";
}
