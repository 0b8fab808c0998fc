/*
 * Turns a menu option into a finished tab: a view under the given parent together with the
 * presenter that drives it. CreateTab picks the pair of types and the presenter's arguments, and
 * the Create template does the same assembly for all of them.
 */
#include "View/Scenes/MainMenuScene/Root/MainMenuTabFactory.h"

#include "Controllers/AppDependencies.h"
#include "KorvelUtilities/Base/Types/CaseShouldNotOccurException.h"
#include "View/Scenes/MainMenuScene/Director/MainMenuSceneDirector.h"
#include "View/Scenes/MainMenuScene/MoreGames/MoreGamesMainMenuTabPresenter.h"
#include "View/Scenes/MainMenuScene/MoreGames/MoreGamesMainMenuTabView.h"
#include "View/Scenes/MainMenuScene/Options/OptionsMainMenuTabPresenter.h"
#include "View/Scenes/MainMenuScene/Options/OptionsMainMenuTabView.h"
#include "View/Scenes/MainMenuScene/Play/PlayMainMenuTabPresenter.h"
#include "View/Scenes/MainMenuScene/Play/PlayMainMenuTabView.h"
#include "View/Scenes/MainMenuScene/Profile/ProfileMainMenuTabPresenter.h"
#include "View/Scenes/MainMenuScene/Profile/ProfileMainMenuTabView.h"
#include "View/Scenes/MainMenuScene/Resume/ResumeMainMenuTabPresenter.h"
#include "View/Scenes/MainMenuScene/Resume/ResumeMainMenuTabView.h"

namespace {

// View and Presenter are named by the caller, while the argument types are deduced and forwarded
// to the presenter's constructor. The presenter is created as owned by the view, so the caller has
// only the view to keep. BindToView comes last, when both objects exist.
template <class View, class Presenter, class... Arguments>
View* Create(AnyNode parent, Arguments&&... presenterArguments) {
    auto* view = UIObject::Create<View>(parent, {}, parent->size());
    CreateOwnedBy<Presenter>(view, std::forward<Arguments>(presenterArguments)...)->BindToView(view);
    return view;
}

} // namespace

RootMainMenuTabView* MainMenuTabFactory::CreateTab(MainMenuRootOption tab, AnyNode parent) {
    // Dereferenced for every option, even those whose presenter takes no director, so one must be
    // active before any tab is created.
    MainMenuSceneDirector& director = *MainMenuSceneDirector::active;
    AppDependencies& app = AppDependencies::active();
    switch (tab) {
    case MainMenuRootOption::Resume:
        return Create<ResumeMainMenuTabView, ResumeMainMenuTabPresenter>(parent, director, app);
    case MainMenuRootOption::Play:
        return Create<PlayMainMenuTabView, PlayMainMenuTabPresenter>(parent, app);
    case MainMenuRootOption::Options:
        return Create<OptionsMainMenuTabView, OptionsMainMenuTabPresenter>(parent, director, app.settingsStore);
    case MainMenuRootOption::Profile:
        return Create<ProfileMainMenuTabView, ProfileMainMenuTabPresenter>(parent, director, app);
    case MainMenuRootOption::MoreGames:
        return Create<MoreGamesMainMenuTabView, MoreGamesMainMenuTabPresenter>(parent);
    // `Quit` ends up here, as it has no tab; callers must handle it before asking for one.
    default:
        throw KorvelUtilities::Base::CaseShouldNotOccurException();
    }
}
