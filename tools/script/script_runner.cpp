/*
 * Plays a parsed script against the real game. Run installs the stepped clock, the seeds and the
 * present listener, starts the Application and registers itself as its loop observer. From then on
 * BeforeIteration advances the clock and executes the commands due, and AfterIteration writes the
 * dumps asked for in that frame. A screenshot command only stores a path in pendingScreenshot,
 * which the present listener uses and clears. Report text gathers in one string that Run hands out
 * at the end.
 */
#include "script_runner.h"

#include <cstdio>
#include <cstdlib>
#include <map>

#include "arena_world/arena_world.h"
#include "enemies/wave_spawner.h"
#include "scene_commands.h"
#include "platform/missing_files.h"
#include "platform/random.h"
#include "platform/scripted_input.h"
#include "platform/system.h"
#include "platform/image_png.h"
#include "player/player.h"
#include "xwd.h"

namespace {

// The game's draws and the picture's start over from `seed`.
void SeedRandom(uint32_t seed) {
  std::srand(seed);
  platform::SeedPictureRand(seed);
}

// Frames a session may still run after its last command before it is stopped. With a last command
// at frame 120, iteration 720 still plays normally and iteration 721 sets done; a script without
// commands counts from frame 0.
constexpr uint64_t kFramesPastLastCommand = 600;

// The script parser does not check button names, so a word other than right or middle counts as
// the left button, 0.
int MouseButtonNumber(const std::string& name) { return name == "right" ? 1 : name == "middle" ? 2 : 0; }

// The parser accepts one to three arguments for pad whatever the first word is, so the counts are
// checked here before w[2] and w[3] are read. "pad axis leftx" passes the parser and ends at the
// message.
void PadCommand(const std::vector<std::string>& w) {
  if (w[1] == "connect") platform::scripted::AttachPad();
  else if (w[1] == "disconnect") platform::scripted::DetachPad();
  else if ((w[1] == "down" || w[1] == "up") && w.size() == 3) platform::scripted::PadButton(w[2], w[1] == "down");
  else if (w[1] == "axis" && w.size() == 4) platform::scripted::PadAxis(w[2], std::strtof(w[3].c_str(), nullptr));
  else std::fprintf(stderr, "script: unknown pad command '%s'\n", w[1].c_str());
}

void MouseCommand(const std::vector<std::string>& w) {
  // The parser has already held these numbers to -100000..100000, so atoi cannot overflow, but it
  // lets two or three arguments through for every mouse command. The size tests keep "mouse move
  // 5" from reading past the words.
  if (w[1] == "move" && w.size() == 4) platform::scripted::MouseMoveTo(std::atoi(w[2].c_str()), std::atoi(w[3].c_str()));
  else if (w[1] == "warp" && w.size() == 4)
    platform::scripted::WarpPointer(std::atoi(w[2].c_str()), std::atoi(w[3].c_str()));
  else if (w[1] == "motion" && w.size() == 4)
    platform::scripted::MouseMotion(std::atoi(w[2].c_str()), std::atoi(w[3].c_str()));
  else if ((w[1] == "down" || w[1] == "up") && w.size() == 3)
    platform::scripted::MouseButton(MouseButtonNumber(w[2]), w[1] == "down");
  else if (w[1] == "wheel" && w.size() == 3) platform::scripted::MouseWheel(std::atoi(w[2].c_str()));
  else std::fprintf(stderr, "script: unknown mouse command '%s'\n", w[1].c_str());
}

// minimize and restore are the desktop's messages; hide and show go through
// the video system, so the display server itself unmaps the window.
void WindowCommand(const std::string& how) {
  if (how == "minimize" || how == "restore") platform::scripted::Minimize(how == "minimize");
  else if (how == "hide" || how == "show") platform::scripted::Hide(how == "hide");
  else std::fprintf(stderr, "script: unknown window command '%s'\n", how.c_str());
}

// Where a test needs the player: standing on the ground, at rest.
void PlacePlayer(Game& game, float x, float z) {
  if (!game.world || !game.world->player->body) {
    std::fprintf(stderr, "script: place-player needs a running game\n");
    return;
  }
  RigidbodyVolume& body = *game.world->player->body;
  body.position = {x, 1.0f, z};
  // Without this the player would carry its old speed into the new place.
  body.velocity = glm::vec3(0.0f);
  body.SyncVolumes();
}

// One enemy of a named kind placed as the spawner would, in a running game.
void SpawnCommand(Game& game, const std::vector<std::string>& w) {
  // The parser checks only the two coordinates, not the kind, so an unknown name is first noticed
  // here.
  const std::optional<RobotKind> kind = RobotKindNamed(w[1]);
  if (!kind) {
    std::fprintf(stderr, "script: unknown enemy kind '%s'\n", w[1].c_str());
    return;
  }
  if (!game.world) {
    std::fprintf(stderr, "script: spawn needs a running game\n");
    return;
  }
  game.world->spawner->Spawn(*kind, std::strtof(w[2].c_str(), nullptr), std::strtof(w[3].c_str(), nullptr),
                             *game.world->physics, game.sounds.audioEngine.get());
}

}  // namespace

// The clock takes its start from the member script, not from the moved-from parameter. That works
// because script is declared before clock in the class and so is initialised first; keep that
// order.
ScriptRunner::ScriptRunner(Script playedScript, LaunchOptions launchOptions)
    : script(std::move(playedScript)), options(launchOptions), clock(1000, static_cast<int64_t>(script.seed)) {}

