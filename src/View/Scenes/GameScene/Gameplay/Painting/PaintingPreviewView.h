#pragma once

#include "View/Scenes/GameScene/Gameplay/ArtCard/RibbonScoreView.h"
#include "View/UICalculators/PaintingData.h"

class BasicButton;
class SwatchView;

/// A framed painting: up to three cards over a background, the title and the symbols that they leave visible, and
/// the ribbons that those earn.
class PaintingPreviewView : public UIView {
public:
    /// The top corner that the column of ribbons hangs from.
    enum class BadgesPosition { Left, Right };

    static Vec2 defaultSize();
    static float aspectRatio() { return defaultSize().x / defaultSize().y; }
    static Vec2 SizeForHeight(float height) { return {height * aspectRatio(), height}; }
    static Vec2 SizeForWidth(float width) { return {width, width / aspectRatio()}; }

    void Initialize() override;

    // Both lay the view out for its present size.
    void SetUp(const PaintingData& paintingData, BadgesPosition badgesPosition, bool showBadgeScores);
    /// The bare canvas, whatever the view showed before.
    void SetUpEmpty();

    /// Animated, a card that is new to the painting pops out, and one that leaves its layer empty sinks in.
    void UpdatePainting(const PaintingData& paintingData, bool shouldAnimateImages);
    void UpdateBackgroundImage(std::optional<int> backgroundIndex);

    /// A ribbon that is not listed keeps its count.
    void UpdateBadgeScores(const PerBadgeType<int>& scoresPerBadgeType);
    void DisplayWithoutBorders();

    Tween AnimateRibbons(bool shouldPopOut);

    void SetButtonEnabled(bool enabled);
    Observable<Unit> tapped() const;

    const PaintingCards& cardEntitiesInPainting() const { return cards_; }

    Image* backgroundArtImage = nullptr;

    /// Bottom, middle, top.
    std::array<Image*, GameConstants::numberOfCardsInPainting> artImages{};
    Label* leftTitleText = nullptr;
    Label* rightTitleText = nullptr;
    Label* combinedTitleText = nullptr;

    /// By colour; those that no card covers are hidden.
    std::array<SwatchView*, GameConstants::artCardColorsInOrder.size()> swatchViews{};
    UIElement* ribbonScoresContainer = nullptr;
    PerBadgeType<RibbonScoreView*> ribbonScoreViews;

private:
    float rectScale() const { return height() / defaultSize().y; }

    void CreatePicture();
    void CreateTitle();
    void CreateSwatches();
    void CreateRibbons();

    void InitializeLayout();
    void LayOutPicture();
    void LayOutSwatches();
    void LayOutTitle();
    void LayOutRibbons();

    void UpdateLayers(const PaintingCards& previousCards, bool animated);
    void UpdateTitle();
    void UpdateSwatches();

    PaintingCards cards_{};
    BadgesPosition badgesPosition_ = BadgesPosition::Left;
    std::array<Tween, GameConstants::numberOfCardsInPainting> layerAnimations_;

    Image* shadowImage_ = nullptr;
    Image* frameImage_ = nullptr;
    Image* backgroundImage_ = nullptr;
    Image* textureImage_ = nullptr;
    Image* titleBackgroundImage_ = nullptr;
    std::array<Image*, GameConstants::artCardColorsInOrder.size()> swatchIndicatorImages_{};
    UIElement* swatchesContainer_ = nullptr;
    BasicButton* button_ = nullptr;
};
