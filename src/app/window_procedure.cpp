// The window procedure: hands each window message to the InputState (the
// key table and the cursor position) and to the keyboard and mouse devices,
// which keep their own state. F11 and Alt+Enter also switch the window to
// desktop full screen and back.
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
  if (TogglesFullscreen(message)) window->SetFullscreen(!window->IsFullscreen());
  game->input->Apply(message);
  switch (message.kind) {
    case Message::Close: window->PostQuitMessage(); break;
    case Message::ActivateApp:
      game->keyboard->ProcessMessage(message);
      game->mouse->ProcessMessage(message);
      break;
    case Message::KeyDown:
    case Message::KeyUp:
    case Message::SysKeyDown:
    case Message::SysKeyUp: game->keyboard->ProcessMessage(message); break;
    case Message::MouseMove:
    case Message::LButtonDown:
    case Message::LButtonUp:
    case Message::RButtonDown:
    case Message::RButtonUp:
    case Message::MButtonDown:
    case Message::MButtonUp:
    case Message::MouseWheel:
    case Message::XButtonDown:
    case Message::XButtonUp: game->mouse->ProcessMessage(message); break;
    default: break;
  }
}
