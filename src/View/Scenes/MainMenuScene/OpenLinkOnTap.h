#pragma once

#include "Platform/Core/Engine.h"
#include "Platform/Core/Services/ISystem.h"
#include "View/Scenes/UIControls/BasicButton.h"

/// Has the system open a page outside the app at each tap, for as long as `owner` lasts.
inline void OpenLinkOnTap(Owner owner, const BasicButton* button, std::string_view link) {
    button->tapped().Subscribe(owner, [url = std::string(link)] { Engine::Current().services().system.OpenLink(url); });
}
