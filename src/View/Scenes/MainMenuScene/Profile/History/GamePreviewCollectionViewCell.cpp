/*
 * Builds one past game inside a recycled list cell. SetUp hangs every element on a fresh content
 * node and Release destroys that node, so nothing of the last game carries over. The heading is
 * made first, because the ranking is placed under the label it returns and then squeezed into the
 * height left below. The arrow button is also part of the content, so its taps can be subscribed
 * to only between SetUp and Release.
 */
#include "View/Scenes/MainMenuScene/Profile/History/GamePreviewCollectionViewCell.h"

#include "Bundle/Images/Controls.h"
#include "Bundle/Images/Icons.h"
#include "Bundle/Images/MainMenu.h"
#include "GameModel/GameDependencies.h"
#include "Texts/Texts.h"
#include "View/Scenes/GameScene/PlayerPreview/PlayerPaintingsView.h"
#include "View/Scenes/GameScene/PlayerPreview/PlayerScoringInfoView.h"
#include "View/Scenes/MainMenuScene/Profile/History/GamePreviewData.h"
#include "View/Scenes/MainMenuScene/Resume/ResumeGameCellView.h"
#include "View/UICalculators/PaintingDataCalculator.h"

namespace {

namespace Pictures = BundleAssets::Image;
namespace Styles = ThemeTextAttributes::Profile;
using enum ReferencePoint;

// Cuts off the time of day, because year_month_day converts only from whole days. Flooring goes
// back to midnight, so 23:59 on the 3rd still gives the 3rd. No time zone is applied here.
std::string DateText(KorvelUtilities::Base::DateTime time) {
    return Texts::UI::Profile::DateText(std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(time)));
}

} // namespace

// Overwrites content without destroying what it held, so Release has to come between two calls.
void GamePreviewCollectionViewCell::SetUp(const GamePreviewData& game, int index) {
    content = UIObject::Create(this, "Past Game", size());
    auto* border = UIObject::CreateImage(content, "Bottom Border", Pictures::MainMenu::gamePreviewCellBottomBorder,
                                         {width(), 6}, ThemeColor::MainMenu::gamePreviewCellBottomBorderColor);
    AnchorTo(border, Bottom);

    CreateRanking(game, CreateHeading(game, index));

    auto* paintings = UIObject::Create<PlayerPaintingsView>(content, "Paintings", {500, 233.84f});
    paintings->SetUp(PaintingDataCalculator(game.dependencies).CreateAllPaintingsData(game.thisPlayerId));
    AnchorTo(paintings, Center, {80, 0});

    CreateArrowButton();
}

void GamePreviewCollectionViewCell::Release() {
    // The member is already null when the destruction starts, so nothing that runs meanwhile can
    // reach the dying element through it.
    DeactivateAndDestroy(std::exchange(content, nullptr));
}

Label* GamePreviewCollectionViewCell::CreateHeading(const GamePreviewData& game, int index) {
    // The index counts from zero, the label from one: index 0 reads "#1".
    Label* place = CreateText("Index", Styles::gamePreviewIndexText, fmt::format("#{}", index + 1), 60);
    AnchorTo(place, TopLeft, {30, -10});

    Label* kind = CreateText("Game Type", Styles::gamePreviewGameTypeText,
                             Texts::UI::MainMenu::TextForGameType(game.gameType), 26);
    SetOffset(kind, BottomLeft, BottomRight, place, {15, 5});

    // A game without an end date still gets this label, with no text, because the clock is placed
    // by its right edge.
    Label* date = CreateText("Game End Date", Styles::gamePreviewGameEndDateText,
                             game.gameEndDate ? DateText(*game.gameEndDate) : "", 18);
    SetOffset(date, BottomLeft, TopLeft, kind, {0, 5});

    if (game.timerSetting) {
        auto* clock = UIObject::CreateImage(content, "Clock", Pictures::Icons::timeIcon, {15.5f, 18},
                                            ThemeColor::Profile::gamePreviewText);
        SetOffset(clock, Left, Right, date, {10, 0});
        Label* timer =
            CreateText("Timer Setting", Styles::gamePreviewTimerSettingText, game.timerSetting->ToString(), 18);
        SetOffset(timer, Left, Right, clock, {3, 0});
    }
    // The date stands above the kind, which makes the kind the lower of the two and the one to
    // hang the ranking from.
    return kind;
}

Label* GamePreviewCollectionViewCell::CreateText(std::string name, const TextAttributes& style, std::string text,
                                                 float textHeight) {
    auto* label = UIObject::CreateLabel(content, std::move(name), style, ThemeColor::Profile::gamePreviewText,
                                        TextAlignment::Center, std::move(text));
    // The width is measured from the finished text, so neighbours that are placed by this label's
    // edges sit right next to the words.
    SetSize(label, label->preferredWidth(), textHeight);
    return label;
}

void GamePreviewCollectionViewCell::CreateRanking(const GamePreviewData& game, AnyNode heading) {
    constexpr Vec2 cardSize{200, 30.5f};
    auto* container = UIObject::Create(content, "PlayersContainer", cardSize);

    std::vector<PlayerScoringInfoView*> cards;
    // The list is empty only for the first line, so the leader alone gets the winner's look, even
    // in a tie. The push_back therefore has to follow the SetUp.
    for (const PlayerScoreData& line : game.dependencies->scoreCalculator.OrderPlayersByScore()) {
        auto* card = UIObject::Create<PlayerScoringInfoView>(container, {}, cardSize);
        card->SetUpForGamePreview(game.playerUIInfoCalculator.CalculatePlayerUIInfo(line.playerId), 40,
                                  /*isWinnerView=*/cards.empty());
        cards.push_back(card);
    }
    UILayout::StackToExpandVertically(cards, container, 20);

    // Four or five cards would run into the next game, so they move up and shrink.
    constexpr float roomBelowHeading = 200;
    // With cards 30.5 high and 20 apart, three take 131.5: the gap is held at 40 and the scale at
    // 1. Four take 182, so the gap drops to 22 and the scale to 178 / 182, about 0.98. Five take
    // 232.5, which gives about 0.77.
    const float gap = std::clamp(roomBelowHeading - container->height(), 22.f, 40.f);
    const float scale = std::min(1.f, (roomBelowHeading - gap) / container->height());
    // Scaling pulls towards the pivot. With it at the top, the first card keeps its distance from
    // the heading while the rest move up.
    SetPivot(container, Top);
    SetOffset(container, Top, Bottom, heading, {-10, -gap});
    container->node().scale = {scale, scale};
}

void GamePreviewCollectionViewCell::CreateArrowButton() {
    // The picture is a lying button, stood on its end.
    auto* background = UIObject::CreateImage(content, "Open Game", Pictures::Controls::pinkButtonBackground, {192, 40});
    toFinalScoringButton_ = background->node().AddComponent<BasicButton>();
    AnchorTo(background, Right, {-20, 0});
    background->node().rotation = 90;

    auto* arrow = UIObject::CreateImage(
        background, "Icon", Pictures::Controls::ActionButtonIconImage(ActionButtonIconStyle::ArrowRight), {22, 22});
    // Undoes the turn of the parent, 90 - 90 = 0, so the arrow still points to the right.
    arrow->node().rotation = -90;
}
