// The playing frame at 1920 x 1080 on Mesa's software GL, through the real
// Application and Game with a stepped clock and a fixed seed: a fixed crowd
// of robots (10, then 60) in front of the player, the rain and smoke bursts
// on. For each llvmpipe thread count it prints the median CPU time (all
// threads) of each stage of the frame, the full frame, the floor frame
// (the scene target's clear, the brightness pass and the present) and the
// bound that lights every pixel once (the floor plus one textured, lit pass
// over the whole scene target), the full frame's ratio to each, the same in
// wall time, and the game logic per update at 60 and at
// 200 robots with the cost of one release and one explosion, and the
// process's memory after the 200. At 60 robots it also times the logic
// with a replay recording and without, and the bytes a recorded frame takes,
// and gives slow frames
// (100 to 500 ms) to the logic alone: the steps each runs, its cost, and
// how much game time it yields per second of clock time (1 down to 4 fps,
// where a frame's steps stop at 0.25 s). Last, the same crowds under Auto:
// the clock then moves by each frame's measured wall time, as a real
// frame's would, and it prints the frame rate, the scale Auto settles at
// and the game time those frames yielded per second of wall time.
//
// llvmpipe reads LP_NUM_THREADS once, so each thread count runs in a child
// process: `bench_app_frame [threads...]` (default 1 4; "default" leaves the
// variable unset). Full, floor and bound frames alternate in blocks within
// one process, so load from other programs falls on all alike; each figure
// carries the machine's load average when it was taken.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "app/application.h"
#include "arena_world/arena_world.h"
#include "effects/particle_emitter.h"
#include "enemies/bomb_enemy.h"
#include "enemies/wave_spawner.h"
#include "gfx/post_process.h"
#include "platform/clock.h"
#include "platform/reading_tap.h"
#include "platform/system.h"
#include "player/player.h"
#include "replay/recorder.h"
#include "world/arena.h"
#include "world/game_clock.h"

