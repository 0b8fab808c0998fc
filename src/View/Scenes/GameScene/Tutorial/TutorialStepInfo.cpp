/*
 * Holds the tutorial's script as a table with one row per step, and joins it to the screens that
 * are open. Titles and texts come straight from a step's row. For the popup's position, the row's
 * fixed arrow placement is combined with a target looked up at the moment of the call. Steps on
 * the board, the enlarged card and the HUD are resolved first, and the rest are left to the
 * painting creator. A target that is missing or on a screen being closed yields a popup without an
 * arrow.
 */
#include "View/Scenes/GameScene/Tutorial/TutorialStepInfo.h"

#include "Texts/Texts.h"
#include "View/Scenes/GameScene/Director/GameSceneDirector.h"
#include "View/Scenes/GameScene/ExpandedMarketCard/ExpandedMarketCardScreen.h"
#include "View/Scenes/GameScene/GameScreens.h"
#include "View/Scenes/GameScene/Gameplay/GameplayScreen.h"
#include "View/Scenes/GameScene/Gameplay/Market/MarketArtCardView.h"
#include "View/Scenes/GameScene/Gameplay/Market/MarketView.h"
#include "View/Scenes/GameScene/Gameplay/Painting/Creator/PaintingCreatorScreen.h"
#include "View/Scenes/GameScene/Gameplay/Painting/PaintingBuilderView.h"
#include "View/Scenes/GameScene/Gameplay/Scoring/ScoringCardView.h"
#include "View/Scenes/GameScene/Gameplay/Scoring/ScoringRulesView.h"
#include "View/Scenes/GameScene/Hud/HudScreen.h"
#include "View/Scenes/GameScene/Tutorial/TutorialManager.h"

