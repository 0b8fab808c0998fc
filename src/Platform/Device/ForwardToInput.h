#pragma once

union SDL_Event;

namespace Platform {

class Input;
class Window;

/// Queues what the event says of the pointer or the keyboard, if anything. SDL reports touches as the mouse.
void ForwardToInput(const SDL_Event& event, const Window& window, Input& input);

} // namespace Platform
