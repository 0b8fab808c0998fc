/*
 * Builds a tutorial popup and fits it to one step. Assembly creates the parts with their styles
 * but leaves the plate unplaced; SetUp then fills in the texts, points the arrow and lays out the
 * plate. The texts have to come before the layout, because the plate's height is measured from the
 * description. The owner learns of the player's tap through tappedButton and closes the popup
 * itself.
 */
#include "View/Scenes/GameScene/Tutorial/TutorialPopupScreen.h"

#include "Bundle/Images/Backgrounds.h"
#include "Bundle/Images/Icons.h"
#include "Texts/Texts.h"
#include "View/Scenes/UIControls/ActionButton.h"

namespace {

constexpr Vec2 popupButtonSize{230, 60};
constexpr Vec2 arrowSize{69, 111};
constexpr Vec2 screenMargin{20, 30};

// Icons scale with the label's own font: at a font size of 20, a factor of 1.5 makes them 30.
void SetTextWithIcons(Label* label, const std::string& text, float spriteSizeFactor) {
    label->text = TextDecorator::ConvertTags(text, label->fontSize * spriteSizeFactor);
}

} // namespace

void TutorialPopupScreen::AssembleView() {
    // A bare graphic stretched over the whole view takes the taps meant for the board, without any
    // picture of its own.
    AnchorToStretchInParent(UIObject::CreateWithComponent<Graphic>(view, "BackgroundOverlay"));
    contentContainer = UIObject::Create(view, "Content");
    AnchorToStretchInParent(
        UIObject::CreateSlicedImage(contentContainer, "Background", BundleAssets::Image::Popup::background));
    // A child of the view and not of the content, since it is placed by its target wherever the
    // plate stands.
    arrowImage = UIObject::CreateImage(view, "Arrow", BundleAssets::Image::Icons::tutorialArrow, arrowSize);

    titleText = UIObject::CreateLabel(contentContainer, "Title", ThemeTextAttributes::Popup::title,
                                      ThemeColor::Popup::titleText);
    descriptionText = UIObject::CreateLabel(contentContainer, "Description", ThemeTextAttributes::Popup::description,
                                            ThemeColor::Popup::descriptionText);

    button = UIObject::Create<ActionButton>(contentContainer, "Next", popupButtonSize);
    button->SetStyle(ActionButton::Style::WithText, ActionButton::ColorStyle::Burgundy);
    button->SetText(Texts::Value(Texts::UI::Button::next), {}, TextAlignment::Center, FontStyles::Normal, 35);
}

void TutorialPopupScreen::SetUp(const std::string& title, const std::string& description, TutorialStep step) {
    const TutorialPopupData data = TutorialStepInfo::PopupPositionDataForTutorialStep(step);
    SetTextWithIcons(titleText, title, 1);
    SetTextWithIcons(descriptionText, description, data.spriteSizeFactor);
    PointArrow(data);
    UpdateLayout(data.popupPosition);
}

Observable<Unit> TutorialPopupScreen::tappedButton() const {
    return button->tapped();
}

void TutorialPopupScreen::PointArrow(const TutorialPopupData& data) {
    // Without a target the arrow is hidden and the step's arrow placement goes unused.
    arrowImage->SetActive(static_cast<bool>(data.arrowTarget));
    if (data.arrowTarget) {
        arrowImage->node().scale = data.arrow.scale;
        arrowImage->node().rotation = data.arrow.rotation;
        SetOffset(arrowImage, data.arrow.point, data.arrow.targetPoint, data.arrowTarget, data.arrow.offset);
    }
}

void TutorialPopupScreen::UpdateLayout(ReferencePoint popupPosition) {
    // Only a popup on the right is narrowed, and only where there is no extra vertical space. Its
    // text is then 400 - 52 = 348 wide instead of 615 - 52 = 563.
    const bool isNarrow = popupPosition == ReferencePoint::Right && !VarnelSettings::hasExtraVerticalSpace();
    const float popupWidth = isNarrow ? 400 : 615;
    const float textWidth = popupWidth - 52;
    // Measured at the width the text is about to get; a narrower plate wraps more lines and has to
    // grow taller.
    const float descriptionHeight = descriptionText->PreferredSize(textWidth).y;

    SetSize(contentContainer, popupWidth, descriptionHeight + 298);
    // Turns the margin towards the middle of the screen. TopRight is (1, 1), which gives (-1, -1)
    // and an offset of (-20, -30); Center is (0.5, 0.5), which gives no offset at all.
    const Vec2 inwards = Vec2::Uniform(1) - NormalizedPosition(popupPosition) * 2;
    AnchorTo(contentContainer, popupPosition, inwards * screenMargin);

    SetSize(titleText, textWidth, 23);
    AnchorTo(titleText, ReferencePoint::Top, {0, -40});
    SetSize(descriptionText, textWidth, descriptionHeight);
    AnchorTo(descriptionText, ReferencePoint::Center, {0, 20});
    AnchorTo(button, ReferencePoint::Bottom, {0, 40});
}
