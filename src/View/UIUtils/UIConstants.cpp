/*
 * Takes the scale from whichever scene root exists at the call, or the preferred factor when
 * neither does.
 */
#include "View/UIUtils/UIConstants.h"

#include "View/UIUtils/Objects.h"

float UIConstants::uiToWorld() {
    const Ref<UIVarnel> root =
        Objects::gameScene.uiVarnel ? Objects::gameScene.uiVarnel : Objects::mainMenuScene.uiVarnel;
    return root ? root->varnelScaler->scaleFactor() : VarnelSettings::preferredScaleFactor();
}

float UIConstants::worldToUI() {
    return 1 / uiToWorld();
}
