/*
 * Supplies what the online popups share: the frame, the buttons, and the handling of close and
 * action taps. A derived screen calls CreateFrame first, as the other builders put their parts
 * into its content, and then CreateButtons. Only after both can closeRequested and Requests be
 * used, because they read the buttons' taps.
 */
#include "View/Scenes/MainMenuScene/Play/Online/Popups/OnlinePopupScreen.h"

#include "Bundle/Images/Backgrounds.h"
#include "View/Scenes/MainMenuScene/Controls/MainMenuButton.h"
#include "View/Scenes/UIControls/ActionButton.h"
#include "View/Scenes/UIControls/BackgroundButton.h"

namespace {
constexpr double secondsBetweenRequests = 0.2;
}

Observable<Unit> OnlinePopupScreen::closeRequested() const {
    // The X, the dimmed background and the back key all count as the same wish to close.
    return Observable<Unit>::Merge({xButton_->tapped(), backgroundButton_->tapped(), backKeyTapped()});
}

// Turns taps on the action button into requests, one at a time. A tap while a request runs does
// not start another but serves as its cancel signal.
Observable<JoinGameResult> OnlinePopupScreen::Requests(Send send) const {
    // Shared, because the steps below outlive this call and must all see the same flag.
    const auto isRunning = std::make_shared<bool>(false);
    const auto taps = actionButton->tapped();
    // A tap at 0 s starts a request. If the answer comes at 0.1 s, a tap at 0.15 s is still
    // dropped by the throttle, and one at 0.25 s starts the next.
    return taps.Where([isRunning] { return !*isRunning; })
        .ThrottleFirst(secondsBetweenRequests)
        .SelectMany([=] {
            *isRunning = true;
            return send(/*canceled=*/taps);
        })
        .Do([isRunning] { *isRunning = false; });
}

void OnlinePopupScreen::CreateFrame(Vec2 size, const BundleImage& titlePicture, const TextAttributes& titleStyle,
                                    const Texts::TextKey& title) {
    background = UIObject::CreateImage(view, "Background", ThemeColor::Popup::mainMenuBackgroundOverlay);
    AnchorToStretchInParent(background);
    // The overlay fills the whole view and is itself a button.
    backgroundButton_ = background->node().AddComponent<BackgroundButton>();

    content = UIObject::Create<UIView>(view, "Content", size);
    UIObject::CreateImage(content, "Panel", BundleAssets::Image::Popup::mainMenuBackground, size);
    titleBackgroundImage =
        UIObject::CreateImage(content, "Title Background", titlePicture, {410, 71}, ThemeColor::burgundy);
    // The title picture rises 10 above the panel's top edge.
    AnchorTo(titleBackgroundImage, ReferencePoint::Top, {0, 10});

    Label* titleText = UIObject::CreateLabel(content, "Title", titleStyle, ThemeColor::Popup::titleText,
                                             TextAlignment::Center, Texts::Value(title));
    FitOnOneLine(titleText, 18);
    SetSize(titleText, 290, 50);
    SetOffset(titleText, ReferencePoint::Center, titleBackgroundImage, {0, -5});
}

void OnlinePopupScreen::CreateButtons(const Texts::TextKey& actionTitle, Vec2 actionSize) {
    actionButton = UIObject::Create<MainMenuButton>(content, "Action", actionSize);
    actionButton->SetUp(Texts::Value(actionTitle), MainMenuButton::Style::WithText,
                        MainMenuButton::ColorStyle::Burgundy);
    AnchorTo(actionButton, ReferencePoint::Bottom, {0, 20});

    xButton_ = UIObject::Create<ActionButton>(content, "Close", {56, 48});
    xButton_->SetStyle(ActionButton::Style::Simple, ActionButton::ColorStyle::Burgundy, ActionButton::IconStyle::X,
                       ActionButton::Size::Small);
    AnchorTo(xButton_, ReferencePoint::TopRight);
}

Image* OnlinePopupScreen::CreateIcon(std::string name, const BundleImage& icon, Vec2 size) {
    return UIObject::CreateImage(content, std::move(name), icon, size, ThemeColor::burgundy);
}

void OnlinePopupScreen::CreateArt(const BundleImage& picture, Vec2 size, ReferencePoint corner, Vec2 offset) {
    Image* art = UIObject::CreateImage(content, "Art Image", picture, size);
    // Decoration must not catch taps meant for controls that it overlaps.
    art->isHitTarget = false;
    AnchorTo(art, corner, offset);
}
