/*
 * Hands a link to SDL and turns an empty link or a failure into a warning, without telling the
 * caller.
 */
#include "Platform/Services/Links.h"

#include "Platform/Core/Log.h"

#include <SDL_error.h>
#include <SDL_misc.h>

namespace Platform {

void OpenLink(const std::string& url) {
    if (url.empty()) {
        Log(LogKind::Warning, "The link is not set, so nothing was opened.");
    } else if (SDL_OpenURL(url.c_str()) != 0) {
        Log(LogKind::Warning, "Cannot open " + url + ": " + SDL_GetError());
    }
}

} // namespace Platform
