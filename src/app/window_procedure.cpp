// The window procedure: turns window messages into the key table, the cursor
// position and the keyboard and mouse devices' own state. F11 and Alt+Enter
// also switch the window to desktop full screen and back.
#include "app/application.h"
#include "platform/virtual_keys.h"

using platform::Message;

namespace {

bool TogglesFullscreen(const platform::WindowMessage& message) {
  if (message.repeat) return false;
  return (message.kind == Message::KeyDown && message.key == platform::vk::F11) ||
         (message.kind == Message::SysKeyDown && message.key == platform::vk::Return);
}

}  // namespace

void Application::HandleMessage(const platform::WindowMessage& message) {
  InputState& input = *game->input;
  if (TogglesFullscreen(message)) window->SetFullscreen(!window->IsFullscreen());
  switch (message.kind) {
    case Message::Close: window->PostQuitMessage(); break;
    case Message::ActivateApp:
      game->keyboard->ProcessMessage(message);
      game->mouse->ProcessMessage(message);
      break;
    case Message::KeyDown:
      input.SetKey(message.key, 1);
      game->keyboard->ProcessMessage(message);
      break;
    case Message::KeyUp:
      input.SetKey(message.key, 0);
      game->keyboard->ProcessMessage(message);
      break;
    case Message::SysKeyDown:
    case Message::SysKeyUp: game->keyboard->ProcessMessage(message); break;
    case Message::MouseMove:
      input.cursorPos = {message.x, message.y};
      game->mouse->ProcessMessage(message);
      break;
    case Message::LButtonDown:
    case Message::LButtonUp:
      input.SetKey(kLeftMouseEntry, message.kind == Message::LButtonDown ? 1 : 0);
      game->mouse->ProcessMessage(message);
      break;
    case Message::RButtonDown:
    case Message::RButtonUp:
      input.SetKey(kRightMouseEntry, message.kind == Message::RButtonDown ? 1 : 0);
      game->mouse->ProcessMessage(message);
      break;
    case Message::MButtonDown:
    case Message::MButtonUp:
    case Message::MouseWheel:
    case Message::XButtonDown:
    case Message::XButtonUp: game->mouse->ProcessMessage(message); break;
    default: break;
  }
}