namespace {

constexpr uint32_t kSeed = 7;
constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kBlocks = 5, kFramesPerBlock = 3;
constexpr int kLogicUpdates = 240;
constexpr int kSmokeBursts = 3;

double CpuMs(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}
double ProcessMs() { return CpuMs(CLOCK_PROCESS_CPUTIME_ID); }
double ThreadMs() { return CpuMs(CLOCK_THREAD_CPUTIME_ID); }
double WallMs() { return CpuMs(CLOCK_MONOTONIC); }

// The one-minute load average, for the figures of a shared machine.
double LoadAverage() {
  double load = 0.0;
  std::ifstream("/proc/loadavg") >> load;
  return load;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Bench {
  platform::SteppedClock clock{1000, kSeed};
  Application application;
  Game* game = nullptr;
  gpu::DeviceContext* context = nullptr;

  WaveWorld World() {
    return WaveWorld{*game->world->player,       game->world->arena->trees,      game->world->explosiveBarrels,
                     game->world->freezeBarrels, *game->world->physics,          game->world->smokeEffects,
                     game->world->debris,        game->sounds.audioEngine.get(), game->world->projectiles};
  }

  // One game frame's logic; the player cannot die and the first wave never
  // starts, so the crowd stays as it was set up.
  void Update(double seconds = kFrameSeconds) {
    clock.Advance(seconds);
    game->world->player->health = 500;
    game->countdown = 1000.0f;
    game->Update();
  }

  void KeepSmokeBursts() {
    while (game->world->smokeEffects.size() < kSmokeBursts) {
      const float x = -6.0f + 6.0f * static_cast<float>(game->world->smokeEffects.size());
      game->world->smokeEffects.AddBurst(game->graphics->GetDevice(), "Assets/SmokeyBoi.dds", {x, 2.0f, -12.0f},
                                         {1.0f, 0.0f, 0.0f}, false, false, true);
    }
  }

  // What a drawn frame does to the effects besides drawing them: each burst
  // and spark steps once, so finished ones leave their lists as in play.
  void StepEffectsAsDrawn() {
    for (ParticleEmitter* smoke : game->world->smokeEffects) smoke->StepBurst(context);
    for (ParticleEmitter* hit : game->world->hitEffects) hit->StepStatus(context);
  }

  // A new game with `robots` robots standing in rows in front of the player
  // (the camera looks along -z; more than 60 stand closer, 20 to a row, to
  // stay inside the walls), then a second of play, drawn or not, to set
  // everything moving.
  void SetUpCrowd(int robots, bool drawn) {
    game->SetUpWorld();
    game->SetState(GameState::Playing);
    std::vector<Enemy*>& enemies = game->world->spawner->GetEnemies();
    while (static_cast<int>(enemies.size()) < robots) game->world->spawner->ReleaseRobot(World());
    const size_t perRow = robots > 60 ? 20 : 10;
    const float rowStep = robots > 60 ? 4.0f : 8.0f;
    for (size_t i = 0; i < enemies.size(); ++i) {
      const float row = static_cast<float>(i / perRow), column = static_cast<float>(i % perRow);
      enemies[i]->body->position = {(column - 0.5f * static_cast<float>(perRow - 1)) * 5.0f, 2.5f,
                                    -20.0f - rowStep * row};
      enemies[i]->body->SyncVolumes();
    }
    for (int frame = 0; frame < 60; ++frame) {
      KeepSmokeBursts();
      Update();
      if (drawn) game->Draw();
      else StepEffectsAsDrawn();
    }
  }

  void TearDownCrowd() {
    game->SetState(GameState::MainMenu);
    game->TearDownWorld();
  }

  // A frame that lights every pixel once and does nothing more: the scene
  // target's depth clear, the ground seen straight from above through an
  // orthographic camera that fits inside it, textured and lit by the opaque
  // static program, then the brightness pass and the present as the playing
  // frame ends them.
  void DrawBoundFrame() {
    Renderer& renderer = *game->renderer;
    Direct3DContext& d3d = *renderer.d3d;
    const Model& ground = *renderer.ground->model;
    context->RSSetViewports(d3d.viewport);
    renderer.sceneTarget.SetRenderTarget(context, d3d.depthStencilView.get());
    context->ClearDepthStencilView(*d3d.depthStencilView, gpu::ClearDepth, 1.0f, 0);
    d3d.EnableDepthTest();
    d3d.SetBlendAlpha();
    context->RSSetState(d3d.backCullRasterizer.get());
    ground.Bind(context);
    renderer.shaders->staticOpaqueProgram.Render(context, ground.GetIndexCount(), xm::Identity(), boundView,
                                                 boundProjection, ground.GetTexture(0), renderer.SceneLighting());
    ApplyPostProcessing(d3d, renderer.shaders->postProcessProgram, renderer.screenQuad, renderer.sceneTarget,
                        Application::kWidth, Application::kHeight, renderer.brightness);
    d3d.EndScene();
    ClearBackBufferForNextFrame(d3d);
  }

  // The bound frame's camera: above the ground's centre, looking down, its
  // view as wide as the ground's narrower side allows at the picture's shape.
  // Returns the share of the scene target that one such frame covers.
  double SetUpBoundCamera() {
    glm::vec3 low(1e9f), high(-1e9f);
    for (const ModelVertex& v : game->renderer->ground->model->Vertices()) {
      low = glm::min(low, glm::vec3(v.position[0], v.position[1], v.position[2]));
      high = glm::max(high, glm::vec3(v.position[0], v.position[1], v.position[2]));
    }
    const glm::vec3 centre = 0.5f * (low + high);
    const float aspect = static_cast<float>(Application::kWidth) / Application::kHeight;
    const float height = 0.9f * std::min(high.z - low.z, (high.x - low.x) / aspect);
    boundView = xm::LookAtLH({centre.x, high.y + 10.0f, centre.z}, {centre.x, low.y, centre.z}, {0, 0, 1});
    boundProjection = xm::OrthographicLH(height * aspect, height, 1.0f, high.y - low.y + 20.0f);
    // Coverage: the colour is cleared to a marker no lit texel gives.
    Renderer& renderer = *game->renderer;
    renderer.sceneTarget.ClearRenderTarget(context, nullptr, -1.0f, -1.0f, -1.0f, -1.0f);
    DrawBoundFrame();
    const std::vector<uint8_t> texels = game->graphics->GetDevice()->ReadTexels(*renderer.sceneTarget.GetTexture());
    size_t covered = 0;
    for (size_t i = 0; i + 16 <= texels.size(); i += 16) {
      float alpha = 0.0f;
      std::memcpy(&alpha, &texels[i + 12], sizeof alpha);
      covered += alpha != -1.0f;
    }
    return static_cast<double>(covered) / (static_cast<double>(texels.size()) / 16);
  }

  xm::mat4 boundView{1.0f}, boundProjection{1.0f};
};

struct FrameFigures {
  std::vector<double> fullCpu, fullWall, floorCpu, floorWall, boundCpu, boundWall;
  std::map<std::string, std::vector<double>> stageCpu;
  std::vector<std::string> stageOrder;
};

// One drawn frame, finished on the GPU; returns CPU and wall milliseconds.
template <class Draw>
std::pair<double, double> Timed(Bench& bench, Draw draw) {
  bench.context->Finish();
  const double cpu = ProcessMs(), wall = WallMs();
  draw();
  bench.context->Finish();
  return {ProcessMs() - cpu, WallMs() - wall};
}
std::pair<double, double> TimedDraw(Bench& bench) {
  return Timed(bench, [&] { bench.game->Draw(); });
}

void MeasureFrames(Bench& bench, FrameFigures& figures) {
  Renderer& renderer = *bench.game->renderer;
  FrameProbe floor{true, nullptr};
  FrameProbe stages;
  double stageStart = 0.0;
  std::map<std::string, double> thisFrame;
  stages.stageDone = [&](const char* stage) {
    bench.context->Finish();
    const double now = ProcessMs();
    thisFrame[stage] += now - stageStart;
    if (std::find(figures.stageOrder.begin(), figures.stageOrder.end(), stage) == figures.stageOrder.end())
      figures.stageOrder.push_back(stage);
    stageStart = now;
  };
  for (int block = 0; block < kBlocks; ++block) {
    for (int frame = 0; frame < kFramesPerBlock; ++frame) {
      bench.KeepSmokeBursts();
      bench.Update();
      renderer.frameProbe = nullptr;
      const auto [cpu, wall] = TimedDraw(bench);
      figures.fullCpu.push_back(cpu);
      figures.fullWall.push_back(wall);
    }
    for (int frame = 0; frame < kFramesPerBlock; ++frame) {
      bench.Update();
      renderer.frameProbe = &floor;
      const auto [cpu, wall] = TimedDraw(bench);
      figures.floorCpu.push_back(cpu);
      figures.floorWall.push_back(wall);
    }
    for (int frame = 0; frame < kFramesPerBlock; ++frame) {
      bench.Update();
      const auto [cpu, wall] = Timed(bench, [&] { bench.DrawBoundFrame(); });
      figures.boundCpu.push_back(cpu);
      figures.boundWall.push_back(wall);
    }
    bench.KeepSmokeBursts();
    bench.Update();
    renderer.frameProbe = &stages;
    thisFrame.clear();
    bench.context->Finish();
    stageStart = ProcessMs();
    bench.game->Draw();
    for (const auto& [stage, ms] : thisFrame) figures.stageCpu[stage].push_back(ms);
  }
  renderer.frameProbe = nullptr;
}

void PrintFrames(int robots, const FrameFigures& f) {
  const double fullCpu = Median(f.fullCpu), floorCpu = Median(f.floorCpu), boundCpu = Median(f.boundCpu);
  const double fullWall = Median(f.fullWall), floorWall = Median(f.floorWall), boundWall = Median(f.boundWall);
  std::printf("  %d robots (load %.1f): full %.1f ms CPU / %.1f ms wall (%.1f fps), floor %.1f ms CPU / %.1f ms wall,"
              " bound %.1f ms CPU / %.1f ms wall\n",
              robots, LoadAverage(), fullCpu, fullWall, 1000.0 / fullWall, floorCpu, floorWall, boundCpu, boundWall);
  std::printf("    full / floor: %.2f CPU, %.2f wall; full / bound: %.2f CPU, %.2f wall\n", fullCpu / floorCpu,
              fullWall / floorWall, fullCpu / boundCpu, fullWall / boundWall);
  std::printf("    stages (median CPU ms, GPU finished after each):");
  for (const std::string& stage : f.stageOrder) std::printf("\n      %-40s %7.2f", stage.c_str(), Median(f.stageCpu.at(stage)));
  std::printf("\n");
}

// Game logic alone at `robots` robots: the main thread's CPU time per
// update, and one release and one explosion timed by themselves. The
// effects step between updates as the drawing would, untimed.
void MeasureLogic(Bench& bench, int robots) {
  std::vector<double> updates, releases, explosions;
  for (int i = 0; i < kLogicUpdates; ++i) {
    double start = ThreadMs();
    bench.Update();
    updates.push_back(ThreadMs() - start);
    bench.StepEffectsAsDrawn();
    std::vector<Enemy*>& enemies = bench.game->world->spawner->GetEnemies();
    if (i % 20 == 10) {
      for (Enemy* enemy : enemies) {
        auto* bomb = dynamic_cast<BombEnemy*>(enemy);
        if (!bomb || bomb->IsDead()) continue;
        start = ThreadMs();
        bomb->Explode(*bench.game->world->player, enemies, bench.game->graphics->GetDevice(),
                      bench.game->world->smokeEffects, bench.game->world->debris);
        explosions.push_back(ThreadMs() - start);
        break;
      }
    }
    while (static_cast<int>(enemies.size()) < robots) {
      start = ThreadMs();
      bench.game->world->spawner->ReleaseRobot(bench.World());
      releases.push_back(ThreadMs() - start);
    }
  }
  std::printf("  game logic per update, %d robots (main thread CPU): median %.3f ms, max %.3f ms\n", robots,
              Median(updates), *std::max_element(updates.begin(), updates.end()));
  if (!releases.empty())
    std::printf("    one release: median %.3f ms, max %.3f ms (%zu)\n", Median(releases),
                *std::max_element(releases.begin(), releases.end()), releases.size());
  if (!explosions.empty())
    std::printf("    one explosion: median %.3f ms, max %.3f ms (%zu)\n", Median(explosions),
                *std::max_element(explosions.begin(), explosions.end()), explosions.size());
}

// The recording's cost at `robots` robots: updates alternate in blocks with
// and without a recorder installed (load falls on both alike); the frame's
// end (its readings encoded and handed to the writer) is timed apart, and
// the bytes a frame takes give the replay's size a minute.
void MeasureRecording(Bench& bench, int robots) {
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("bench-recording-" + std::to_string(getpid()) + ".gwreplay")).string();
  std::vector<double> plain, recorded, frameEnds;
  uint64_t frames = 0, bytes = 0;
  for (int block = 0; block < 8; ++block) {
    std::string error;
    std::unique_ptr<replay::Recorder> recorder =
        block % 2 ? replay::Recorder::Start(path, replay::ReplayHeader{}, error) : nullptr;
    for (int i = 0; i < kLogicUpdates / 8; ++i) {
      const double start = ThreadMs();
      bench.Update();
      const double updated = ThreadMs();
      platform::EndReadingFrame();
      const double ended = ThreadMs();
      (recorder ? recorded : plain).push_back(ended - start);
      if (recorder) frameEnds.push_back(ended - updated);
      bench.StepEffectsAsDrawn();
    }
    if (recorder) {
      frames += recorder->Frames();
      bytes += recorder->Writer().BytesWritten() - replay::EncodeFileStart({}).size();
    }
  }
  std::filesystem::remove(path);
  const double perFrame = frames ? static_cast<double>(bytes) / static_cast<double>(frames) : 0.0;
  std::printf("  recording, %d robots: update median %.3f ms recorded, %.3f ms not (%+.1f %% of a 16.7 ms frame); "
              "frame end median %.1f us; %.1f bytes a frame, %.0f KB a minute at 60 fps\n",
              robots, Median(recorded), Median(plain), (Median(recorded) - Median(plain)) / 16.667 * 100.0,
              Median(frameEnds) * 1000.0, perFrame, perFrame * 3600.0 / 1024.0);
}

// Slow frames at the crowd now standing: each frame length's steps, its
// logic cost (main thread CPU) and the game time it yields per second.
void MeasureSlowFrames(Bench& bench, int robots) {
  constexpr int kFrames = 12;
  for (double frameSeconds : {0.1, 0.2, 0.25, 0.3, 0.5}) {
    std::vector<double> costs;
    const double gameStart = game_clock::NowMs();
    for (int frame = 0; frame < kFrames; ++frame) {
      const double start = ThreadMs();
      bench.Update(frameSeconds);
      costs.push_back(ThreadMs() - start);
      bench.StepEffectsAsDrawn();
    }
    const double pace = (game_clock::NowMs() - gameStart) / (kFrames * frameSeconds * 1000.0);
    std::printf("  %3.0f ms frames, %d robots: %d steps, logic median %.3f ms, max %.3f ms; game time %.3f s a second\n",
                frameSeconds * 1000.0, robots, bench.game->arenaSteps.LastSteps(), Median(costs),
                *std::max_element(costs.begin(), costs.end()), pace);
  }
}

// Auto at `robots` robots: frames whose clock step is the last frame's
// wall time (update and draw, GPU finished), until the scale has stayed put
// for kSteadyFrames (Auto needs 8 frames a step: 13 steps from 1 to 0.35),
// then the median of the next ones.
void MeasureAuto(Bench& bench, int robots) {
  constexpr int kSteadyFrames = 40, kMaxSettleFrames = 400, kMeasuredFrames = 21;
  bench.game->ChooseRenderScale({true, kMaxRenderScale});
  const auto frameWallMs = [&bench](double clockMs) {
    bench.KeepSmokeBursts();
    const double start = WallMs();
    bench.Update(clockMs / 1000.0);
    bench.game->Draw();
    bench.context->Finish();
    return WallMs() - start;
  };
  double lastWall = kFrameSeconds * 1000.0;
  int settleFrames = 0;
  for (int steady = 0; steady < kSteadyFrames && settleFrames < kMaxSettleFrames; ++settleFrames) {
    const float scale = bench.game->renderer->renderScale;
    lastWall = frameWallMs(lastWall);
    steady = bench.game->renderer->renderScale == scale ? steady + 1 : 0;
  }
  const double gameStart = game_clock::NowMs();
  std::vector<double> walls;
  for (int frame = 0; frame < kMeasuredFrames; ++frame) walls.push_back(lastWall = frameWallMs(lastWall));
  const double wall = Median(walls), wallSum = std::accumulate(walls.begin(), walls.end(), 0.0);
  std::printf("  auto, %d robots (load %.1f): %.1f fps (median %.1f ms wall), scale %.2f after %d frames,"
              " game time %.3f s a second\n",
              robots, LoadAverage(), 1000.0 / wall, wall, bench.game->renderer->renderScale, settleFrames,
              (game_clock::NowMs() - gameStart) / wallSum);
  bench.game->ChooseRenderScale({false, kMaxRenderScale});
}

// The resident memory now and at its peak, in MB, from /proc/self/status.
void PrintMemory(const char* when) {
  std::ifstream status("/proc/self/status");
  std::string line;
  double rss = 0.0, peak = 0.0;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) rss = std::atof(line.c_str() + 6) / 1024.0;
    if (line.rfind("VmHWM:", 0) == 0) peak = std::atof(line.c_str() + 6) / 1024.0;
  }
  std::printf("  memory %s: RSS %.0f MB, peak %.0f MB\n", when, rss, peak);
}

