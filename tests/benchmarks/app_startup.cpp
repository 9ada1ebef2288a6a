// Start-up of the real game, from the process's start to its first menu
// frame, and the cost of the first playing frames after it.
//
// Runs the game as child processes of itself so each run sees a known cache:
// a "cold" run gets an empty folder as MESA_SHADER_CACHE_DIR (the driver's
// machine code and the game's shader translations both live under it), a
// "warm" run the folder an earlier run filled, and a "warm, untranslated" run
// the driver's warm cache with no place for translations (a file stands where
// their folder would be), as every start was before they were kept. Each child times, on the
// monotonic clock the parent read just before starting it:
//   - the first menu frame: Application::Initialize and one Frame, finished
//     on the GPU (the splash page);
//   - then the main menu's Start (the world set up, the state Playing) and
//     its first playing frames, each finished on the GPU, against the median
//     of the frames after them.
// LP_NUM_THREADS is fixed (4 unless set) so the figures repeat; the picture
// is the game's own 1920 x 1080. Prints every run and the medians.
//
//   build/benchmarks/bench_app_startup [runs]     (default 5 of each)
#include <epoxy/gl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/application.h"
#include "platform/system.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPlayingFrames = 12;  // the first two, then the rest as normal frames

double MonotonicMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

struct RunFigures {
  double menuFrame = 0, firstPlaying = 0, secondPlaying = 0, normalFrame = 0;
};

double TimedFrame(Application& application) {
  const double start = MonotonicMs();
  application.Frame();
  glFinish();
  return MonotonicMs() - start;
}

// The child: one start of the game. Prints "figures <menu> <first> <second>
// <normal>" on stdout, in milliseconds.
int Child(double parentStartMs) {
  platform::SetUnattended(true);
  Application application;
  if (!application.Initialize()) {
    application.Shutdown();
    return 1;
  }
  application.Frame();
  glFinish();
  RunFigures figures;
  figures.menuFrame = MonotonicMs() - parentStartMs;

  Game& game = *application.game;
  game.SetUpWorld();
  game.SetState(GameState::Playing);
  std::vector<double> frames;
  for (int i = 0; i < kPlayingFrames; ++i) frames.push_back(TimedFrame(application));
  figures.firstPlaying = frames[0];
  figures.secondPlaying = frames[1];
  figures.normalFrame = Median({frames.begin() + 2, frames.end()});
  application.Shutdown();
  std::printf("figures %.1f %.1f %.1f %.1f\n", figures.menuFrame, figures.firstPlaying, figures.secondPlaying,
              figures.normalFrame);
  std::fflush(stdout);
  return 0;
}

// Starts one child with the cache folder and reads its figures back.
bool RunChild(const std::string& cacheFolder, RunFigures& figures) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return false;
  const double start = MonotonicMs();
  const pid_t pid = fork();
  if (pid == 0) {
    close(pipeEnds[0]);
    dup2(pipeEnds[1], STDOUT_FILENO);
    setenv("MESA_SHADER_CACHE_DIR", cacheFolder.c_str(), 1);
    const std::string startText = std::to_string(start);
    execl("/proc/self/exe", "bench_app_startup", "--child", startText.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipeEnds[1]);
  std::string output;
  char buffer[256];
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) output.append(buffer, static_cast<size_t>(n));
  close(pipeEnds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  const size_t at = output.find("figures ");
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 && at != std::string::npos &&
         std::sscanf(output.c_str() + at, "figures %lf %lf %lf %lf", &figures.menuFrame, &figures.firstPlaying,
                     &figures.secondPlaying, &figures.normalFrame) == 4;
}

void PrintRow(const char* label, const RunFigures& f) {
  std::printf("  %-14s %12.0f %14.0f %14.0f %13.0f\n", label, f.menuFrame, f.firstPlaying, f.secondPlaying,
              f.normalFrame);
}

RunFigures Medians(const std::vector<RunFigures>& runs) {
  std::vector<double> columns[4];
  for (const RunFigures& run : runs) {
    columns[0].push_back(run.menuFrame);
    columns[1].push_back(run.firstPlaying);
    columns[2].push_back(run.secondPlaying);
    columns[3].push_back(run.normalFrame);
  }
  return {Median(columns[0]), Median(columns[1]), Median(columns[2]), Median(columns[3])};
}

enum class Series { Cold, Warm, WarmUntranslated };

// Runs `count` children; cold ones each get a new empty folder under base.
bool RunSeries(const char* label, Series series, int count, const fs::path& base, std::vector<RunFigures>& runs) {
  for (int i = 0; i < count; ++i) {
    const fs::path folder = series == Series::Cold               ? base / ("cold-" + std::to_string(i))
                            : series == Series::WarmUntranslated ? base / "warm-untranslated"
                                                                 : base / "warm";
    fs::create_directories(folder);
    if (series == Series::WarmUntranslated && !fs::exists(folder / "gearwrack")) {
      fs::copy(base / "warm" / "mesa_shader_cache", folder / "mesa_shader_cache", fs::copy_options::recursive);
      std::FILE* blocker = std::fopen((folder / "gearwrack").c_str(), "w");
      if (blocker) std::fclose(blocker);
    }
    RunFigures figures;
    if (!RunChild(folder.string(), figures)) return false;
    runs.push_back(figures);
    PrintRow((std::string(label) + " " + std::to_string(i + 1)).c_str(), figures);
    std::fflush(stdout);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--child") == 0) return Child(std::atof(argv[2]));
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  setenv("LP_NUM_THREADS", "4", 0);
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("ALSOFT_DRIVERS", "null", 0);  // the audio engine starts as with a sound card, silently
  unsetenv("DISPLAY");
  // The game directory sits beside the benchmarks in the build tree.
  std::error_code error;
  fs::current_path(fs::canonical("/proc/self/exe").parent_path().parent_path() / "game", error);
  if (error) {
    std::fprintf(stderr, "bench_app_startup: no build/game folder beside the benchmarks\n");
    return 1;
  }
  const fs::path base = fs::temp_directory_path() / ("gearwrack-startup-" + std::to_string(getpid()));
  std::printf("LP_NUM_THREADS=%s, 1920x1080, %d runs each; ms\n", std::getenv("LP_NUM_THREADS"), runs);
  std::printf("  %-14s %12s %14s %14s %13s\n", "run", "first menu", "1st playing", "2nd playing", "normal frame");
  std::vector<RunFigures> cold, warm, priming, untranslated;
  const bool ok = RunSeries("cold", Series::Cold, runs, base, cold) &&
                  RunSeries("priming", Series::Warm, 1, base, priming) &&
                  RunSeries("warm", Series::Warm, runs, base, warm) &&
                  RunSeries("untranslated", Series::WarmUntranslated, runs, base, untranslated);
  fs::remove_all(base, error);
  if (!ok) {
    std::fprintf(stderr, "bench_app_startup: a run of the game failed\n");
    return 1;
  }
  std::printf("medians:\n");
  PrintRow("cold", Medians(cold));
  PrintRow("warm", Medians(warm));
  PrintRow("untranslated", Medians(untranslated));
  std::printf("goals: first menu frame warm <= 1000, cold <= 3000; 1st playing about a normal frame\n");
  return 0;
}