// A runner plays one session: nextCommand and report are not reset here. When start-up fails, the
// loop and the final dump are skipped, but the shutdown and the return to the system clock still
// happen.
bool ScriptRunner::Run(std::string& output) {
  platform::InstallClock(&clock);
  platform::SetUnattended(true);
  platform::ForgetMissingFiles();  // each session reports only its own
  // Nobody listens to a scripted session: mix into OpenAL's null output
  // unless the caller chose a device.
  setenv("ALSOFT_DRIVERS", "null", 0);
  SeedRandom(script.seed);
  options.seed = script.seed;
  Application application;
  application.SetLoopObserver(this);
  // A settings file given in the launch options wins over the one the script names.
  if (options.settingsFile.empty()) options.settingsFile = script.settingsFile;
  // A session's pictures are those of a fixed scale unless it asks for
  // another (the option, its kept settings or the render-scale command):
  // Auto would follow the stepped frame time.
  if (!options.defaultRenderScale) options.defaultRenderScale = RenderScaleChoice{false, kMaxRenderScale};
  const bool started = application.Initialize(options);
  // Copied now because application is local to this function, while ReplayRefused is asked after
  // it has returned.
  replayRefused = application.replayRefused;
  if (started) {
    if (Direct3DContext* context = application.game->graphics; context && context->swapChain) {
      context->swapChain->SetPresentListener([this](gpu::SwapChain& swapChain) {
        if (pendingScreenshot.empty()) return;
        const gpu::Texture2DDesc& desc = swapChain.GetBuffer(0)->GetDesc();
        std::string error;
        if (!WritePngFile(pendingScreenshot, desc.width, desc.height, swapChain.ReadBackBuffer(), &error)) {
          std::fprintf(stderr, "script: %s\n", error.c_str());
          filesWritten = false;
        }
        // Cleared after a failed write too, or every later present would try the same file again.
        pendingScreenshot.clear();
      });
    }
    application.Run();
    // Has to come before Shutdown, as the fields are read from the application while its game is
    // still up.
    Dump(application, "final");
  }
  application.Shutdown();
  platform::scripted::DetachPad();
  platform::UseSystemClock();
  output = report;
  return started;
}

void ScriptRunner::BeforeIteration(Application& application, uint64_t iteration) {
  // Iteration 0 runs at the clock's start, so iteration n sees n frame times: at 0.016667 s,
  // iteration 3 is 0.050001 s in.
  if (iteration > 0) clock.Advance(script.frameSeconds);
  // The equality test relies on the commands being sorted by frame and on iterations rising by
  // one; a skipped iteration would leave nextCommand stuck on its command. Commands of one frame
  // run in script order, since the parser's sort is stable.
  while (nextCommand < script.commands.size() && script.commands[nextCommand].frame == iteration)
    Execute(application, script.commands[nextCommand++]);
  // A replay ends the session where its frames end.
  const uint64_t lastFrame = script.commands.empty() ? 0 : script.commands.back().frame;
  if (!application.replay.Playing() && iteration > lastFrame + kFramesPastLastCommand) application.done = true;
}

void ScriptRunner::AfterIteration(Application& application, uint64_t iteration) {
  // Searches the whole list because nextCommand has already moved past this frame's commands.
  // Execute has no branch for dump and lets it fall through, so the values are those after the
  // frame.
  for (const ScriptCommand& command : script.commands)
    if (command.frame == iteration && command.words[0] == "dump") Dump(application, "frame " + std::to_string(iteration));
}

void ScriptRunner::Execute(Application& application, const ScriptCommand& command) {
  const std::vector<std::string>& w = command.words;
  // Scene commands get the first look; true also means one that was refused, so nothing below
  // tries it again.
  if (RunSceneCommand(application, w)) return;
  // The conversions lean on the parser's ranges: a key code fits a byte and a seed fits 32 bits.
  // In the capture-screen branch the conversion stands left of &&, so it still runs after an
  // earlier file has failed.
  if (w[0] == "key") platform::scripted::Key(static_cast<uint8_t>(std::atoi(w[2].c_str())), w[1] == "down");
  else if (w[0] == "mouse") MouseCommand(w);
  else if (w[0] == "pad") PadCommand(w);
  else if (w[0] == "focus") platform::scripted::Focus(w[1] == "gained");
  else if (w[0] == "window") WindowCommand(w[1]);
  else if (w[0] == "close") platform::scripted::CloseWindow();
  else if (w[0] == "quit") application.window->PostQuitMessage();
  else if (w[0] == "seed") SeedRandom(static_cast<uint32_t>(std::stoul(w[1])));
  else if (w[0] == "screenshot") pendingScreenshot = w[1];
  else if (w[0] == "capture-screen") filesWritten = ConvertXwdToPng(w[1], w[2]) && filesWritten;
  else if (w[0] == "resize") platform::scripted::ResizeWindow(std::atoi(w[1].c_str()), std::atoi(w[2].c_str()));
  else if (w[0] == "force-state") application.game->state = static_cast<GameState>(std::atoi(w[1].c_str()));
  else if (w[0] == "place-player") PlacePlayer(*application.game, std::strtof(w[1].c_str(), nullptr),
                                               std::strtof(w[2].c_str(), nullptr));
  else if (w[0] == "spawn") SpawnCommand(*application.game, w);
  else if (w[0] == "set") SetGameValue(*application.game, w[1], std::atoi(w[2].c_str()));
  else if (w[0] == "remove-enemies") RemoveEnemies(*application.game);
}

// Fields appear in the order the script listed them, repeats included, under a heading such as
// [frame 12].
void ScriptRunner::Dump(Application& application, const std::string& heading) {
  report += "[" + heading + "]\n";
  for (const std::string& field : script.reportFields) report += field + "=" + ReportField(application, field) + "\n";
}
