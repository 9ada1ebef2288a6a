/*
 * Builds a page as one growing string: the constructor writes the title line and the NAME section,
 * then each call appends its macro and escaped text, so the order of calls is the order of the
 * page.
 */
#include "manual_page.h"

#include <cctype>

ManualPage::ManualPage(const std::string& program, const std::string& version, const std::string& summary) {
  std::string upper;
  // The cast keeps toupper defined for bytes above 127, which are negative where char is signed.
  for (const char c : program) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  text = ".TH " + RoffEscaped(upper) + " 6 \"\" \"" + RoffEscaped(program + " " + version) + "\" \"Games\"\n";
  Section("NAME");
  text += RoffEscaped(program) + " \\- " + RoffEscaped(summary) + "\n";
}

void ManualPage::Section(const std::string& title) { text += ".SH " + title + "\n"; }

void ManualPage::Paragraph(const std::string& plain) { text += ".PP\n" + RoffEscaped(plain) + "\n"; }

void ManualPage::Item(const std::string& tag, const std::string& plain) {
  text += ".TP\n.B " + RoffEscaped(tag) + "\n" + RoffEscaped(plain) + "\n";
}

void ManualPage::Synopsis(const std::string& program, const std::string& arguments) {
  text += ".B " + RoffEscaped(program) + "\n" + RoffEscaped(arguments) + "\n";
}

std::string RoffEscaped(const std::string& plain) {
  std::string escaped;
  for (const char c : plain) {
    // Judged from the output so far, so a dot or quote is guarded only where a line begins: ".5
    // a-b" becomes "\&.5 a\-b".
    const bool lineStart = escaped.empty() || escaped.back() == '\n';
    if (c == '\\') escaped += "\\e";
    else if (c == '-') escaped += "\\-";
    else if ((c == '.' || c == '\'') && lineStart) escaped += std::string("\\&") + c;
    else escaped += c;
  }
  return escaped;
}
