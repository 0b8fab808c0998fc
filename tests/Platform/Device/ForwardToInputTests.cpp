/*
 * Feeds a table of key presses, with their modifiers and repeat flags, to KeyOf and checks which
 * Key comes out, if one does.
 */
#include "Platform/Device/ForwardToInput.h"
#include "Platform/Scene/Input.h"

#include <SDL.h>
#include <gmock/gmock.h>

using Platform::Key;

namespace {

TEST(KeyOf, ShiftSelectsControlCommandsAndOnlyEditingKeysRepeat) {
    struct Case {
        SDL_Keycode symbol = 0;
        Uint16 modifiers = KMOD_NONE;
        bool isRepeat = false;
        // Empty where the press must give no key at all.
        std::optional<Key> key;
    };
    // Control wins over Shift: Left with both gives Left, not SelectLeft. A held End gives
    // nothing, while a held Backspace, or Right with Shift, goes on counting.
    const std::vector<Case> cases{
        {SDLK_LEFT, KMOD_NONE, false, Key::Left},
        {SDLK_LEFT, KMOD_LSHIFT, false, Key::SelectLeft},
        {SDLK_RIGHT, KMOD_RSHIFT, true, Key::SelectRight},
        {SDLK_HOME, KMOD_LSHIFT, false, Key::SelectToHome},
        {SDLK_END, KMOD_RSHIFT, false, Key::SelectToEnd},
        {SDLK_END, KMOD_NONE, false, Key::End},
        {SDLK_END, KMOD_NONE, true, std::nullopt},
        {SDLK_BACKSPACE, KMOD_LSHIFT, true, Key::Backspace},
        {SDLK_a, KMOD_LCTRL, false, Key::SelectAll},
        {SDLK_a, KMOD_LSHIFT, false, std::nullopt},
        {SDLK_v, KMOD_RCTRL | KMOD_LSHIFT, false, Key::Paste},
        {SDLK_LEFT, KMOD_LCTRL | KMOD_LSHIFT, false, Key::Left},
        {SDLK_ESCAPE, KMOD_LSHIFT, false, Key::Escape},
    };
    for (std::size_t index = 0; index < cases.size(); ++index) {
        // The braces zero the fields that are not set below.
        SDL_KeyboardEvent event{};
        event.type = SDL_KEYDOWN;
        event.keysym.sym = cases[index].symbol;
        event.keysym.mod = cases[index].modifiers;
        event.repeat = cases[index].isRepeat ? 1 : 0;
        EXPECT_EQ(Platform::KeyOf(event), cases[index].key) << "case " << index;
    }
}

} // namespace
