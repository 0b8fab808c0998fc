#pragma once

#include "GameModel/Domain/CardId.h"

#include <functional>
#include <optional>

class MainMenuSceneDirector;
class SelectScoringCardScreen;

/// Reports the card that is picked, or none for the random one. Whoever gets the pick closes the popup.
class SelectScoringCardPresenter {
public:
    using OnPicked = std::function<void(const std::optional<ScoringCardId>&)>;

    SelectScoringCardPresenter(MainMenuSceneDirector& director, std::optional<ScoringCardId> currentScoringCardId,
                               OnPicked onPicked);

    void BindToScreen(SelectScoringCardScreen* screen);

private:
    MainMenuSceneDirector& director_;
    std::optional<ScoringCardId> currentScoringCardId_;
    OnPicked onPicked_;
};
