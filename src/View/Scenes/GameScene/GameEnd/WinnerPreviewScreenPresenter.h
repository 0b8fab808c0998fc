#pragma once

#include "Controllers/EngineNames.h"
#include "View/UICalculators/PlayerUIInfoCalculator.h"

class GameSceneDirector;
class WinnerPreviewScreen;

/// Announces the result, in the words that suit whoever is looking.
class WinnerPreviewScreenPresenter {
public:
    WinnerPreviewScreenPresenter(const GameDependencies& gameDependencies,
                                 PlayerUIInfoCalculator playerUIInfoCalculator,
                                 const GameControlInfoSource& controlInfo, GameSceneDirector& gameSceneDirector);

    void BindToScreen(WinnerPreviewScreen* screen);

private:
    /// None when several people share the device, or nobody plays at it.
    std::optional<PlayerId> thisUsersPlayer() const;
    std::string Headline(const std::vector<PlayerUIInfo>& ranking, const std::vector<PlayerScoreData>& winners) const;

    const GameDependencies& game_;
    PlayerUIInfoCalculator playerUIInfoCalculator_;
    const GameControlInfoSource& controlInfo_;
    GameSceneDirector& director_;
};
