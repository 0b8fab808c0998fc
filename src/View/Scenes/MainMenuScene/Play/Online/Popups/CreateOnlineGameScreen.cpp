/*
 * Builds the form for a new game and keeps its three choices: player count, timer and privacy.
 * Each control's tap goes through one setter that stores the value and redraws the control, so
 * what is shown and what configuration() returns stay in step. Choose uses the same setters, both
 * for the defaults and for choices carried over from another form.
 */
#include "View/Scenes/MainMenuScene/Play/Online/Popups/CreateOnlineGameScreen.h"

#include "Bundle/Images/Icons.h"
#include "Bundle/Images/MainMenu.h"
#include "Controllers/GameMechanism/TimerSettings.h"
#include "View/Scenes/MainMenuScene/Controls/CheckboxItemView.h"
#include "View/Scenes/MainMenuScene/Controls/MiscButton.h"
#include "View/Scenes/MainMenuScene/Play/Seats/AddRemovePlayerView.h"

namespace {

namespace Keys = Texts::UI::MainMenu;
namespace Pictures = BundleAssets::Image;

/// A number of the timer's units, worded in the language in force.
std::string TimerDurationText(const TimerSetting& timer, int units) {
    // Every unit other than hours is worded as minutes.
    const auto& unit = timer.unitType == TimerUnitType::Hours ? Keys::timerHours : Keys::timerMinutes;
    return Texts::InsertValuesIntoText(Texts::Value(unit), std::to_string(units));
}

/// Such as "real-time - 3min per move + 5min total reserve".
std::string TimerSettingLongFormatText(const TimerSetting& timer) {
    const bool isInHours = timer.unitType == TimerUnitType::Hours;
    return Texts::InsertValuesIntoText(
        Texts::Value(Keys::timerSetting),
        std::array{Texts::Value(isInHours ? Keys::turnBasedText : Keys::realTimeText),
                   TimerDurationText(timer, timer.moveDurationInUnits), Texts::Value(Keys::perMove),
                   TimerDurationText(timer, timer.reserveTimeInUnits), Texts::Value(Keys::totalReserve)});
}

// Picks the shape for a button's place in the joined row. With four timers the places are Left,
// Center, Center, Right; a single timer would get Left.
MiscButtonPosition PositionOfTimerButton(std::size_t index) {
    if (index == 0) {
        return MiscButtonPosition::Left;
    }
    return index + 1 == TimerSettings::all.size() ? MiscButtonPosition::Right : MiscButtonPosition::Center;
}

} // namespace

APIMatchmakingConfiguration CreateOnlineGameScreen::configuration() const {
    // The maximum and minimum are the same number, so the game is for exactly the chosen count.
    return {.timer = TimerSettings::all.at(timerIndex_).ToAPITimerConfiguration(),
            .maxNumberOfPlayers = playerCount_,
            .minNumberOfPlayers = playerCount_,
            .isPrivate = isPrivateGame_,
            .gameMode = "base"};
}

void CreateOnlineGameScreen::AssembleView() {
    CreateFrame({640, 450}, Pictures::MainMenu::OnlineGameTab::createOnlineGameTitleBackground,
                ThemeTextAttributes::MainMenu::OnlineGameTab::createOnlineGameTitleText, Keys::createOnlineGame);
    CreatePlayerCount();
    // The order matters: the timer row hangs below the player count, and the private game row is
    // placed from the timer row that is handed on here.
    CreatePrivateGameRow(CreateTimerButtons());
    CreateArt(Pictures::MainMenu::ArtImage::fruitBasket, {124, 348}, ReferencePoint::BottomRight, {20, -30});
    CreateButtons(Keys::create, {237, 48});

    // Comes last because the setters write to the controls made above. It also replaces the player
    // count of 0 that the field starts with.
    Choose({});
}

void CreateOnlineGameScreen::Choose(const Choices& choices) {
    SelectPlayers(choices.playerCount);
    SelectTimer(choices.timerIndex);
    SetIsPrivateGame(choices.isPrivate);
}

