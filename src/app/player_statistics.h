// The statistics file written when a game's world is torn down:
// "PlayerStats(" + user name + ").txt" in the folder the game writes into
// (platform/user_folders.h), plain text,
// one value per labelled line, then one block per weapon the player owns.
//
// PlayerStatistics is a plain copy of the Player's counters, filled by the
// Player's release from these fields: time survived, total gold earned, gold,
// points, upgrades purchased, enemies killed, body-shot hits and kills,
// headshot hits and kills, melee hits and kills, and for each entry of its
// weapons list (in list order) the weapon's kind, time in hand and kills.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct WeaponStatistics {
  int32_t kind = 0;          // 0 pistol, 1 submachine gun, 2 machine gun
  float secondsInHand = 0;
  int32_t kills = 0;
};

struct PlayerStatistics {
  float timeSurvived = 0;  // seconds
  int32_t totalGoldEarned = 0;
  int32_t gold = 0;
  int32_t points = 0;
  int32_t upgradesPurchased = 0;
  int32_t enemiesKilled = 0;
  int32_t bodyShotHits = 0;
  int32_t bodyShotKills = 0;
  int32_t headshotHits = 0;
  int32_t headshotKills = 0;
  int32_t meleeHits = 0;
  int32_t meleeKills = 0;
  std::vector<WeaponStatistics> weapons;  // the player's weapons list, in order
};

// "PlayerStats(" + user name + ").txt", with every '/' and NUL of the name
// replaced by '_', so the name always stays one file in the folder it is
// written to, whatever the user is called.
std::string StatisticsFileName(const std::string& userName);

// The file's whole text. Seconds use the default stream formatting (six
// significant digits); a weapon of an unknown kind gets no block.
std::string FormatPlayerStatistics(const PlayerStatistics& statistics, const std::string& userName);

// Replaces StatisticsFileName(userName) inside folder with the formatted
// text in one step (app/save_file.h). Returns false with error ("cannot
// write <path>: <system error>") when the file could not be replaced; the
// old file is then kept.
bool WritePlayerStatistics(const PlayerStatistics& statistics, const std::string& userName, const std::string& folder,
                           std::string& error);
