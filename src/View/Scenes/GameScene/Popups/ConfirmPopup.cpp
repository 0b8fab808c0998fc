/*
 * Supplies the parts from which the confirmation popups are built, and turns taps into a single
 * answer. CreatePlate comes first, as it makes the container that CreateTexts and CreateButtons
 * add to. CreateButtons records each button under its type, and FirstAnswer reads that map to tell
 * which answer a tap stands for.
 */
#include "View/Scenes/GameScene/Popups/ConfirmPopup.h"

#include "KorvelUtilities/Base/Types/CaseShouldNotOccurException.h"
#include "Texts/Texts.h"

namespace {

using ButtonType = ConfirmActionPopupButtonType;
using ColorStyle = ActionButton::ColorStyle;

struct ButtonFace {
    std::string title;
    ColorStyle color;
};

// Gives each type its text and colour. Only Cancel takes its colour from the popup; the others
// look the same in all popups.
ButtonFace FaceOf(ButtonType type, ColorStyle cancelColor) {
    namespace Titles = Texts::UI::Button;
    switch (type) {
    case ButtonType::Cancel:
        return {Texts::Value(Titles::cancel), cancelColor};
    case ButtonType::ResetTurn:
        return {Texts::Value(Titles::resetTurn), ColorStyle::Burgundy};
    case ButtonType::Abandon:
        return {Texts::Value(Titles::abandon), ColorStyle::Red};
    case ButtonType::StartGame:
        return {Texts::Value(Titles::startGame), ColorStyle::Burgundy};
    case ButtonType::OK:
        return {Texts::Value(Titles::ok), ColorStyle::Blue};
    case ButtonType::Next:
        return {Texts::Value(Titles::next), ColorStyle::Blue};
    case ButtonType::DeleteAccount:
        return {Texts::Value(Titles::deleteAccount), ColorStyle::Red};
    case ButtonType::Play:
        return {Texts::Value(Titles::play), ColorStyle::Blue};
    case ButtonType::Quit:
        return {Texts::Value(Titles::quit), ColorStyle::Blue};
    }
    // Reached only by a value outside the enumeration, since each named type returns above.
    throw KorvelUtilities::Base::CaseShouldNotOccurException();
}

} // namespace

// Covers the buttons that exist at the time of the call, so it must come after CreateButtons.
// Without whenDismissed, taps outside and the back key give no answer.
Observable<ButtonType> ConfirmPopup::FirstAnswer(std::optional<ButtonType> whenDismissed) const {
    std::vector<Observable<ButtonType>> answers;
    for (const auto& [type, button] : buttons) {
        // Copies the type into the lambda, which outlives this pass of the loop.
        answers.push_back(button->tapped().Select([answer = type] { return answer; }));
    }
    if (whenDismissed) {
        const auto dismissed = tappedOutside().MergeWith(backKeyTapped());
        answers.push_back(dismissed.Select([answer = *whenDismissed] { return answer; }));
    }
    return Observable<ButtonType>::Merge(answers).First();
}

Image* ConfirmPopup::CreatePlate(const BundleImage& face) {
    backgroundFadeImage =
        UIObject::CreateImage(view, "BackgroundOverlay", ThemeColor::Popup::mainMenuBackgroundOverlay);
    // Makes the whole overlay tappable; tappedOutside reports its taps.
    backgroundButton_ = backgroundFadeImage->node().AddComponent<BackgroundButton>();
    AnchorToStretchInParent(backgroundFadeImage);

    contentContainer = UIObject::Create(view, "Content");
    auto* faceImage = UIObject::CreateImage(contentContainer, "Background", face);
    AnchorToStretchInParent(faceImage);
    return faceImage;
}

void ConfirmPopup::CreateTexts(Color descriptionColor) {
    titleText = UIObject::CreateLabel(contentContainer, "Title", ThemeTextAttributes::Popup::title,
                                      ThemeColor::Popup::titleText);
    FitOnOneLine(titleText, 18);

    descriptionText = UIObject::CreateLabel(contentContainer, "Description", ThemeTextAttributes::Popup::description,
                                            descriptionColor);
    AnchorTo(descriptionText, ReferencePoint::Center, {0, 20});
}

void ConfirmPopup::CreateButtons(const std::vector<ButtonType>& buttonsInOrder, const ButtonLook& look) {
    auto* container = UIObject::Create(contentContainer, "ButtonsContainer", look.size);
    AnchorTo(container, ReferencePoint::Bottom, {0, 40});

    std::vector<ActionButton*> row;
    for (const ButtonType type : buttonsInOrder) {
        auto [title, color] = FaceOf(type, look.cancelColor);
        auto* button = UIObject::Create<ActionButton>(container, "Button", look.size);
        button->SetStyle(ActionButton::Style::WithText, color);
        button->SetText(std::move(title), {}, TextAlignment::Center, FontStyles::Normal, look.fontSize);
        // The types in a row should differ: a second button of the same type would take the first
        // one's place in the map, and FirstAnswer would no longer hear the first.
        row.push_back(buttons[type] = button);
    }
    // Two buttons 230 wide take up 2 * 230 + 12 = 472.
    UILayout::StackToExpandHorizontally(row, container, 12);
}
