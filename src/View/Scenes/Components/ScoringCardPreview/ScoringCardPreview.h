#pragma once

#include "GameModel/Domain/CardId.h"
#include "GameModel/Domain/PointsBadgeType.h"
#include "View/UIKit.h"

class BasicButton;

/// A Scoring Card as a strip of its art with its name, or the slot of a card that is left to chance.
class ScoringCardPreview : public UIView {
public:
    struct Tap {
        std::optional<ScoringCardId> cardId;
        int cardIndex = 0;
    };

    static Vec2 defaultSize();

    void Initialize() override;
    void SetUp(const std::optional<ScoringCardId>& scoringCardId, int cardIndex,
               std::optional<PointsBadgeType> badgeType = std::nullopt);
    void EnableSelection(bool enable);

    /// None is the random slot.
    const std::optional<ScoringCardId>& cardId() const { return cardId_; }
    int cardIndex() const { return cardIndex_; }
    Observable<Tap> cardTapped() const;

    Label* cardNameText = nullptr;
    Image* ribbonImage = nullptr;

private:
    void CreatePicture(float scale);
    void CreateTitle(float scale);

    std::optional<ScoringCardId> cardId_;
    int cardIndex_ = 0;
    Image* backgroundImage_ = nullptr;
    BasicButton* button_ = nullptr;
};
