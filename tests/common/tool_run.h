// Runs a program of the build as a user runs it and collects what it says:
// its exit status and its standard output and error, in one text.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

struct ToolRun {
  int status = -1;       // exit status, or -1 when the program did not exit normally
  std::string messages;  // standard output and error
};

struct ToolSetting {
  std::vector<std::string> unset;  // environment variables removed
  std::vector<std::string> set;    // "NAME=value" entries added
  std::string directory;           // working directory; empty keeps the test's
};

inline ToolRun RunTool(const std::string& program, std::vector<std::string> arguments,
                       const ToolSetting& setting = {}) {
  const std::string log = ::testing::TempDir() + std::to_string(getpid()) + "-tool.log";
  arguments.insert(arguments.begin(), program);
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  std::vector<std::string> environment(setting.set);
  for (char** entry = environ; *entry; ++entry) {
    bool removed = false;
    for (const std::string& name : setting.unset)
      removed = removed || (std::strncmp(*entry, name.c_str(), name.size()) == 0 && (*entry)[name.size()] == '=');
    if (!removed) environment.emplace_back(*entry);
  }
  std::vector<char*> envp;
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Standard output and error both go to the log.
  posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  if (!setting.directory.empty()) posix_spawn_file_actions_addchdir_np(&actions, setting.directory.c_str());
  pid_t child = 0;
  ToolRun run;
  if (posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0) {
    int status = 0;
    waitpid(child, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  std::ostringstream text;
  text << std::ifstream(log).rdbuf();
  run.messages = text.str();
  return run;
}
