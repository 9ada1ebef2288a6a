// The enemy-kind table through the real game: each row's script name spawns
// its kind, which the report then counts under that name alone, aims at the
// player only when it is a ground kind, and shows in the boss field only
// when it is the boss.
#include <string>

#include "enemies/enemy_kinds.h"
#include "menu_script.h"

namespace {

TEST(EnemyKindsSession, EachKindSpawnsByItsScriptNameAndIsReportedAsItsRow) {
  // 20 frames a game second: the whole script runs inside the first wave's countdown.
  std::string script = "seed 5\nframetime 50\nreport enemies enemyTargets boss\n" + SkipSplash() +
                       ClickAt(5, kStartButton);
  int frame = 10;
  for (const EnemyKindRow& row : EnemyKinds()) {
    script += std::to_string(frame) + " remove-enemies\n" + std::to_string(frame + 1) + " spawn " + row.scriptName +
              " 30 30\n" + std::to_string(frame + 2) + " dump\n";
    frame += 4;
  }
  const ReportSections report = RunScript(script + std::to_string(frame) + " quit\n");

  frame = 10;
  for (const EnemyKindRow& row : EnemyKinds()) {
    SCOPED_TRACE(row.scriptName);
    const auto& fields = report.at("frame " + std::to_string(frame + 2));
    std::string counts = "1";
    for (const EnemyKindRow& other : EnemyKinds())
      counts += std::string(" ") + other.scriptName + (other.kind == row.kind ? ":1" : ":0");
    EXPECT_EQ(fields.at("enemies"), counts);
    EXPECT_EQ(fields.at("enemyTargets").substr(0, 1), row.ground ? "1" : "0");
    EXPECT_EQ(fields.at("boss") != "none", row.boss);
    frame += 4;
  }
}

}  // namespace