namespace TutorialStepInfo {
namespace {

using enum ReferencePoint;
using Arrow = TutorialPopupData::Arrow;
namespace Text = Texts::UI::Tutorial;

// The defaults describe a centred popup with icons at font size, so a step that only talks needs
// just its two texts. The arrow's values take effect only if a target is found for the step.
struct Row {
    Texts::TextKey title;
    Texts::TextKey text;
    ReferencePoint popupPosition = Center;
    Arrow arrow{};
    float spriteSizeFactor = 1;
};

constexpr Vec2 mirrored{-1, 1};
constexpr Vec2 upsideDown{1, -1};
// Shared by the two steps that explain the enlarged card, since both point at the same view.
constexpr Arrow arrowAtEnlargedCard{TopRight, BottomLeft, {-20, 55}, upsideDown, 90};

/// In the order of `TutorialStep`.
constexpr std::array rows{
    Row{Text::welcomeTitle, Text::welcomeText},
    Row{Text::takeCardTitle, Text::takeCardText, TopRight, {TopLeft, Bottom, {-10, 0}, mirrored}},
    Row{Text::elementsOfDesignTitle, Text::cardElementsText, TopRight, arrowAtEnlargedCard, 1.5},
    Row{Text::colorsOfDesignTitle, Text::cardColorsText, TopRight, arrowAtEnlargedCard, 2},
    Row{Text::inspirationTokenTitle, Text::inspirationTokenText, TopRight, {TopLeft, Bottom, {-15, -5}, mirrored}},
    Row{Text::scoringCardsTitle, Text::scoringCardText, BottomRight, {TopLeft, Bottom, {-20, -10}, mirrored}},
    Row{Text::createPaintingTitle, Text::showCreatePaintingText, Left, {BottomRight, Top, {10, 0}, upsideDown}},
    Row{Text::addCardsToPaintingTitle, Text::addCardsToPaintingText, TopRight, {TopLeft, Bottom, {-10, 0}, mirrored}},
    Row{Text::combineCardsIntoPaintingTitle,
        Text::combineCardsIntoPaintingText,
        BottomLeft,
        {TopRight, Bottom, {15, -5}}},
    Row{Text::scorePaintingTitle, Text::scorePaintingText, Right, {TopLeft, Right, {45, 40}, {1, 1}, 90}, 2},
    Row{Text::silverRibbonTitle, Text::silverRibbonText},
    Row{Text::completePaintingTitle, Text::completePaintingText, Center, {TopLeft, Bottom, {-20, 0}, mirrored}},
    Row{Text::paintingCompletedTitle, Text::paintingCompletedText},
    Row{Text::undoTitle, Text::undoText, Left, {TopRight, Bottom, {13, 0}}},
    Row{Text::endTutorialTitle, Text::endTutorialText},
};
// Stops the build when a step is added without a row, as long as EndTutorial stays last: 15 rows
// match its value of 14. Two rows in the wrong order would still pass.
static_assert(rows.size() == static_cast<std::size_t>(TutorialStep::EndTutorial) + 1);

// The step's value is the row's index. A value outside the table makes at throw std::out_of_range.
const Row& RowFor(TutorialStep step) {
    return rows.at(static_cast<std::size_t>(step));
}

// Called only with a creator at hand. Steps without a case here, such as SilverRibbon, get null
// and therefore no arrow.
const Component* TargetInCreator(TutorialStep step, const PaintingCreatorScreen& creator) {
    switch (step) {
    case TutorialStep::AddCardsToPainting:
        return creator.paintingSlotViews().front();
    case TutorialStep::CombineCardsIntoPainting:
        return creator.paintingBuilderView->paintingPreviewView;
    case TutorialStep::ScorePainting:
        // The red ribbon's card, in whichever of its two places this layout shows it.
        return (creator.isMobile() ? creator.scoringRulesView->scoringCardViews.front()
                                   : creator.scoringCardsPerBadgeType().at(PointsBadgeType::Red))
            ->pointsPerBadgeView;
    case TutorialStep::CompletePainting:
        return creator.backButton;
    default:
        return nullptr;
    }
}

// Looks the view up anew on each call and keeps nothing, so a popup pushed again finds the views
// of the present screens. The board and the HUD have to exist for the steps that point into them,
// while the enlarged card and the creator may be absent.
const Component* PointToViewForTutorialStep(TutorialStep step) {
    const GameplayScreen* board = GameScreens::gameplayScreen();
    const ExpandedMarketCardScreen* enlargedCard = GameScreens::expandedMarketCardScreen();
    const PaintingCreatorScreen* creator = GameScreens::paintingCreatorScreen();

    switch (step) {
    case TutorialStep::TakeCard:
        return board->marketView->marketArtCardViews.front();
    case TutorialStep::CardElements:
    case TutorialStep::CardColors:
        // The card may be gone by the time the popup is set up, which is delayed after the step is
        // requested.
        return enlargedCard ? enlargedCard->cardView.get() : nullptr;
    case TutorialStep::InspirationToken:
        return board->marketView->marketArtCardViews.front()->inspirationTokenView;
    case TutorialStep::ScoringCard:
        return board->scoringRulesView->scoringCardViews.front();
    case TutorialStep::ShowCreatePainting:
        return board->paintingPreview;
    case TutorialStep::Undo:
        return GameScreens::hudScreen()->resetTurnButton;
    default:
        // Steps that point at nothing, such as Welcome, also end up here and get null with or
        // without a creator.
        return creator ? TargetInCreator(step, *creator) : nullptr;
    }
}

// A screen being popped can still be found while its transition runs, and an arrow would then
// point at a view on its way out. Only Pop counts, so a screen covered by a push keeps its arrow.
bool IsOnClosingScreen(const Node& node) {
    const auto& transition = GameSceneDirector::active->windows().flowWindow->navigationController->currentTransition();
    return transition && transition->operation == TransitionOperation::Pop &&
           node.IsWithin(transition->fromScreen->view->node());
}

} // namespace

std::string TitleForStep(TutorialStep step) {
    return Texts::Value(RowFor(step).title);
}

std::string TextForStep(TutorialStep step) {
    return Texts::Value(RowFor(step).text);
}

TutorialPopupData PopupPositionDataForTutorialStep(TutorialStep step) {
    const Row& row = RowFor(step);
    const Component* target = PointToViewForTutorialStep(step);
    // The target is tested before IsOnClosingScreen, which needs its node.
    return {.popupPosition = row.popupPosition,
            .arrowTarget = target && !IsOnClosingScreen(target->node()) ? &target->node() : nullptr,
            .arrow = row.arrow,
            .spriteSizeFactor = row.spriteSizeFactor};
}

// False without a manager, and from the undo step on. It does not ask whether this is the tutorial
// game, and a new manager starts with true, so the caller decides when the answer applies.
bool ShouldAutoEndTurn() {
    return TutorialManager::active && TutorialManager::active->turnsEndByThemselves();
}

} // namespace TutorialStepInfo
