/*
 * Turns a copy of a player's counters into labelled plain text and saves it under a name made from
 * the user name. The whole text is built in memory first, with a block appended for each weapon of
 * a known kind, and then handed over for replacement in one call. The user name goes into the text
 * unchanged; only the file name has characters replaced.
 */
#include "app/player_statistics.h"

#include <iterator>
#include <sstream>

#include "app/save_file.h"

namespace {

struct WeaponLabels {
  const char* title;
  const char* name;
};

// Indexed by WeaponStatistics::kind, so the order of the rows is fixed and a new kind needs its
// row at the matching position.
constexpr WeaponLabels kWeaponLabels[] = {
    {"Pistol Stats:", "Pistol"},
    {"Submachine Gun Stats:", "Submachine Gun"},
    {"Machine Gun Stats:", "Machine Gun"},
};

void WriteWeaponBlock(std::ostream& out, const WeaponStatistics& weapon) {
  // Guards the table lookup: with three rows, kinds 0 to 2 pass, while -1 or 3 writes nothing.
  if (weapon.kind < 0 || weapon.kind >= static_cast<int32_t>(std::size(kWeaponLabels))) return;
  const WeaponLabels& labels = kWeaponLabels[weapon.kind];
  out << labels.title << "\n\n"
      << "Time with " << labels.name << ":\t" << weapon.secondsInHand << "\t\t"
      << "Enemies killed with " << labels.name << ":\t" << weapon.kills << '\n';
}

}  // namespace

std::string StatisticsFileName(const std::string& userName) {
  std::string safe = userName;
  // A user called "a/b" gets "PlayerStats(a_b).txt".
  for (char& c : safe)
    if (c == '/' || c == '\0') c = '_';
  return "PlayerStats(" + safe + ").txt";
}

std::string FormatPlayerStatistics(const PlayerStatistics& s, const std::string& userName) {
  std::ostringstream out;
  out << "Player Stats(" << userName << "):\n"
      << "Time Survived:\t" << s.timeSurvived << '\n'
      << "Total Gold Earned:\t" << s.totalGoldEarned << "\t\tGold at Dealth:\t" << s.gold << '\n'
      << "Total Points:\t" << s.points << '\n'
      << "Upgrades Purchased:\t" << s.upgradesPurchased << '\n'
      << "Enemies Killed:\t" << s.enemiesKilled << '\n'
      << "Non-Headsot Hits:\t" << s.bodyShotHits << "\t\tNon-Headsot Kills:\t" << s.bodyShotKills << '\n'
      << "Headsot Hits:\t" << s.headshotHits << "\t\tHeadsot Kills:\t" << s.headshotKills << '\n'
      << "Melee Hits:\t" << s.meleeHits << "\t\tMelee Kills:\t" << s.meleeKills << '\n'
      << '\n'
      << "Gun Stats:\n";
  for (const WeaponStatistics& weapon : s.weapons) WriteWeaponBlock(out, weapon);
  return out.str();
}

bool WritePlayerStatistics(const PlayerStatistics& statistics, const std::string& userName, const std::string& folder,
                           std::string& error) {
  // Renamed over the old file, so a link of that name is replaced, never
  // written through.
  return ReplaceSavedFile(folder + "/" + StatisticsFileName(userName), FormatPlayerStatistics(statistics, userName),
                          error);
}
