/*
 * Shows one player type and turns taps on the arrows into requests for the type before or after it
 * in a fixed cycle. A tap changes nothing here: the owner receives the request and, if it agrees,
 * calls `SetUp`, which replaces both the title and the type that the next tap starts from.
 */
#include "View/Scenes/MainMenuScene/Play/Seats/HumanAIPickerView.h"

#include "Bundle/Images/Icons.h"
#include "Bundle/Images/MainMenu.h"

namespace {

namespace Pictures = BundleAssets::Image;

// The order here is the order in which the arrows lead through the types.
constexpr std::array playerTypes{
    PlayerTypeData{PlayerType::Human, std::nullopt},
    PlayerTypeData{PlayerType::AI, AIDifficulty::Easy},
    PlayerTypeData{PlayerType::AI, AIDifficulty::Medium},
    PlayerTypeData{PlayerType::AI, AIDifficulty::Hard},
};

// Adding the table's size keeps the left side of % from going negative at the first entry: from
// the person at index 0, a step of -1 gives (0 - 1 + 4) % 4 = 3, the hard computer player. From
// there a step of 1 gives (3 + 1 + 4) % 4 = 0, the person again.
PlayerTypeData Neighbour(const PlayerTypeData& type, int step) {
    const auto index = std::ranges::find(playerTypes, type) - playerTypes.begin();
    return playerTypes[(index + step + std::ssize(playerTypes)) % std::ssize(playerTypes)];
}

} // namespace

Vec2 HumanAIPickerView::defaultSize() {
    return VarnelSettings::hasExtraVerticalSpace() ? Vec2(140, 30) : Vec2(130, 36);
}

void HumanAIPickerView::Initialize() {
    UIView::Initialize();
    auto* background = UIObject::CreateImage(this, "Background", Pictures::MainMenu::humanAIPlayerBackground);
    background->isHitTarget = false;
    AnchorToAspectFillInParent(background);

    titleText_ = UIObject::CreateLabel(this, "Title", ThemeTextAttributes::MainMenu::humanAIPlayerText(),
                                       ThemeColor::MainMenu::humanAIPickerText);
    FitOnOneLine(titleText_, 10);
    // The 46 covers both arrows, each inset by 10 and 8 wide, and 5 more on either side, so that
    // the title stays clear of them.
    SetSize(titleText_, width() - 46, 20);

    leftArrowButton = CreateArrow("Left Arrow", Pictures::Icons::simpleLeftArrow, ReferencePoint::Left, 10);
    rightArrowButton = CreateArrow("Right Arrow", Pictures::Icons::simpleRightArrow, ReferencePoint::Right, -10);
}

BasicButton* HumanAIPickerView::CreateArrow(const std::string& name, const BundleImage& picture, ReferencePoint side,
                                            float offset) {
    auto* arrow = UIObject::CreateImage(this, name, picture, {8, 13});
    AnchorTo(arrow, side, {offset, 0});

    // The arrow itself is too small for a finger.
    UIObject::CreateWithComponent<Graphic>(arrow, name + " Button", {40, 40});
    // The button sits on the arrow's own node, while the larger graphic is a child of it.
    return arrow->node().AddComponent<BasicButton>();
}

void HumanAIPickerView::SetUp(const PlayerTypeData& playerTypeData) {
    playerTypeData_ = playerTypeData;
    titleText_->text = Texts::UI::MainMenu::TextForPlayerType(playerTypeData);
}

void HumanAIPickerView::EnableArrows(bool enable) {
    leftArrowButton->SetActive(enable);
    rightArrowButton->SetActive(enable);
}

// The current type is read at the moment of the tap, not when the stream is made, so one
// subscription stays right across later calls of `SetUp`. The lambdas hold `this`, so the view has
// to outlive the subscription.
Observable<PlayerTypeData> HumanAIPickerView::playerTypeRequested() const {
    return leftArrowButton->tapped()
        .Select([this] { return Neighbour(playerTypeData_, -1); })
        .MergeWith(rightArrowButton->tapped().Select([this] { return Neighbour(playerTypeData_, 1); }));
}
