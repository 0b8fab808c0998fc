#pragma once

#include "GameModel/Domain/ScoringCard/ScoringCardModel.h"
#include "View/Scenes/GameScene/Gameplay/Scoring/ScoringCardPointsPerBadgeView.h"
#include "View/Scenes/GameScene/Gameplay/Scoring/ScoringCardStyle.h"

#include <span>

class ActionButton;
class BasicButton;
struct ScoringCardCondition;

/// A Scoring Card, or the place of one that is still to be chosen: its picture, with its name and condition in the
/// player's language over it. Setting it up lays it out for the size it has then.
class ScoringCardView : public UIView {
public:
    using CardStyle = ScoringCardStyle;

    struct Tap {
        std::optional<ScoringCardId> cardId;
        std::optional<PointsBadgeType> pointsBadgeType;
    };

    static constexpr Vec2 defaultSize{177, 107};

    /// How far below a card of that height the ribbons under its points may reach.
    static float ReachBelow(float height);
    /// How far the frame of a card of that height reaches past each of its sides.
    static float FrameOverhang(float height);

    void Initialize() override;

    /// `numberOfBadges` is how many of the card's ribbons the player has.
    void SetUp(const ScoringCardModel& scoringCardModel, CardStyle style,
               std::optional<PointsBadgeType> pointsBadgeType = std::nullopt,
               std::optional<int> numberOfBadges = std::nullopt);
    void SetUpAsRandom();
    void SetUpAsEmpty(std::optional<PointsBadgeType> pointsBadgeType);

    const std::optional<ScoringCardId>& cardId() const { return cardId_; }
    std::optional<PointsBadgeType> pointsBadgeType() const { return pointsBadgeType_; }

    void HighlightCard(bool enabled);
    void EnableRemoveButton(bool enable);

    /// Dims the card.
    void SetCardOverlayEnabled(bool enabled);
    bool isDimmed() const { return overlayImage_->isActive(); }

    void UpdateCollectedRibbons(const std::vector<int>& pointsPerBadge, int numberOfCollectedBadges,
                                std::optional<PointsBadgeType> pointsBadgeType);
    void UpdateCollectableRibbons(int numberOfCollectedRibbons, int numberOfRibbonsToCollect);

    static Observable<Tap> TapsOnAny(std::span<ScoringCardView* const> cardViews);
    Observable<Tap> tapped() const;
    Observable<std::optional<PointsBadgeType>> removeTapped() const;

    /// The card's name, over the band of the picture that is left for it.
    Label* titleText = nullptr;
    ScoringCardPointsPerBadgeView* pointsPerBadgeView = nullptr;
    ActionButton* removeButton = nullptr;

private:
    void CreateFace();
    void CreateTitle();
    void ShowTitle(const ScoringCardModel& scoringCardModel);
    void SetUpAsPlaceholder(const Texts::TextKey& text);
    void ShowRibbon(std::optional<PointsBadgeType> badgeType);
    void ShowCondition(const ScoringCardCondition& condition);
    void UpdateLayout();

    std::optional<ScoringCardId> cardId_;
    std::optional<PointsBadgeType> pointsBadgeType_;
    UIElement* container_ = nullptr;
    Image* backgroundImage_ = nullptr;
    Image* scoreCardImage_ = nullptr;
    BasicButton* button_ = nullptr;
    Label* conditionText_ = nullptr;
    Image* overlayImage_ = nullptr;
    Image* ribbonImage_ = nullptr;
};
