/*
 * Holds the one process-wide reading tap, and a count of live UntappedReadings that hides it from
 * CurrentReadingTap.
 */
#include "platform/reading_tap.h"

namespace platform {
namespace {
ReadingTap* installedTap = nullptr;
// A count, not a flag: nested UntappedReadings keep the tap hidden until the last one ends.
int untappedDepth = 0;
}  // namespace

void InstallReadingTap(ReadingTap* tap) { installedTap = tap; }
ReadingTap* InstalledReadingTap() { return installedTap; }
ReadingTap* CurrentReadingTap() { return untappedDepth > 0 ? nullptr : installedTap; }

UntappedReadings::UntappedReadings() { ++untappedDepth; }
UntappedReadings::~UntappedReadings() { --untappedDepth; }

void EndReadingFrame() {
  if (ReadingTap* tap = CurrentReadingTap()) tap->EndFrame();
}

}  // namespace platform
