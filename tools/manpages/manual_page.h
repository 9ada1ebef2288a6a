// A manual page in roff (the man macros), written section by section.
// Text is escaped here: callers pass plain text.
#pragma once

#include <string>

class ManualPage {
 public:
  // .TH line and NAME: "gearwrack - <summary>"; version goes in the footer.
  ManualPage(const std::string& program, const std::string& version, const std::string& summary);

  void Section(const std::string& title);
  void Paragraph(const std::string& text);
  // A tagged item: tag in bold (options, statuses), then its text.
  void Item(const std::string& tag, const std::string& text);
  // SYNOPSIS line: the program in bold, the arguments as given.
  void Synopsis(const std::string& program, const std::string& arguments);

  const std::string& Text() const { return text; }

 private:
  std::string text;
};

// Plain text for roff: backslashes and hyphens escaped, no line starting
// with a control character.
std::string RoffEscaped(const std::string& plain);
