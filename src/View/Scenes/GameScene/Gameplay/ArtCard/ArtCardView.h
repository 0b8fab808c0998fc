#pragma once

#include "GameModel/Domain/ArtCard/ArtCardEntity.h"
#include "GameModel/Domain/GameConstants.h"
#include "View/UIKit.h"

class BasicButton;
class SwatchView;

/// An Art Card: a frosted sheet with its picture, its half of a title and its two colour bands. `SetUp` lays it out
/// for the size it has then.
class ArtCardView : public UIView {
public:
    static constexpr Vec2 defaultSize{143.75, 245.92};
    static constexpr Vec2 sizeInMarket = defaultSize;
    static Vec2 sizeInInventory();
    static constexpr Vec2 SizeForHeight(float height) { return {height * defaultSize.x / defaultSize.y, height}; }

    void Initialize() override;

    /// Without a card the view keeps what it showed.
    void SetUp(const ArtCardEntity* cardEntity);
    const ArtCardEntity* cardEntity() const { return cardEntity_; }

    Observable<Unit> tapped() const;
    bool isInteractable() const;
    void SetIsInteractable(bool isInteractable);

    /// None is silent.

    /// At once.
    void Fade(bool fadeIn) { varnelGroup->alpha = fadeIn ? 1 : 0; }

    /// Sends the title and the colour bands to the top of the card, or back to its foot.
    Tween MoveElements(bool moveUp, float duration);

    void ResetAnimationProperties();
    ArtCardView* TakeDuplicateFromPool() const;
    void Release();

    Image* blurImage = nullptr;
    Image* backgroundImage = nullptr;
    Image* artImage = nullptr;
    Image* frameImage = nullptr;
    Image* titleBackgroundImage = nullptr;
    Label* titleText = nullptr;
    UIElement* swatchesContainer = nullptr;

    /// By colour; those that the card does not cover are hidden.
    std::array<SwatchView*, GameConstants::artCardColorsInOrder.size()> swatchViews{};

private:
    void CreateFace();
    void CreateTitle();
    void CreateSwatches();
    void LayOutFace();
    void LayOutSwatches();
    void LayOutTitle(ArtCardTitlePosition titlePosition);

    const ArtCardEntity* cardEntity_ = nullptr;
    BasicButton* button_ = nullptr;
};
