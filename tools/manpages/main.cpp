// gearwrack-manpages <folder>: writes gearwrack.6 and gearwrack-script.6
// there, from the option, file and exit-status tables the programs' --help
// prints. Exit status 0 when both were written, 1 otherwise.
#include <cstdio>
#include <string>

#include "app/launch_options.h"
#include "manual_page.h"
#include "platform/file_bytes.h"
#include "script_usage.h"

namespace {

// Adds only the items, so the caller writes the section heading first. A row with a short name is
// tagged with both names, so -x and --example would give "-x, --example"; a row without one gets
// the long name alone.
void Options(ManualPage& page, std::span<const OptionRow> rows) {
  for (const OptionRow& row : rows)
    page.Item(row.shortName ? std::string(row.shortName) + ", " + row.longName : row.longName, row.help);
}

// Unlike Options, this writes its own heading, so callers must not add one.
void ExitStatuses(ManualPage& page, std::span<const ExitStatusRow> rows) {
  page.Section("EXIT STATUS");
  for (const ExitStatusRow& row : rows) page.Item(std::to_string(row.status), row.meaning);
}

// The calls run in the order the page reads, because ManualPage only appends: each heading must
// come before the text that belongs under it.
std::string GamePage() {
  ManualPage page("gearwrack", GameVersion(), "third-person arena shooter against waves of robots");
  page.Section("SYNOPSIS");
  page.Synopsis("gearwrack", "[options]");
  page.Section("DESCRIPTION");
  page.Paragraph(kGameSummary);
  page.Section("OPTIONS");
  Options(page, LaunchOptionTable());
  page.Section("KEYS");
  page.Paragraph(kWindowKeysText);
  page.Section("FILES");
  page.Paragraph(kGameFilesText);
  ExitStatuses(page, LaunchExitStatusTable());
  page.Section("SEE ALSO");
  page.Paragraph("gearwrack-script(6)");
  return page.Text();
}

std::string ScriptPage() {
  ManualPage page("gearwrack-script", GameVersion(), kScriptSummary);
  page.Section("SYNOPSIS");
  page.Synopsis("gearwrack-script", kScriptSynopsis);
  page.Section("DESCRIPTION");
  page.Paragraph(kScriptDescription);
  page.Section("OPTIONS");
  Options(page, ScriptOptionTable());
  page.Section("GAME OPTIONS");
  Options(page, GameOptionsForScripts());
  ExitStatuses(page, ScriptExitStatusTable());
  page.Section("SEE ALSO");
  page.Paragraph("gearwrack(6)");
  return page.Text();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: gearwrack-manpages <folder>\n");
    return 1;
  }
  const std::string folder = argv[1];
  std::string error;
  // The || stops at the first failure, so error holds the message of the write that failed. If the
  // first page fails, the second is not attempted; if the second fails, the first stays in the
  // folder.
  if (!WriteFileBytes(folder + "/gearwrack.6", GamePage(), error) ||
      !WriteFileBytes(folder + "/gearwrack-script.6", ScriptPage(), error)) {
    std::fprintf(stderr, "gearwrack-manpages: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
