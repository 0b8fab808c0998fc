/*
 * Lays out the user's numbers on a frame in the middle, with a tilted painting stand on either
 * side. Each element is placed by one made before it, starting from the frame, so the order of
 * creation matters. Once Initialize has built them, SetUp writes the numbers and
 * UpdateBestAndRecentGame fills the stands, independently of each other.
 */
#include "View/Scenes/MainMenuScene/Profile/Stats/StatsContentView.h"

#include "Bundle/Images/MainMenu.h"
#include "Controllers/Achievement/Achievements.h"
#include "View/Scenes/GameScene/Gameplay/ArtCard/ScoreView.h"
#include "View/Scenes/MainMenuScene/Controls/PaintingCreatorStandView.h"

namespace {

namespace Keys = Texts::UI::Profile;
namespace Styles = ThemeTextAttributes::Profile;
using enum ReferencePoint;

// The most that a title may take. The two narrow ones stand side by side with 50 between them, at
// most 96 + 50 + 96 = 242 of the frame's 333.
constexpr float wideTitleWidth = 230;
constexpr float narrowTitleWidth = 96;

} // namespace

void StatsContentView::Initialize() {
    UIView::Initialize();
    auto* frame =
        UIObject::CreateImage(this, "Stand Image", BundleAssets::Image::MainMenu::paintingFrameImage, {333, 516});
    AnchorTo(frame, Center, {0, -160});
    CreateNumbers(frame);
    CreateStands(frame);
}

void StatsContentView::CreateNumbers(AnyNode frame) {
    Label* highscoreTitle = CreateTitle(Keys::highestScore, Styles::highscoreText, wideTitleWidth);
    SetOffset(highscoreTitle, Top, frame, {-10, -25});
    highscoreView_ = UIObject::Create<ScoreView>(this, "Highscore", {50, 50});
    highscoreView_->SetBackground(std::nullopt);
    SetOffset(highscoreView_, Top, Bottom, highscoreTitle, {0, -10});

    Label* playedTitle = CreateTitle(Keys::gamesPlayed, Styles::gamesPlayedText, narrowTitleWidth);
    // This title ends 25 to the left of the score's middle, and the next one starts 25 to the
    // right of it.
    SetOffset(playedTitle, TopRight, Bottom, highscoreView_, {-25, -35});
    gamesPlayedText_ = CreateNumberBelow(playedTitle, "Games Played");

    Label* wonTitle = CreateTitle(Keys::won, Styles::gamesWonText, narrowTitleWidth);
    SetOffset(wonTitle, TopLeft, Bottom, highscoreView_, {25, -35});
    gamesWonText_ = CreateNumberBelow(wonTitle, "Games Won");

    Label* unlockedTitle = CreateTitle(Keys::achievementsUnlocked, Styles::achievementsUnlockedText, wideTitleWidth);
    // Measured from the score and not from the pair above, so the two have to be kept apart by
    // hand. The pair ends 35 + 24 + 15 + 35 = 109 below the score, which leaves 26.
    SetOffset(unlockedTitle, Top, Bottom, highscoreView_, {-5, -135});
    achievementsUnlockedText_ = CreateNumberBelow(unlockedTitle, "Achievements Unlocked");

    achievementsButton = CreateButton(Keys::achievements);
    SetOffset(achievementsButton, Top, Bottom, achievementsUnlockedText_, {0, -20});
}

// The right side mirrors the left: the tilt and the horizontal offsets change sign. Titles and
// buttons are children of this view and not of the stands, so they stay upright.
void StatsContentView::CreateStands(AnyNode frame) {
    bestGamesPaintingStandView_ = CreateStand("Best Games Stand", 8);
    SetOffset(bestGamesPaintingStandView_, TopRight, TopLeft, frame, {-35, 15});
    SetOffset(CreateTitle(Keys::bestGame, Styles::highscoreText, wideTitleWidth), Top, bestGamesPaintingStandView_,
              {-10, 40});
    bestGamesButton = CreateButton(Keys::bestGames);
    SetOffset(bestGamesButton, Bottom, bestGamesPaintingStandView_, {-10, 67});

    recentGamesPaintingStandView_ = CreateStand("Recent Games Stand", -8);
    SetOffset(recentGamesPaintingStandView_, TopLeft, TopRight, frame, {35, 15});
    SetOffset(CreateTitle(Keys::lastGame, Styles::highscoreText, wideTitleWidth), Top, recentGamesPaintingStandView_,
              {10, 40});
    recentGamesButton = CreateButton(Keys::recentGames);
    SetOffset(recentGamesButton, Bottom, recentGamesPaintingStandView_, {10, 67});
}

PaintingCreatorStandView* StatsContentView::CreateStand(std::string name, float rotation) {
    auto* stand = UIObject::Create<PaintingCreatorStandView>(this, std::move(name), {221, 431});
    // The stand is only for display here; the list opens from the separate button placed by it.
    stand->SetButtonEnabled(false);
    stand->node().rotation = rotation;
    return stand;
}

// A title twice as wide as allowed gets half its font size, and one that fits keeps it. The width
// is measured again after the change, so the box matches the shrunken text.
Label* StatsContentView::CreateTitle(const Texts::TextKey& title, const TextAttributes& style, float maxWidth) {
    auto* label = UIObject::CreateLabel(this, "Title", style, ThemeColor::Profile::statTitleTextColor,
                                        TextAlignment::Center, Texts::Value(title));
    // Only the width may shrink a title: the large ones are higher than their boxes.
    label->fontSize *= std::min(1.f, maxWidth / label->preferredWidth());
    SetSize(label, label->preferredWidth(), 24);
    return label;
}

Label* StatsContentView::CreateNumberBelow(AnyNode title, std::string name) {
    auto* number = UIObject::CreateLabel(this, std::move(name), Styles::statsText, ThemeColor::burgundy);
    // The box is 230 wide whatever the number, so under the narrow titles the two boxes overlap
    // each other. It must not catch taps meant for something else.
    number->isHitTarget = false;
    SetSize(number, wideTitleWidth, 35);
    SetOffset(number, Top, Bottom, title, {0, -15});
    return number;
}

MainMenuButton* StatsContentView::CreateButton(const Texts::TextKey& title) {
    auto* button = UIObject::Create<MainMenuButton>(this, {}, {217, 48});
    button->SetUp(Texts::Value(title), MainMenuButton::Style::WithText, MainMenuButton::ColorStyle::Pink);
    return button;
}

void StatsContentView::SetUp(const StatsUIData& statsData) {
    highscoreView_->SetNumber(statsData.highestScore);
    gamesPlayedText_->text = std::to_string(statsData.totalGamesPlayed);
    gamesWonText_->text = std::to_string(statsData.gamesWon);
    // The text gets the total as well, so it follows the list of achievements when that grows.
    achievementsUnlockedText_->text = Keys::NumberOfUnlockedAchievements(statsData.achievementsUnlocked,
                                                                         static_cast<int>(Achievements::all().size()));
}

void StatsContentView::UpdateBestAndRecentGame(const std::optional<PaintingData>& bestGamePaintingData,
                                               const std::optional<PaintingData>& mostRecentGamePaintingData) {
    // An empty optional is passed on and not skipped, so a stand also hears that it has no
    // painting to show.
    bestGamesPaintingStandView_->SetUp(bestGamePaintingData);
    recentGamesPaintingStandView_->SetUp(mostRecentGamePaintingData);
}
