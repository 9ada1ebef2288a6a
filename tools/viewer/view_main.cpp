// gearwrack-view: renders one mesh file to a PNG picture, headless.
#include <cstdio>
#include <cstdlib>

#include "viewer_game_directory.h"
#include "viewer_renderer.h"

namespace {

enum ExitCode { kWritten = 0, kBadCommandLine = 1, kBadContent = 2, kDrawFailed = 3 };

int Report(int code, const std::string& message) {
  std::fprintf(stderr, "gearwrack-view: %s\n", message.c_str());
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  ViewerOptions options;
  std::string error;
  if (!ParseViewerOptions(argc, argv, options, error)) {
    std::fprintf(stderr, "%s", kViewerUsage);
    return Report(kBadCommandLine, error);
  }
  if (options.showHelp) {
    std::fputs(kViewerUsage, stdout);
    return kWritten;
  }
  // Comes before anything is loaded, because it changes the working directory and the user's
  // relative paths must be pinned down first.
  if (!EnterGameDirectory(options.gameDirectory, {&options.meshPath, &options.clipPath, &options.outputPath}, error))
    return Report(kBadCommandLine, error);

  ViewerScene scene;
  // The skinned flag has to agree with the program drawn later: the static program takes no
  // palette, so its bounds come from the raw positions.
  if (!LoadViewerScene(options.meshPath, options.clipPath, options.clipTime,
                       options.program != ViewerProgram::Static, scene, error))
    return Report(kBadContent, error);
  for (const std::string& rejected : scene.mesh.rejectedTextures)
    std::fprintf(stderr, "gearwrack-view: warning: %s: %s\n", options.meshPath.c_str(), rejected.c_str());

  // Has to be set before Initialize creates the window; the 1 overrides a value already in the
  // environment.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);  // never a window on screen
  ViewerRenderer renderer;
  ViewerImage image;
  // --time serves twice: as the clip's pose time and as the hologram's running time.
  const ViewerShot shot{options.program, options.yaw, options.pitch, static_cast<float>(options.clipTime)};
  if (!renderer.Initialize(options.width, options.height, error) || !renderer.Render(scene, shot, image, error) ||
      !WritePng(image, options.outputPath, error))
    return Report(kDrawFailed, error);
  return kWritten;
}
