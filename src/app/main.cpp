// Entry point: the whole life of the program. Always returns 0.
#include "app/application.h"
#include "platform/system.h"

int main() {
  platform::InstallCrashReporter();
  Application application;
  if (application.Initialize()) application.Run();
  application.Shutdown();
  return 0;
}
