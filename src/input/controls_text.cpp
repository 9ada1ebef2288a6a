/*
 * Turns the controls section of an ini text into Bindings plus a list of complaints, and writes
 * Bindings back as such a section. SectionReader starts from the defaults; Line splits each
 * setting and hands it to Take, once for the key and once for the pad button. Two Claims remember
 * which actions a line has settled and whose default was taken, so that ReportLostDefaults, run
 * after the last line, can tell a finished exchange from an action left with nothing. A reader
 * serves one text, as its state is not reset.
 */
#include "input/controls_text.h"

#include <array>
#include <cstdio>
#include <sstream>

#include "input/binding_names.h"

namespace {

constexpr size_t kShownChars = 32;

// Stripping \r lets text with Windows line ends match, since getline removes only the \n.
std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Quoted, with bytes outside printable ASCII as \xNN and long text cut.
std::string Shown(const std::string& text) {
  std::string shown = "\"";
  // The limit counts bytes of input, not what they expand to: 32 escaped bytes give 128
  // characters.
  for (size_t i = 0; i < text.size() && i < kShownChars; ++i) {
    // Unsigned, so a byte such as 0xE9 prints as \xE9; a negative char would be widened to int and
    // print more digits.
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte >= 0x20 && byte < 0x7F && byte != '"' && byte != '\\') {
      shown += static_cast<char>(byte);
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      shown += escaped;
    }
  }
  return shown + (text.size() > kShownChars ? "...\"" : "\"");
}

// What a line sets on its action, a key or a pad button, and how.
struct KeySlots {
  using Value = BoundKey;
  static constexpr const char* kWhat = "key";
  // Binding this leaves the action with nothing. Holder names no one for it, so many actions may
  // have it at once.
  static constexpr Value kEmpty = kNoKey;
  static std::optional<Value> FromName(const std::string& name) { return KeyFromName(name); }
  static std::string Name(Value key) { return KeyName(key); }
  static Value Of(const Bindings& bindings, Action action) { return bindings.KeyOf(action); }
  static std::optional<Action> Holder(const Bindings& bindings, Value key) { return bindings.ActionOfKey(key); }
  static void Bind(Bindings& bindings, Action action, Value key) { bindings.BindKey(action, key); }
  static Value Default(const ActionRow& row) { return row.key; }
};

struct PadSlots {
  using Value = PadButton;
  static constexpr const char* kWhat = "pad button";
  static constexpr Value kEmpty = PadButton::None;
  static std::optional<Value> FromName(const std::string& name) { return PadButtonFromName(name); }
  static std::string Name(Value button) { return PadButtonName(button); }
  static Value Of(const Bindings& bindings, Action action) { return bindings.PadOf(action); }
  static std::optional<Action> Holder(const Bindings& bindings, Value button) { return bindings.ActionOfPad(button); }
  static void Bind(Bindings& bindings, Action action, Value button) { bindings.BindPad(action, button); }
  static Value Default(const ActionRow& row) { return row.pad; }
};

// Which actions a line has set, and the line that took an action's default.
struct Claims {
  // Also set when the line asked for a value that another line had given, since the action is then
  // settled as empty.
  std::array<bool, kActionCount> byLine{};
  std::array<size_t, kActionCount> lostAt{};  // 0: not lost
};

size_t Index(Action action) { return static_cast<size_t>(action); }

// Goes down the section's lines, keeping who set what by a line so a later
// line never takes a key or button an earlier one gave.
class SectionReader {
 public:
  ControlsReading Read(const std::string& iniText);

 private:
  void Line(size_t number, const std::string& line);
  template <class Slots>
  void Take(size_t number, Action action, const std::string& name, Claims& claims);
  template <class Slots>
  void ReportLostDefaults(const Claims& claims);
  void Refuse(size_t number, const std::string& why);

  ControlsReading reading;
  size_t refusedCount = 0;
  Claims keyClaims, padClaims;
};

void SectionReader::Refuse(size_t number, const std::string& why) {
  // Counting goes on past the limit, because Read needs the surplus for its closing "and N more
  // refused".
  if (++refusedCount <= kMaxRefusedLines) reading.refused.push_back("line " + std::to_string(number) + ": " + why);
}