int Measure() {
  const char* threads = std::getenv("LP_NUM_THREADS");
  std::printf("Playing frame, %d x %d, LP_NUM_THREADS=%s, seed %u\n", Application::kWidth, Application::kHeight,
              threads ? threads : "(llvmpipe's default)", kSeed);
  Bench bench;
  platform::InstallClock(&bench.clock);
  platform::SetUnattended(true);
  std::srand(kSeed);
  if (!bench.application.Initialize()) {
    std::fprintf(stderr, "bench_app_frame: the game did not start\n");
    return 1;
  }
  bench.game = bench.application.game.get();
  bench.context = bench.game->graphics->GetDeviceContext();
  bench.game->ChooseRenderScale({false, kMaxRenderScale});  // the full picture: what the scale saves is measured apart
  std::printf("  the bound frame's lit pass covers %.1f %% of the scene target\n", 100.0 * bench.SetUpBoundCamera());
  for (int robots : {10, 60}) {
    bench.SetUpCrowd(robots, true);
    FrameFigures figures;
    MeasureFrames(bench, figures);
    PrintFrames(robots, figures);
    if (robots == 60) {
      MeasureLogic(bench, robots);
      MeasureRecording(bench, robots);
      MeasureSlowFrames(bench, robots);
    }
    bench.TearDownCrowd();
  }
  for (int robots : {10, 60}) {
    bench.SetUpCrowd(robots, true);
    MeasureAuto(bench, robots);
    bench.TearDownCrowd();
  }
  bench.SetUpCrowd(200, false);
  MeasureLogic(bench, 200);
  PrintMemory("with 200 robots");
  bench.TearDownCrowd();
  bench.application.Shutdown();
  platform::UseSystemClock();
  std::fflush(stdout);
  return 0;
}

// Runs this program once per thread count with the variable set.
int RunEachThreadCount(const std::vector<std::string>& counts) {
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  int status = 0;
  for (const std::string& count : counts) {
    if (count == "default") unsetenv("LP_NUM_THREADS");
    else setenv("LP_NUM_THREADS", count.c_str(), 1);
    const int result = std::system(("'" + self + "' --measure").c_str());
    if (result != 0) status = 1;
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  // The game reads its files from the game directory beside this one.
  const std::filesystem::path gameDir =
      std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "game";
  std::filesystem::current_path(gameDir);
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  unsetenv("DISPLAY");
  setenv("ALSOFT_DRIVERS", "null", 1);
  if (argc == 2 && std::string(argv[1]) == "--measure") return Measure();
  std::vector<std::string> counts(argv + 1, argv + argc);
  if (counts.empty()) counts = {"1", "4"};
  return RunEachThreadCount(counts);
}
