/*
 * Photographs the options tab, then the same tab with its list of languages open.
 */
#include "Support/App/MenuPlayer.h"
#include "Support/App/Tour.h"

TEST_P(Tour, Options) {
    MenuPlayer player(app);
    player.Launch();
    player.OpenTab(MainMenuRootOption::Options);
    Shoot("menu-options");

    app.Tap("Language/Selected value/Button");
    app.Settle();
    Shoot("menu-options-languages");
}
