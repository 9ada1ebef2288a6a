// The viewer's command line: which mesh to draw, how to pose and shade it,
// and where the picture goes.
#pragma once

#include <string>

enum class ViewerProgram { Static, Cel, Hologram };

struct ViewerOptions {
  std::string meshPath;
  std::string outputPath;
  std::string clipPath;  // empty: the bind pose
  double clipTime = 0.0;  // seconds into the clip
  ViewerProgram program = ViewerProgram::Static;
  bool programGiven = false;  // otherwise cel with a clip, static without
  int width = 512, height = 512;
  float yaw = 0.5f;    // radians the camera turns about the mesh, from its -Z side
  float pitch = 0.3f;  // radians the camera looks down
  std::string gameDirectory;  // empty: beside the tool, else the current directory
  bool showHelp = false;
};

// The --help text.
extern const char* const kViewerUsage;

// False with a one-line reason for an unknown option, a bad value or a
// missing file argument.
bool ParseViewerOptions(int argc, const char* const* argv, ViewerOptions& options, std::string& error);
