// Runs a program of the build over a small file system of its own: a tmpfs
// of a given size mounted on a folder inside a private mount namespace
// (unshare), so nothing outside the run sees it and nothing outlives it.
// setUp is shell run inside first, with the folder in $fs: fill the disk,
// put a file there, remount it read-only. After the program, the messages
// end with the line "files left: <names>" (what the disk holds then), and
// the status is the program's. Where this machine cannot make
// one (no unshare, no right to mount), SmallFilesystemMissing says why and
// the test skips.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/tool_run.h"

struct SmallFilesystem {
  std::string folder;  // created when missing; the tmpfs is mounted on it
  std::string size = "64k";
  std::string setUp;  // shell commands, e.g. "head -c 1M /dev/zero > \"$fs/fill\""
};

// Root gets a mount namespace directly; anyone else through a user namespace.
inline const char* NamespaceFlag() { return geteuid() == 0 ? "-m" : "-rm"; }

inline ToolRun RunOnSmallFilesystem(const SmallFilesystem& small, const std::string& program,
                                    std::vector<std::string> arguments, const ToolSetting& setting = {}) {
  std::filesystem::create_directories(small.folder);
  const std::string script = "fs=$0; mount -t tmpfs -o size=" + small.size + " tmpfs \"$fs\" || exit 125\n{ :; " +
                             small.setUp + "\n} || exit 126\n\"$@\"; status=$?\necho \"files left: $(ls -A \"$fs\" | tr '\\n' ' ')\"\n"
                             "exit $status";
  arguments.insert(arguments.begin(), {NamespaceFlag(), "/bin/sh", "-c", script, small.folder, program});
  return RunTool("/usr/bin/unshare", arguments, setting);
}

// Empty when a small file system can be made here, else the reason.
inline std::string SmallFilesystemMissing(const std::string& folder) {
  if (access("/usr/bin/unshare", X_OK) != 0) return "there is no /usr/bin/unshare";
  const ToolRun probe = RunOnSmallFilesystem({folder, "16k", ""}, "/bin/true", {});
  return probe.status == 0 ? "" : "a tmpfs cannot be mounted in a private namespace here: " + probe.messages;
}

// The names after "files left: " in a run's messages.
inline std::string FilesLeft(const ToolRun& run) {
  const std::string marker = "files left: ";
  const std::size_t at = run.messages.rfind(marker);
  if (at == std::string::npos) return "(no listing)";
  const std::size_t end = run.messages.find('\n', at);
  return run.messages.substr(at + marker.size(), end - at - marker.size());
}
