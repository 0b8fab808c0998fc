/*
 * Puts the menu's plate behind a column of three text buttons. Initialize creates everything, and
 * the buttons hang from the plate's edges or from each other.
 */
#include "View/Scenes/GameScene/Hud/Menu/MenuOptionsView.h"

#include "Bundle/Images/Backgrounds.h"
#include "Texts/Texts.h"

void MenuOptionsView::Initialize() {
    UIView::Initialize();
    const BundleImage& plate = BundleAssets::Image::Popup::menuOptionsViewBackground;
    // The plate has the view's size but is moved back by its insets' centre offset, so that its
    // content is centred rather than the whole picture.
    AnchorTo(UIObject::CreateSlicedImage(this, "Background", plate, size()), ReferencePoint::Center,
             -plate.contentInsets().centerOffset());

    namespace Titles = Texts::UI::Button;
    using ColorStyle = ActionButton::ColorStyle;
    resumeButton = CreateOption("ResumeButton", ColorStyle::Blue, Texts::Value(Titles::resume), 34);
    mainMenuButton = CreateOption("MainMenuButton", ColorStyle::Blue, Texts::Value(Titles::mainMenu), 34);
    abandonGameButton = CreateOption("LeaveGameButton", ColorStyle::Red, Texts::Value(Titles::abandonGame), 32);

    AnchorTo(resumeButton, ReferencePoint::Top, {0, -35});
    SetOffset(mainMenuButton, ReferencePoint::Top, ReferencePoint::Bottom, resumeButton, {0, -20});
    // Hung from the bottom edge, so hiding this button moves neither of the others. At the default
    // height of 319 they span 35 to 83, 103 to 151 and 236 to 284 from the top.
    AnchorTo(abandonGameButton, ReferencePoint::Bottom, {0, 35});
}

ActionButton* MenuOptionsView::CreateOption(std::string name, ActionButton::ColorStyle color, std::string title,
                                            float fontSize) {
    auto* button = UIObject::Create<ActionButton>(this, std::move(name), {237, 48});
    button->SetStyle(ActionButton::Style::WithText, color);
    button->SetText(std::move(title), {}, TextAlignment::Center, FontStyles::Normal, fontSize);
    return button;
}
