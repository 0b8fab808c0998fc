#pragma once

#include "KorvelUtilities/UIKit/UIComponents/CollectionView/UICollectionViewCell.h"
#include "View/Scenes/UIControls/BasicButton.h"

struct GamePreviewData;

/// One past game: its place in the list, its kind and date, the ranking, and the user's paintings.
class GamePreviewCollectionViewCell : public UICollectionViewCell {
public:
    void SetUp(const GamePreviewData& game, int index);
    void Release() override;

    Observable<Unit> toFinalScoringTapped() const { return toFinalScoringButton_->tapped(); }

    /// What shows the game. Made anew for each game, so it can own the subscriptions that concern it.
    UIElement* content = nullptr;

private:
    /// Answers the label under which the ranking goes.
    Label* CreateHeading(const GamePreviewData& game, int index);
    Label* CreateText(std::string name, const TextAttributes& style, std::string text, float textHeight);
    void CreateRanking(const GamePreviewData& game, AnyNode heading);
    void CreateArrowButton();

    BasicButton* toFinalScoringButton_ = nullptr;
};
