/*
 * Sets up the game scene and clears its shared state at the end. Awake must come before
 * Initialize, which uses the root that Awake creates.
 */
#include "View/Scenes/GameScene/GameSceneInitializer.h"

#include "Controllers/AppState.h"
#include "KorvelUtilities/BGEngine/Model/Game.h"
#include "View/Scenes/GameScene/Controllers/CardAnimator.h"
#include "View/Scenes/GameScene/Controllers/TooltipDisplayer.h"
#include "View/Scenes/GameScene/Director/GameSceneDirector.h"
#include "View/Scenes/GameScene/Tutorial/TutorialManager.h"
#include "View/UIUtils/Objects.h"

void GameSceneInitializer::Awake() {
    active = this;
    Objects::gameScene.uiVarnel = UIVarnel::CreateSceneRoot();
}

void GameSceneInitializer::Initialize(std::shared_ptr<Game> game) {
    UIVarnel& root = *Objects::gameScene.uiVarnel;
    // The callback looks up the active director when it runs, so it can be registered before there
    // is one, but must not be called until then.
    VarnelSettings::KeepLaidOutForScreen(root, [] { return GameSceneDirector::active->LayOutAgain(); });

    auto* director = CreateOwnedBy<GameSceneDirector>(this, std::move(game), root);
    // Both active pointers are set before SetUp, so code that it reaches can already use them.
    GameSceneDirector::active = director;
    TutorialManager::active = CreateOwnedBy<TutorialManager>(this, *director, director->game().controlInfo());
    director->SetUp();
    TooltipDisplayer::tooltipWindow = director->windows().tooltipWindow;
}

void GameSceneInitializer::OnDestroy() {
    CardAnimator::ReleaseMarketCardClones();
    Pool::Flush();
    AppState::Gameplay::Clear();
}