template <class Slots>
void SectionReader::Take(size_t number, Action action, const std::string& name, Claims& claims) {
  const std::string actionName = RowOf(action).name;
  const std::string what = Slots::kWhat;
  const std::optional<typename Slots::Value> value = Slots::FromName(name);
  // byLine stays unset here, so what the action still holds can be taken by a later line.
  if (!value) {
    Refuse(number, "unknown " + what + " " + Shown(name) + " for " + actionName + "; it keeps " +
                       Slots::Name(Slots::Of(reading.bindings, action)));
    return;
  }
  const std::optional<Action> holder = Slots::Holder(reading.bindings, *value);
  // A value given by a line beats later lines; a mere default does not. After "fire = R,
  // righttrigger", which takes Reload's default, "shop = R, b" is refused and Shop is left without
  // a key.
  if (holder && *holder != action && claims.byLine[Index(*holder)]) {
    Refuse(number, Shown(name) + " is already " + RowOf(*holder).name + "'s " + what + "; " + actionName +
                       " has none");
    Slots::Bind(reading.bindings, action, Slots::kEmpty);
  } else {
    if (holder && *holder != action) {
      // Emptying the holder first keeps Bind from exchanging: the holder gets nothing instead of
      // this action's old value, and its own line may still give it one.
      Slots::Bind(reading.bindings, *holder, Slots::kEmpty);
      claims.lostAt[Index(*holder)] = number;
    }
    Slots::Bind(reading.bindings, action, *value);
  }
  claims.byLine[Index(action)] = true;
}

// A default a line took and the action's own line did not replace.
template <class Slots>
void SectionReader::ReportLostDefaults(const Claims& claims) {
  for (const ActionRow& row : kActions) {
    const size_t index = Index(row.action);
    if (claims.lostAt[index] && !claims.byLine[index])
      Refuse(claims.lostAt[index], std::string(row.name) + "'s default " + Slots::kWhat + " " +
                                       Slots::Name(Slots::Default(row)) + " went to another action; " + row.name +
                                       " has none");
  }
}

void SectionReader::Line(size_t number, const std::string& line) {
  // Splitting at the first '=' leaves any further one in the value. With no '=' at all, npos makes
  // the whole line the name.
  const size_t equals = line.find('=');
  const std::string name = Trimmed(line.substr(0, equals));
  const std::optional<Action> action = ActionFromName(name);
  if (!action) {
    Refuse(number, "unknown action " + Shown(name));
    return;
  }
  const std::string value = equals == std::string::npos ? "" : line.substr(equals + 1);
  // The last comma divides key from pad button, so a key named by a comma can still be written:
  // ",, x" gives "," and "x".
  const size_t comma = value.rfind(',');
  Take<KeySlots>(number, *action, Trimmed(value.substr(0, comma)), keyClaims);
  // The key part has already been applied by now, so a line without a comma leaves only the pad
  // button as it was.
  if (comma == std::string::npos)
    Refuse(number, std::string("no pad button for ") + RowOf(*action).name + "; it keeps " +
                       PadButtonName(reading.bindings.PadOf(*action)));
  else
    Take<PadSlots>(number, *action, Trimmed(value.substr(comma + 1)), padClaims);
}

ControlsReading SectionReader::Read(const std::string& iniText) {
  std::istringstream lines(iniText);
  bool inSection = false;
  size_t number = 0;
  for (std::string line; std::getline(lines, line);) {
    // Counts lines outside the section and blank ones too, so the numbers in the complaints match
    // the whole text.
    ++number;
    const std::string trimmed = Trimmed(line);
    if (!trimmed.empty() && trimmed[0] == '[') {
      // Any other header ends the section, and a repeated one opens it again. The comparison is
      // exact, letter case included.
      inSection = trimmed == kControlsSection;
      continue;
    }
    if (inSection && !trimmed.empty() && trimmed[0] != '#' && trimmed[0] != ';') Line(number, trimmed);
  }
  // These complaints share the refusal count, so they have to be made before the surplus is worked
  // out below.
  ReportLostDefaults<KeySlots>(keyClaims);
  ReportLostDefaults<PadSlots>(padClaims);
  if (refusedCount > kMaxRefusedLines)
    reading.refused.push_back("and " + std::to_string(refusedCount - kMaxRefusedLines) + " more refused");
  return reading;
}

}  // namespace

ControlsReading ReadControls(const std::string& iniText) { return SectionReader().Read(iniText); }

// Each action gets a line, such as "fire = Mouse Left, righttrigger", so reading the text back
// does not lean on the defaults.
std::string FormatControls(const Bindings& bindings) {
  std::string text = std::string(kControlsSection) + "\n";
  for (const ActionRow& row : kActions)
    text += std::string(row.name) + " = " + KeyName(bindings.KeyOf(row.action)) + ", " +
            PadButtonName(bindings.PadOf(row.action)) + "\n";
  return text;
}
