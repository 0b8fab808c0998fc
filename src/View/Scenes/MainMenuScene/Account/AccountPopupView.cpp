/*
 * Builds the panel that the account forms share and makes the rows, lines and buttons they fill it
 * with. A form calls CreateFrame first, since it fixes the size that the background and text lines
 * depend on, and makes the banner and message line. The other makers only create and configure a
 * control; the form then places it, often by chaining PlaceBelow downwards. The y axis points up,
 * so a negative offset moves a node down.
 */
#include "View/Scenes/MainMenuScene/Account/AccountPopupView.h"

#include "Bundle/Images/Backgrounds.h"

namespace Pictures = BundleAssets::Image::Popup;
namespace Keys = Texts::UI::Profile;
using ContentType = UIInputText::ContentType;

// The size is set before anything is created, because CreateBackground reads size() and CreateLine
// reads width(). The title comes after the background because its banner is a child of the
// background image.
void AccountPopupView::CreateFrame(const Frame& frame) {
    constexpr float lowRowHeight = 26;
    // `frame.size` allows 26 for each growing row, and the rest of the default row height is added
    // here. Were that height 40, three rows would add 3 * 14 = 42.
    const float growth = frame.growingRowCount * (MainMenuInputView::defaultSize().y - lowRowHeight);
    SetSize(this, frame.size + Vec2(0, growth));
    CreateBackground(frame);
    CreateTitle(frame);
    errorMessageText = CreateLine("Message", ThemeColor::red, {});

    xButton_ = UIObject::Create<ActionButton>(this, "Close", {56, 48});
    xButton_->SetStyle(ActionButton::Style::Simple, ActionButton::ColorStyle::Burgundy, ActionButton::IconStyle::X,
                       ActionButton::Size::Small);
    SetOffset(xButton_, ReferencePoint::Center, ReferencePoint::TopRight, this, frame.xButtonOffset);
}

void AccountPopupView::CreateBackground(const Frame& frame) {
    // Tests whether a lift was given, not its value, so a lift of 0 still takes the second path.
    if (!frame.backgroundLift) {
        contentBackgroundImage =
            UIObject::CreateSlicedImage(this, "Content Background", Pictures::mainMenuBackground, size());
        return;
    }
    // A 640 by 350 panel gets a 634 by 292 image; with a lift of 11 that leaves 47 free at the
    // top.
    contentBackgroundImage =
        UIObject::CreateImage(this, "Content Background", Pictures::mainMenuBackground, size() - Vec2(6, 58));
    AnchorTo(contentBackgroundImage, ReferencePoint::Bottom, {0, *frame.backgroundLift});
}

void AccountPopupView::CreateTitle(const Frame& frame) {
    titleBackgroundImage = UIObject::CreateImage(contentBackgroundImage, "Title Background", Pictures::titleBackground,
                                                 frame.bannerSize, ThemeColor::MainMenu::popupTitleBackground);
    AnchorTo(titleBackgroundImage, ReferencePoint::Top, {0, 30});

    auto* title = UIObject::CreateLabel(this, "Title", ThemeTextAttributes::Popup::title, ThemeColor::Popup::titleText,
                                        TextAlignment::Center, Texts::Value(frame.title));
    SetSize(title, frame.titleWidth, 50);
    FitOnOneLine(title, 18);
    SetOffset(title, ReferencePoint::Center, titleBackgroundImage, {0, frame.titleLift});
}

MainMenuInputView* AccountPopupView::CreateEmailInput() {
    return CreateInput("Email Input", Keys::email, 50, ContentType::EmailAddress);
}

MainMenuInputView* AccountPopupView::CreatePasswordInput(std::string name, const Texts::TextKey& title) {
    return CreateInput(std::move(name), title, 20, ContentType::Password);
}

MainMenuInputView* AccountPopupView::CreateVerificationCodeInput() {
    return CreateInput("Verification Code Input", Keys::verificationCode, 6, ContentType::Standard);
}

MainMenuInputView* AccountPopupView::CreateInput(std::string name, const Texts::TextKey& title, int characterLimit,
                                                 ContentType contentType) {
    auto* row = UIObject::Create<MainMenuInputView>(this, std::move(name), MainMenuInputView::defaultSize());
    row->inputText->SetContentType(contentType);
    row->SetUp(Texts::Value(title), {}, characterLimit, Texts::Value(title), MainMenuInputView::InputSize::LongTitle);
    row->editButtonTapped().Subscribe(row, [row] { row->inputText->inputField->Activate(); });
    return row;
}

Label* AccountPopupView::CreateLine(std::string name, Color color, std::string text) {
    auto* line = UIObject::CreateLabel(this, std::move(name), ThemeTextAttributes::Profile::accountInfoText, color,
                                       TextAlignment::Center, std::move(text));
    // Plain text takes no taps; a line that is to be tapped has to turn this back on, as the
    // sign-in form does.
    line->isHitTarget = false;
    SetSize(line, width() - 60, lineHeight);
    line->wraps = false;
    return line;
}

Label* AccountPopupView::CreateVerificationHint() {
    return CreateLine("Hint", ThemeColor::burgundy, Texts::Value(Keys::emailVerificationCodeText));
}

MainMenuButton* AccountPopupView::CreateButton(std::string name, const Texts::TextKey& title) {
    auto* button = UIObject::Create<MainMenuButton>(this, std::move(name), {237, 48});
    button->SetUp(Texts::Value(title), MainMenuButton::Style::WithText, MainMenuButton::ColorStyle::Burgundy);
    return button;
}

// A gap of 0 makes the edges touch, and a larger one moves `node` further down. The position is
// taken from `above`, so place that one first.
void AccountPopupView::PlaceBelow(AnyNode node, AnyNode above, float gap) {
    SetOffset(node, ReferencePoint::Top, ReferencePoint::Bottom, above, {0, -gap});
}
