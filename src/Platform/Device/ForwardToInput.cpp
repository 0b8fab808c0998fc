/*
 * Translates SDL events into calls on the scene's input. Pointer positions pass through the
 * window's conversion to screen coordinates first. Key presses are looked up in one table chosen
 * by modifiers and repetition, while typed characters come separately as text events, so a plain
 * letter key maps to nothing here.
 */
#include "Platform/Device/ForwardToInput.h"

#include "Platform/Device/Window.h"
#include "Platform/Scene/Input.h"

#include <SDL.h>

#include <map>

namespace Platform {
namespace {

// Picks the one table in which the key is then looked up, and the order of the checks matters.
// Shift+Left selects, even while held, because it is tested before repetition. With Control also
// down the Shift table is skipped, so Ctrl+Shift+Left just moves left.
const std::map<SDL_Keycode, Key>& KeysFor(const SDL_KeyboardEvent& event) {
    static const std::map<SDL_Keycode, Key> commands{
        {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape}, {SDLK_RETURN, Key::Enter}, {SDLK_KP_ENTER, Key::Enter},
        {SDLK_TAB, Key::Tab},       {SDLK_HOME, Key::Home},      {SDLK_END, Key::End}};
    static const std::map<SDL_Keycode, Key> repeating{
        {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete}, {SDLK_LEFT, Key::Left}, {SDLK_RIGHT, Key::Right}};
    static const std::map<SDL_Keycode, Key> withShift{{SDLK_LEFT, Key::SelectLeft},
                                                      {SDLK_RIGHT, Key::SelectRight},
                                                      {SDLK_HOME, Key::SelectToHome},
                                                      {SDLK_END, Key::SelectToEnd}};
    static const std::map<SDL_Keycode, Key> withControl{
        {SDLK_a, Key::SelectAll}, {SDLK_c, Key::Copy}, {SDLK_x, Key::Cut}, {SDLK_v, Key::Paste}};

    const bool hasControl = (event.keysym.mod & KMOD_CTRL) != 0;
    if (!hasControl && (event.keysym.mod & KMOD_SHIFT) != 0 && withShift.contains(event.keysym.sym)) {
        return withShift;
    }
    // A held key that is not in this table finds no entry once it repeats, so holding Ctrl+V
    // pastes once and holding Escape acts once.
    if (repeating.contains(event.keysym.sym) || event.repeat != 0) {
        return repeating;
    }
    return hasControl ? withControl : commands;
}

void ForwardButton(const SDL_MouseButtonEvent& event, const Window& window, Input& input) {
    if (event.button == SDL_BUTTON_LEFT) {
        // The pointer moves first, so that the press or release lands where the event happened
        // even if no motion event came before it.
        input.MovePointer(window.ToScreen(Vec2(event.x, event.y)));
        event.state == SDL_PRESSED ? input.PressPointer() : input.ReleasePointer();
    }
}

} // namespace

// None when the chosen table lacks the key: Ctrl+Enter gives nothing, as Enter is not in the
// Control table.
std::optional<Key> KeyOf(const SDL_KeyboardEvent& event) {
    const std::map<SDL_Keycode, Key>& keys = KeysFor(event);
    const auto key = keys.find(event.keysym.sym);
    return key == keys.end() ? std::nullopt : std::optional(key->second);
}

void ForwardToInput(const SDL_Event& event, const Window& window, Input& input) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        return input.MovePointer(window.ToScreen(Vec2(event.motion.x, event.motion.y)));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return ForwardButton(event.button, window, input);
    case SDL_MOUSEWHEEL:
        // The precise values keep the fractions of a step that smooth wheels and touchpads report.
        return input.Scroll({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_KEYDOWN:
        if (const std::optional<Key> key = KeyOf(event.key)) {
            input.PressKey(*key);
        }
        return;
    case SDL_TEXTINPUT:
        return input.TypeText(event.text.text);
    case SDL_WINDOWEVENT:
        // The button may be released over another window, and its release might then never arrive
        // here, so the press is ended now.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            input.CancelPress();
        }
        return;
    default:
        return;
    }
}

} // namespace Platform
