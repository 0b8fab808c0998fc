/*
 * Builds a minus sign followed by cost_ token images, once, when the view is initialized. The
 * tokens are stacked in a container of their own, which is then stacked with the sign, so the
 * view's width follows from the cost.
 */
#include "View/Scenes/GameScene/Gameplay/Market/InspirationTokenCostView.h"

#include "Bundle/Images/Gameplay.h"
#include "Bundle/Images/Icons.h"

void InspirationTokenCostView::Initialize() {
    UIView::Initialize();
    // The price is for show only and must not catch taps.
    varnelGroup->takesHits = false;

    auto* tokensContainer = UIObject::Create(this, "Tokens", {0, defaultHeight});
    // The cost must not be negative: the cast would turn it into a huge count.
    std::vector<Image*> tokenImages(static_cast<std::size_t>(cost_));
    for (Image*& tokenImage : tokenImages) {
        tokenImage = UIObject::CreateImage(tokensContainer, "Token",
                                           BundleAssets::Image::Gameplay::blueInspirationToken, {16.97, defaultHeight});
    }
    // This must come before the outer stacking, which needs the container's final width.
    UILayout::StackToExpandHorizontally(tokenImages, tokensContainer, 5);

    Image* minusImage = UIObject::CreateImage(this, "MinusImage", BundleAssets::Image::Icons::minusIcon, {12, 4});
    SetHeight(this, defaultHeight);
    UILayout::StackToExpandHorizontally({minusImage, tokensContainer}, this, 3);
}
