// Runs a script through the real game in this process and parses its report
// into "heading" -> field -> value.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "script_runner.h"

using ReportSections = std::map<std::string, std::map<std::string, std::string>>;

inline ReportSections ParseReport(const std::string& report) {
  ReportSections sections;
  std::istringstream lines(report);
  std::string heading;
  for (std::string line; std::getline(lines, line);) {
    if (line.size() > 2 && line.front() == '[') {
      heading = line.substr(1, line.size() - 2);
    } else if (const size_t equals = line.find('='); equals != std::string::npos) {
      sections[heading][line.substr(0, equals)] = line.substr(equals + 1);
    }
  }
  return sections;
}

// A report's x,y,z value (a position).
inline glm::vec3 ParseTriple(const std::string& text) {
  glm::vec3 v(0.0f);
  char comma = 0;
  std::istringstream(text) >> v.x >> comma >> v.y >> comma >> v.z;
  return v;
}

using Expected = std::vector<std::pair<std::string, std::string>>;

// Every named field of one section has its value.
inline void ExpectFields(const ReportSections& report, const std::string& section, const Expected& expected) {
  const auto& fields = report.at(section);
  for (const auto& [name, value] : expected) EXPECT_EQ(fields.at(name), value) << section << " " << name;
}

inline ReportSections RunScript(const std::string& text, const LaunchOptions& options = {}) {
  Script script;
  std::string error;
  EXPECT_TRUE(ParseScript(text, script, error)) << error;
  std::string report;
  EXPECT_TRUE(ScriptRunner(std::move(script), options).Run(report)) << "the game did not start";
  return ParseReport(report);
}