void CreateOnlineGameScreen::CreatePlayerCount() {
    addRemovePlayerView_ = UIObject::Create<AddRemovePlayerView>(content, "AddRemovePlayerView");
    SetOffset(addRemovePlayerView_, ReferencePoint::Top, ReferencePoint::Bottom, titleBackgroundImage, {0, -28});
    // Asks for one more without checking the limit, since SelectPlayers clamps the result.
    addRemovePlayerView_->addPlayerTapped().Subscribe(this, [this] { SelectPlayers(playerCount_ + 1); });
    addRemovePlayerView_->removePlayerTapped().Subscribe(this, [this] { SelectPlayers(playerCount_ - 1); });
}

UIElement* CreateOnlineGameScreen::CreateTimerButtons() {
    UIElement* row = UIObject::Create(content, "TimerButtons", {0, MiscButton::defaultHeight});
    for (std::size_t index = 0; index < TimerSettings::all.size(); ++index) {
        auto* button = timerButtons_.emplace_back(UIObject::Create<MiscButton>(row, {}, {95, row->height()}));
        button->SetUp(TimerSettings::all[index].ToString(), PositionOfTimerButton(index));
        // The index is captured by value, as each button must keep its own.
        button->tapped().Subscribe(this, [this, index] { SelectTimer(index); });
    }
    // The negative gap lets neighbours overlap by 3, so that they look like one bar: four buttons
    // of 95 give a row of 371.
    UILayout::StackToExpandHorizontally(timerButtons_, row, -3);
    SetOffset(row, ReferencePoint::Top, ReferencePoint::Bottom, addRemovePlayerView_, {0, -30});

    gameExplanationText_ =
        UIObject::CreateLabel(content, "Explanation", ThemeTextAttributes::MainMenu::onlineGameExplanationText,
                              ThemeColor::MainMenu::onlineGameExplanationText);
    FitOnOneLine(gameExplanationText_, 12);
    // The row has its full width only after the stacking above; before that it is 0.
    SetSize(gameExplanationText_, row->width(), 22);
    SetOffset(gameExplanationText_, ReferencePoint::Top, ReferencePoint::Bottom, row, {0, -15});
    return row;
}

void CreateOnlineGameScreen::CreatePrivateGameRow(AnyNode timerRow) {
    privateGameCheckboxView_ = UIObject::Create<CheckboxItemView>(content, "Private Game", {400, 35});
    privateGameCheckboxView_->SetUp(Texts::Value(Keys::isPrivateGame));
    SetOffset(privateGameCheckboxView_, ReferencePoint::Top, ReferencePoint::Bottom, timerRow, {0, -60});
    // Reads the flag at the time of the tap, so each tap flips the current state.
    privateGameCheckboxView_->checkmarkButtonTapped().Subscribe(this, [this] { SetIsPrivateGame(!isPrivateGame_); });

    Image* timeIcon = CreateIcon("Time Image", Pictures::Icons::timeIcon, {27, 31});
    SetOffset(timeIcon, ReferencePoint::Right, ReferencePoint::Left, timerRow, {-30, 0});
    SetOffset(CreateIcon("Key Image", Pictures::Icons::keyIcon, {39, 20}), ReferencePoint::Top, ReferencePoint::Bottom,
              timeIcon, {0, -75});
}

void CreateOnlineGameScreen::SelectPlayers(int count) {
    // At the maximum, a tap on add asks for one more and gets the maximum back. The same holds for
    // remove at the minimum.
    playerCount_ = std::clamp(count, GameConstants::minNumberOfPlayers, GameConstants::maxNumberOfPlayers);
    addRemovePlayerView_->UpdatePlayerCount(playerCount_);
}

// The index must be below the number of timer settings, because it picks both a button and a
// setting.
void CreateOnlineGameScreen::SelectTimer(std::size_t index) {
    timerIndex_ = index;
    // Goes through all the buttons, so the one selected before is reset without having to be
    // remembered.
    for (MiscButton* button : timerButtons_) {
        button->SetSelectionState(button == timerButtons_[index] ? UISelectionState::Selected
                                                                 : UISelectionState::Normal);
    }
    gameExplanationText_->text = TimerSettingLongFormatText(TimerSettings::all.at(index));
}

void CreateOnlineGameScreen::SetIsPrivateGame(bool isPrivate) {
    isPrivateGame_ = isPrivate;
    privateGameCheckboxView_->SetCheckboxImage(isPrivate);
}
