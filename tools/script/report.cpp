// Report fields: the parts of the running game a script can ask about.
#include <cstdlib>
#include <functional>
#include <map>

#include "platform/missing_files.h"
#include "script_runner.h"

namespace {

using Field = std::function<std::string(Application&)>;

std::string Flag(bool value) { return value ? "1" : "0"; }

const platform::ButtonState* PadTrackerButton(const platform::GamePadButtonStateTracker& t, const std::string& name) {
  const std::map<std::string, const platform::ButtonState*> buttons = {
      {"a", &t.a},         {"b", &t.b},          {"x", &t.x},   {"y", &t.y},
      {"start", &t.start}, {"back", &t.back},    {"leftshoulder", &t.leftShoulder},
      {"rightshoulder", &t.rightShoulder},       {"rightstick", &t.rightStick},
      {"leftstick", &t.leftStick},               {"righttrigger", &t.rightTrigger},
      {"lefttrigger", &t.leftTrigger}};
  const auto found = buttons.find(name);
  return found == buttons.end() ? nullptr : found->second;
}

const std::map<std::string, Field>& Fields() {
  static const std::map<std::string, Field> fields = {
      {"state", [](Application& a) { return std::to_string(static_cast<uint32_t>(a.game->state)); }},
      {"previousState", [](Application& a) { return std::to_string(static_cast<uint32_t>(a.game->previousState)); }},
      {"fps", [](Application& a) { return std::to_string(a.framesPerSecond); }},
      {"fpsReadout", [](Application& a) { return a.fpsReadout; }},
      {"showFps", [](Application& a) { return Flag(a.showFps); }},
      {"lastFrameMs", [](Application& a) { return std::to_string(a.lastFrameMs); }},
      {"client", [](Application& a) { return std::to_string(a.clientWidth) + "x" + std::to_string(a.clientHeight); }},
      {"windowRect",
       [](Application& a) {
         platform::WindowRect r;
         a.window->GetWindowRect(r);
         return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
                std::to_string(r.bottom);
       }},
      {"screen",
       [](Application&) {
         int w = 0, h = 0;
         platform::GetScreenSize(w, h);
         return std::to_string(w) + "x" + std::to_string(h);
       }},
      {"active", [](Application& a) { return Flag(a.window->IsActive()); }},
      {"cursor",
       [](Application& a) {
         const CursorPosition p = a.game->input->GetCursorPos();
         return std::to_string(p.x) + "," + std::to_string(p.y);
       }},
      {"padConnected", [](Application& a) { return Flag(a.game->padState.connected); }},
      {"padSticks",
       [](Application& a) {
         const platform::GamePad::ThumbSticks& s = a.game->padState.thumbSticks;
         return std::to_string(s.leftX) + "," + std::to_string(s.leftY) + "," + std::to_string(s.rightX) + "," +
                std::to_string(s.rightY);
       }},
      {"padTriggers",
       [](Application& a) {
         return std::to_string(a.game->padState.triggers.left) + "," + std::to_string(a.game->padState.triggers.right);
       }},
      {"mouseLeft", [](Application& a) { return std::to_string(static_cast<int>(a.game->mouseTracker.leftButton)); }},
      {"wheel", [](Application& a) { return std::to_string(a.game->mouse->GetState().scrollWheelValue); }},
      {"missingFiles",
       [](Application&) {
         std::string list = std::to_string(platform::MissingFiles().size());
         for (const std::string& path : platform::MissingFiles()) list += " " + path;
         return list;
       }},
  };
  return fields;
}

// Fields with an argument: key:<vk>, keyPressed:<vk>, padButton:<name>.
std::string ParameterField(Application& application, const std::string& name, const std::string& argument) {
  if (name == "key") return Flag(application.game->input->IsKeyDown(static_cast<unsigned>(std::atoi(argument.c_str()))));
  if (name == "keyPressed")
    return Flag(application.game->keyboardTracker.IsKeyPressed(static_cast<uint8_t>(std::atoi(argument.c_str()))));
  if (name == "padButton")
    if (const platform::ButtonState* state = PadTrackerButton(application.game->gamePadTracker, argument))
      return std::to_string(static_cast<int>(*state));
  return "?";
}

}  // namespace

std::string ReportField(Application& application, const std::string& name) {
  if (!application.game) return "?";
  if (const size_t colon = name.find(':'); colon != std::string::npos)
    return ParameterField(application, name.substr(0, colon), name.substr(colon + 1));
  const auto found = Fields().find(name);
  return found == Fields().end() ? "?" : found->second(application);
}
