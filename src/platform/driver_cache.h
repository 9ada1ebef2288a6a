// The GL driver's own shader disk cache, which Mesa keeps in
// $MESA_SHADER_CACHE_DIR/mesa_shader_cache, else beside the game's cache
// folder ($XDG_CACHE_HOME or ~/.cache). Mesa maps its index file into memory
// and dies with SIGBUS inside the first shader compile when the disk under
// it is full, so the cache is turned off for a run where its folder cannot
// take writes. Main thread, before the first GL context is made.
#pragma once

#include <string>

namespace platform {

// The folder Mesa's disk cache uses with this environment; empty when no
// home folder is known.
std::string DriverCacheFolder();

// Why folder (or, while it does not exist yet, the nearest folder above it
// that does) cannot take the driver's cache: not writable, or less free
// space than its index and a few entries need. Empty when it can.
std::string WhyDriverCacheCannotWrite(const std::string& folder);

// Sets MESA_SHADER_CACHE_DISABLE=true for this process when the driver's
// cache folder cannot take writes, and says so once on stderr. Leaves a
// cache that the environment already turned off alone. Only the first call
// of a process looks.
void TurnOffDriverCacheThatCannotWrite();

}  // namespace platform
