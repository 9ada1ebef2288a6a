/*
 * Both functions share one message box; the fatal one exits after it returns.
 */
#include "ui/ui_errors.h"

#include <cstdlib>

#include "platform/system.h"

void ShowUIError(const std::string& message) { platform::MessageBox("Error: " + message, "Error"); }

void FatalUIError(const std::string& message) {
  ShowUIError(message);
  std::exit(-1);
}
