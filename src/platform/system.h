// Small services of the operating system: modal message boxes, the check
// that the game can be seen, the user's name and the crash report.
#pragma once

#include <string>

namespace platform {

// A modal box with an OK button. When no person can answer (no display,
// SDL's offscreen or dummy video driver, or after SetUnattended(true)) the
// text goes to stderr instead and the call returns at once.
void MessageBox(const std::string& text, const std::string& caption);
void SetUnattended(bool unattended);

// False, after telling the player why in a message box, when SDL would show
// the game through a driver that shows nothing (offscreen or dummy: its
// fallback when no display can be reached) that SDL_VIDEODRIVER did not ask
// for. Tests and tools that want those drivers name them in SDL_VIDEODRIVER.
bool VideoDriverShowsTheGame();

// The login name of the user running the game; "Player" if none is known.
std::string GetUserName();

// Installs handlers for fatal signals that write a crash report named from
// the local time ("%A_%b%d_%I%M%p.mdmp", e.g. "Sunday_Dec20_07PM.mdmp")
// into folder (opened now; the current directory if it cannot be), then let
// the signal end the process as it would have. The report holds the signal,
// the faulting address, the replay in progress (SetCrashReplay) and a
// backtrace; one the disk took nothing of (full,
// or past the file size limit) is removed rather than left empty.
void InstallCrashReporter(const std::string& folder = ".");

// Names the replay being recorded in the crash report ("Replay: <path>"),
// and gives the handler a function it calls first to put the replay's last
// whole frames on disk; that function must be async-signal-safe. An empty
// path and a null function stop both. The path is copied (at most 4095 bytes).
void SetCrashReplay(const std::string& path, void (*flush)());

// The report name for a broken-down local time, as the handler forms it.
std::string CrashReportName(int weekday, int month, int day, int hour24, int minute);

}  // namespace platform
