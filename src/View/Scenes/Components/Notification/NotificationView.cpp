/*
 * Builds a banner's background, button and one-line label, and picks its text by the kind of
 * notification. `Initialize` has to come before `SetUp` and before the taps or swipes are asked
 * for, since it creates the label, the button and the swipe stream that they use.
 */
#include "View/Scenes/Components/Notification/NotificationView.h"

#include "Bundle/Images/Backgrounds.h"
#include "KorvelUtilities/Base/Types/CaseShouldNotOccurException.h"
#include "KorvelUtilities/Rx/Triggers/ObservableSwipeTrigger.h"
#include "Texts/Texts.h"
#include "View/Scenes/MainMenuScene/Controls/MainMenuButton.h"

namespace {

std::string TextFor(GameNotification notification) {
    switch (notification) {
    case GameNotification::StartGame:
        return Texts::Value(Texts::UI::Notification::startGameNotification);
    case GameNotification::YourTurn:
        return Texts::Value(Texts::UI::Notification::yourTurnNotification);
    case GameNotification::GameStarted:
        return Texts::Value(Texts::UI::Notification::gameStartedNotification);
    }
    // Reached only by a value that is none of the enumerators, since each of those returns above.
    throw KorvelUtilities::Base::CaseShouldNotOccurException();
}

} // namespace

void NotificationView::Initialize() {
    UIView::Initialize();
    auto* background = UIObject::CreateSlicedImage(this, "Background",
                                                   BundleAssets::Image::Notification::ingameNotificationBackground);
    AnchorToStretchInParent(background);
    swipedUp_ = background->node()
                    .AddComponent<KorvelUtilities::Rx::ObservableSwipeTrigger>()
                    ->OnSwipeUpAsObservable()
                    .AsUnit();

    actionButton_ = UIObject::Create<MainMenuButton>(this, "ActionButton", {210, 40});
    actionButton_->SetUp(Texts::Value(Texts::UI::MainMenu::play), MainMenuButton::Style::WithText,
                         MainMenuButton::ColorStyle::Blue);
    AnchorTo(actionButton_, ReferencePoint::BottomRight, {-50, 17});

    descriptionText_ = UIObject::CreateLabel(this, "Description", ThemeTextAttributes::Notification::descriptionText,
                                             ThemeColor::Notification::descriptionTextColor, TextAlignment::Left);
    // A swipe may begin on the text, so the label leaves the touch to the background, which
    // carries the swipe trigger.
    descriptionText_->isHitTarget = false;
    FitOnOneLine(descriptionText_, 16);
    // The label gets what the button and 130 units of space leave, so the button has to exist by
    // now. On a banner 800 wide with a button 210 wide, that is 460.
    SetSize(descriptionText_, width() - actionButton_->width() - 130, 40);
    AnchorTo(descriptionText_, ReferencePoint::Left, {65, -15});
}

void NotificationView::SetUp(GameNotification notification) {
    descriptionText_->text = TextFor(notification);
}

Observable<Unit> NotificationView::actionButtonTapped() const {
    return actionButton_->tapped();
}
