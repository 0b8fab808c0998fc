#pragma once

#include "View/Scenes/GameScene/Gameplay/Painting/Creator/CardDragController.h"
#include "View/UICalculators/PaintingData.h"

class GameDependencies;
class MainMenuPaintingCreatorScreen;
class MainMenuSceneDirector;
class VarnelSettingsStore;

/// What a visit to the sandbox has that the settings do not keep, and that a screen laid out anew takes over.
struct SandboxVisit {
    CardDragController::HomeSlots homeSlotsOut;
};

/// Runs the sandbox on a private game of one player, which does the scoring. Every change goes into the settings at
/// once, from where the root menu's easel and the next visit take it.
class MainMenuPaintingCreatorPresenter {
public:
    MainMenuPaintingCreatorPresenter(MainMenuSceneDirector& director, VarnelSettingsStore& settingsStore,
                                     std::shared_ptr<GameDependencies> game, std::shared_ptr<SandboxVisit> visit);

    void BindToScreen(MainMenuPaintingCreatorScreen* screen);

    /// Lets the cards be moved and the sandbox be left. Call it once the screen is pushed.
    void StartInteraction();

    /// A card that another ribbon colour has moves over to this one.
    void SetScoringCard(const std::optional<ScoringCardId>& cardId, PointsBadgeType badgeType);

private:
    PaintingData paintingData() const;

    void HandleInput();
    void OnCardSettled(const PaintingCards& cards);
    void ChangeBackground(int backgroundIndex);

    MainMenuSceneDirector& director_;
    VarnelSettingsStore& settingsStore_;
    std::shared_ptr<GameDependencies> game_;
    std::shared_ptr<SandboxVisit> visit_;
    PlayerId playerId_;
    MainMenuPaintingCreatorScreen* screen_ = nullptr;
    std::optional<CardDragController> cards_;
};
