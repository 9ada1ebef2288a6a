// Names for the cases of parameterised suites: a case's description spelled
// as a test name ("base sphere (radius 3 at 1)" becomes BaseSphereRadius3At1,
// "maps to -1" MapsToMinus1),
// so every build lists the same test names and `ctest -R` can pick one.
#pragma once

#include <cctype>
#include <string>

inline std::string CaseName(const std::string& description) {
  std::string name;
  bool wordStart = true;
  for (std::size_t i = 0; i < description.size(); ++i) {
    const char c = description[i];
    const bool signOfNumber = c == '-' && i + 1 < description.size() &&
                              std::isdigit(static_cast<unsigned char>(description[i + 1]));
    if (signOfNumber) {
      name += "Minus";
      wordStart = false;
    } else if (std::isalnum(static_cast<unsigned char>(c))) {
      name += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
      wordStart = false;
    } else {
      wordStart = true;
    }
  }
  return name;
}

// The generator for suites whose case struct describes itself in `what`.
struct CaseNameFromWhat {
  template <class Info>
  std::string operator()(const Info& info) const {
    return CaseName(info.param.what);
  }
};
