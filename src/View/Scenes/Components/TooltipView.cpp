/*
 * Shows a line of text on a plate that is resized with each new text and fades in.
 */
#include "View/Scenes/Components/TooltipView.h"

#include "Bundle/Images/Backgrounds.h"

namespace {

constexpr UIEdgeInsets textMargin(8);

} // namespace

void TooltipView::Initialize() {
    UIView::Initialize();
    AnchorToStretchInParent(UIObject::CreateImage(this, "Background", BundleAssets::Image::Tooltip::background));
    text_ = UIObject::CreateLabel(this, "Text", ThemeTextAttributes::Tooltip::text, ThemeColor::Tooltip::text);
    text_->wraps = false;
    AnchorToStretchInParent(text_, textMargin);
}

void TooltipView::SetText(std::string text) {
    text_->text = std::move(text);
    // The margins are added because the stretched label loses them again.
    SetSize(this, text_->PreferredSize(text_->preferredWidth()) + textMargin.size());
}

void TooltipView::Show() {
    // Made transparent before it becomes active, so that it does not flash up before the fade.
    varnelGroup->alpha = 0;
    SetActive(true);
    Tweens::Fade(varnelGroup, 1, 0.1f);
}
