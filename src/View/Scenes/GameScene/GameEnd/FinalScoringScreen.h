#pragma once

#include "GameModel/Domain/CardId.h"
#include "View/Scenes/GameScene/GameEnd/PlayerScoringSheetView.h"
#include "View/Scenes/GameScene/PlayerPreview/PlayerScoringInfoView.h"
#include "View/Scenes/GameScene/PlayerPreview/PlayerSelection.h"

class ActionButton;
class FinalScoringPresenter;
class ScoringCardPreview;

/// The result of a game: the players' cards in ranking order, beside the scoring sheet of the one who is selected.
class FinalScoringScreen : public UIScreen {
public:
    /// The main menu previews a past game, with a background of its own and the game's Scoring Cards.
    enum class ScreenType { Preview, GameEnd };

    /// The Scoring Cards are those of the red, green, blue and purple ribbon.
    void SetUp(const std::vector<PlayerFinalScoringData>& playersData, const std::vector<PlayerScoreData>& winners,
               const std::vector<ScoringCardId>& scoringCardIds, ScreenType screenType);
    void SelectPlayer(const PlayerId& playerId, bool animated);
    const std::optional<PlayerId>& currentSelectedPlayerId() const { return selection_.selected(); }

    Tween PopOutScoreOverviewText();

    FinalScoringPresenter* presenter = nullptr;
    Image* backgroundImage = nullptr;
    Image* sheetsBackgroundImage = nullptr;
    UIElement* contentContainer = nullptr;
    Label* scoreOverviewText = nullptr;
    ActionButton* toMainMenuButton = nullptr;

    // These three are in ranking order.
    std::vector<PlayerId> playersInOrder;
    std::vector<UIElement*> playerContainers;
    std::vector<PlayerScoringInfoView*> playersInfoCardViews;
    std::map<PlayerId, PlayerScoringSheetView*> playerScoringSheetByPlayerId;

    /// Empty at the end of a game.
    std::vector<ScoringCardPreview*> scoringCardPreviews;

private:
    void AssembleView() override;

    float playersWidth() const;
    float cardLeftInset() const;

    void CreatePlayersScrollView();
    void CreatePlayerCards(const std::vector<PlayerFinalScoringData>& playersData,
                           const std::vector<PlayerScoreData>& winners, ScreenType screenType);
    void CreateSheets(const std::vector<PlayerFinalScoringData>& playersData, ScreenType screenType);
    void CreateScoringCards(const std::vector<ScoringCardId>& scoringCardIds);
    void CreateMainMenuButton();
    void CreateBackButton();
    void PlaceTitle(Vec2 offset);

    Tween SwitchDetails(const PlayerId& playerId);

    UIElement* playersContent_ = nullptr;
    PlayerSelection<PlayerScoringSheetView> selection_{playersInfoCardViews, playerScoringSheetByPlayerId};
};
