#include "app/credits_text.h"

#include <fstream>

#include "platform/missing_files.h"

std::string BuildCreditsText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    platform::ReportMissingFile(path);
    return {};
  }
  std::string text;
  std::string part;
  std::getline(in, part, '\t');
  // good() rather than !eof(): a read error must end the loop too.
  while (in.good()) {
    text += part;
    text += "       ";
    std::getline(in, part, '\n');
    text += part;
    text += '\n';
    std::getline(in, part, '\t');
  }
  return text;
}
