/*
 * The panel gets its content in two independent calls: one hands over the four counters, the other
 * the paintings for the two easels. Its widgets are held through raw pointers that start out null,
 * so the view must be built before either call can fill them.
 */
#pragma once

#include "Texts/Texts.h"
#include "View/Scenes/MainMenuScene/Controls/MainMenuButton.h"
#include "View/UICalculators/PaintingData.h"

class PaintingCreatorStandView;
class ScoreView;

// Counters left out of an initializer read as 0.
struct StatsUIData {
    int highestScore = 0;
    int totalGamesPlayed = 0;
    int gamesWon = 0;
    int achievementsUnlocked = 0;
};

/// The user's numbers in a frame, between two easels with a painting of their best and of their last game.
class StatsContentView : public UIView {
public:
    void Initialize() override;
    void SetUp(const StatsUIData& statsData);

    /// None leaves an easel empty.
    void UpdateBestAndRecentGame(const std::optional<PaintingData>& bestGamePaintingData,
                                 const std::optional<PaintingData>& mostRecentGamePaintingData);

    // These three are public, unlike the other widgets, so code outside the class can reach them
    // directly. They are null until the view has created them.
    MainMenuButton* achievementsButton = nullptr;
    MainMenuButton* bestGamesButton = nullptr;
    MainMenuButton* recentGamesButton = nullptr;

private:
    void CreateNumbers(AnyNode frame);
    void CreateStands(AnyNode frame);
    PaintingCreatorStandView* CreateStand(std::string name, float rotation);
    Label* CreateTitle(const Texts::TextKey& title, const TextAttributes& style, float maxWidth);
    Label* CreateNumberBelow(AnyNode title, std::string name);
    MainMenuButton* CreateButton(const Texts::TextKey& title);

    ScoreView* highscoreView_ = nullptr;
    Label* gamesPlayedText_ = nullptr;
    Label* gamesWonText_ = nullptr;
    Label* achievementsUnlockedText_ = nullptr;
    PaintingCreatorStandView* bestGamesPaintingStandView_ = nullptr;
    PaintingCreatorStandView* recentGamesPaintingStandView_ = nullptr;
};
