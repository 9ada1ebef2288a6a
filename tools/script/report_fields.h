// What the report fields share: the field type, the formatting of values,
// and the fields of a running game's rounds, player and shop
// (report_round.cpp).
#pragma once

#include <functional>
#include <map>
#include <string>

#include "app/application.h"

using Field = std::function<std::string(Application&)>;

inline std::string Flag(bool value) { return value ? "1" : "0"; }
inline std::string Number(float value) { return std::to_string(value); }

// A report value stays on its line: line feeds are written as \n, tabs as \t.
inline std::string OneLine(const std::string& text) {
  std::string line;
  for (char c : text) line += c == '\n' ? std::string("\\n") : c == '\t' ? std::string("\\t") : std::string(1, c);
  return line;
}

// wave, roundCleared, health, gold, points, weapons, shop, highScores,
// previewNumber.
const std::map<std::string, Field>& RoundFields();
