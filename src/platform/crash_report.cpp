// Fatal-signal handler that leaves a crash report behind.
//
// Everything the handler does is async-signal-safe: the local-time offset is
// taken once at installation, names and numbers are formatted by hand, and
// the backtrace machinery is loaded beforehand so it allocates nothing
// while the process is dying. A second fault inside the handler finds the
// default action restored and ends the process at once.
#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <ctime>
#include <string>

#include "platform/system.h"

namespace platform {
namespace {

constexpr const char* kWeekdays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

long localOffsetSeconds = 0;
int folderFd = AT_FDCWD;
volatile sig_atomic_t handling = 0;
alignas(16) char alternateStack[64 * 1024];
// The replay in progress: its path is read by the handler only while
// replayNamed is set, and flushReplay writes what the recorder holds back.
char replayPath[4096];
std::atomic<bool> replayNamed{false};
std::atomic<void (*)()> flushReplay{nullptr};

struct Writer {
  char* out;
  char* end;
  void Text(const char* text) {
    while (*text && out + 1 < end) *out++ = *text++;
    *out = '\0';
  }
  void TwoDigits(int value) {
    const char digits[3] = {static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10), '\0'};
    Text(digits);
  }
  void Hex(uintptr_t value) {
    char digits[2 + 2 * sizeof value + 1] = "0x";
    for (int i = 0; i < static_cast<int>(2 * sizeof value); ++i)
      digits[2 + i] = "0123456789abcdef"[(value >> (4 * (2 * sizeof value - 1 - i))) & 0xF];
    digits[sizeof digits - 1] = '\0';
    Text(digits);
  }
};

void FormatName(char* buffer, size_t size, int weekday, int month, int day, int hour24, int minute) {
  Writer w{buffer, buffer + size};
  w.Text(kWeekdays[weekday % 7]);
  w.Text("_");
  w.Text(kMonths[month % 12]);
  w.TwoDigits(day);
  w.Text("_");
  w.TwoDigits(hour24 % 12 == 0 ? 12 : hour24 % 12);
  w.TwoDigits(minute);
  w.Text(hour24 < 12 ? "AM" : "PM");
  w.Text(".mdmp");
}

// Civil date of a day count since 1970-01-01 (proleptic Gregorian).
void CivilFromDays(long days, int& month, int& day) {
  days += 719468;
  const long era = (days >= 0 ? days : days - 146096) / 146097;
  const long dayOfEra = days - era * 146097;
  const long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const long shiftedMonth = (5 * dayOfYear + 2) / 153;
  day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
  month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 2 : shiftedMonth - 10);
}

bool WriteAll(int fd, const char* text) {
  size_t left = std::strlen(text);
  while (left > 0) {
    const ssize_t written = write(fd, text, left);
    if (written <= 0) return false;
    text += written;
    left -= static_cast<size_t>(written);
  }
  return true;
}

bool WriteReplayLine(int fd) {
  if (!replayNamed.load()) return true;
  return WriteAll(fd, "Replay: ") && WriteAll(fd, replayPath) && WriteAll(fd, "\n");
}

void OnFatalSignal(int signalNumber, siginfo_t* info, void*) {
  if (!handling) {
    handling = 1;
    if (void (*flush)() = flushReplay.load()) flush();
    const long local = static_cast<long>(time(nullptr)) + localOffsetSeconds;
    const long days = local >= 0 ? local / 86400 : (local - 86399) / 86400;
    const long secondOfDay = local - days * 86400;
    int month = 0, day = 0;
    CivilFromDays(days, month, day);
    char name[100];
    FormatName(name, sizeof name, static_cast<int>((days % 7 + 11) % 7), month, day,
               static_cast<int>(secondOfDay / 3600), static_cast<int>(secondOfDay / 60 % 60));
    const int fd = openat(folderFd, name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd >= 0) {
      char line[160];
      Writer w{line, line + sizeof line};
      w.Text("Gearwrack crashed: ");
      w.Text(sigabbrev_np(signalNumber) ? sigabbrev_np(signalNumber) : "signal");
      w.Text(" (");
      w.Text(sigdescr_np(signalNumber) ? sigdescr_np(signalNumber) : "unknown");
      w.Text(") at address ");
      w.Hex(reinterpret_cast<uintptr_t>(info ? info->si_addr : nullptr));
      w.Text("\n");
      const bool headed = WriteAll(fd, line) && WriteReplayLine(fd) && WriteAll(fd, "Backtrace:\n");
      void* frames[64];
      backtrace_symbols_fd(frames, backtrace(frames, 64), fd);
      // A disk that took nothing (full, or over the size limit) leaves no empty report.
      const bool kept = headed && fsync(fd) == 0;
      close(fd);
      if (!kept) unlinkat(folderFd, name, 0);
    }
  }
  // The handler was reset to the default on entry: re-raising ends the
  // process as the signal would have (a fault re-faults on return anyway).
  signal(signalNumber, SIG_DFL);
  raise(signalNumber);
}

}  // namespace

std::string CrashReportName(int weekday, int month, int day, int hour24, int minute) {
  char name[100];
  FormatName(name, sizeof name, weekday, month, day, hour24, minute);
  return name;
}

void SetCrashReplay(const std::string& path, void (*flush)()) {
  replayNamed = false;
  flushReplay = flush;
  const size_t size = std::min(path.size(), sizeof replayPath - 1);
  std::memcpy(replayPath, path.data(), size);
  replayPath[size] = '\0';
  replayNamed = size > 0;
}

void InstallCrashReporter(const std::string& folder) {
  if (folderFd != AT_FDCWD) close(folderFd);
  folderFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd < 0) folderFd = AT_FDCWD;
  const time_t now = time(nullptr);
  tm local{};
  localtime_r(&now, &local);
  localOffsetSeconds = local.tm_gmtoff;
  void* warmUp[1];
  backtrace(warmUp, 1);  // loads the unwinder now, not inside the handler

  stack_t stack{};
  stack.ss_sp = alternateStack;
  stack.ss_size = sizeof alternateStack;
  sigaltstack(&stack, nullptr);  // a stack overflow still gets its report

  struct sigaction action{};
  action.sa_sigaction = OnFatalSignal;
  action.sa_flags = SA_SIGINFO | SA_RESETHAND | SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  for (int signalNumber : kFatalSignals) sigaction(signalNumber, &action, nullptr);
}

}  // namespace platform
