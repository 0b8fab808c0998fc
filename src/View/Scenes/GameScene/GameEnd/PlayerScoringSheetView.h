/*
 * Declares a sheet that is built once by Initialize and then filled by SetUp with one player's
 * data.
 */
#pragma once

#include "View/Scenes/GameScene/GameEnd/PlayerFinalScoringData.h"
#include "View/Scenes/GameScene/Gameplay/ArtCard/InspirationTokenView.h"
#include "View/Scenes/GameScene/Gameplay/ArtCard/ScoreView.h"
#include "View/Scenes/GameScene/PlayerPreview/PlayerPaintingsView.h"

/// One player's paintings, over the sum of what their ribbons are worth.
class PlayerScoringSheetView : public UIView {
public:
    void Initialize() override;
    // Initialize must have run, since this writes into the views created there.
    void SetUp(const PlayerFinalScoringData& data);

    // Folding concerns the paintings alone; ribbons, points and total stay as they are.
    Tween Fold() { return playerPaintingsView->Fold(); }
    Tween Unfold() { return playerPaintingsView->Unfold(); }

    PlayerPaintingsView* playerPaintingsView = nullptr;
    // Ribbons and points use the same badge types as keys, since CreatePoints makes one score view
    // for each ribbon.
    PerBadgeType<RibbonScoreView*> ribbonScoreViews;
    PerBadgeType<ScoreView*> scoreViews;
    ScoreView* totalScoreView = nullptr;
    InspirationTokenView* inspirationTokenView = nullptr;

private:
    void CreateRibbons(float distanceFromPaintings);
    void CreatePoints();
    void CreateTotal();
    Label* CreateTerm(std::string name, const TextAttributes& style, std::string text);
    Label* CreatePlusAfter(AnyNode term);

    // Set by CreateRibbons and read by CreateTotal to place the words and signs around the row.
    UIElement* ribbonsContainer_ = nullptr;
};
