#pragma once

#include <optional>

union SDL_Event;
struct SDL_KeyboardEvent;

namespace Platform {

class Input;
enum class Key;
class Window;

/// Queues what the event says of the pointer or the keyboard, if anything. SDL reports touches as the mouse.
void ForwardToInput(const SDL_Event& event, const Window& window, Input& input);

/// The key that a press stands for, if any: with Control a command, with Shift a selection. Only the keys that edit
/// come again while held down.
std::optional<Key> KeyOf(const SDL_KeyboardEvent& event);

} // namespace Platform
