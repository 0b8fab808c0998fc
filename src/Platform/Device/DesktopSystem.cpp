/*
 * Answers the app's questions about the system through SDL, the build settings and the platform's
 * helpers.
 */
#include "Platform/Device/DesktopSystem.h"

#include "BuildSettings.h"
#include "Platform/Services/Links.h"
#include "Platform/Services/NetworkInterfaces.h"

#include <SDL.h>

#include <random>

namespace Platform {

DesktopSystem::DesktopSystem(Options options)
    : options_(std::move(options)),
      dataFolder_(options_.dataFolder ? *options_.dataFolder : DataFolder::DefaultPath()) {}

std::string DesktopSystem::appVersion() const {
    return std::string(BuildSettings::version);
}

bool DesktopSystem::isNetworkReachable() const {
    return IsNetworkReachable();
}

unsigned DesktopSystem::NewRandomSeed() {
    return std::random_device()();
}

void DesktopSystem::OpenLink(const std::string& url) {
    // The qualified name picks the free function; a bare one would find this method and call
    // itself forever.
    Platform::OpenLink(url);
}

std::string DesktopSystem::clipboardText() const {
    // SDL hands over a buffer that the caller must release with `SDL_free`, here on every way out.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void DesktopSystem::SetClipboardText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

// Quitting goes through the event queue, so the app ends when its loop handles the event, not
// inside this call.
void DesktopSystem::Quit() {
    SDL_Event event{.type = SDL_QUIT};
    SDL_PushEvent(&event);
}

} // namespace Platform
