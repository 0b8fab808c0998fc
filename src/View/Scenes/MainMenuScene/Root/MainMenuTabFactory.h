#pragma once

#include "View/Scenes/MainMenuScene/Root/MainMenuRootOption.h"
#include "View/Scenes/MainMenuScene/Root/RootMainMenuTabView.h"

namespace MainMenuTabFactory {

/// Builds the option's tab, as large as `parent`, with its presenter bound. Throws for an option that has no tab.
RootMainMenuTabView* CreateTab(MainMenuRootOption tab, AnyNode parent);

} // namespace MainMenuTabFactory
