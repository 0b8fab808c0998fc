/*
 * Builds the intro's pictures, places them and supplies the sequences that bring them in and take
 * them out. Layout runs at the end of assembly, so both animations work on pictures already in
 * place. One logo near the centre is the reference for two others, while the last two keep to the
 * bottom corners.
 */
#include "View/Scenes/IntroScene/InitialScreen.h"

#include "Bundle/BundleAssets.h"

namespace Pictures = BundleAssets::Image::MainMenu;

Sequence InitialScreen::AnimateAppear() {
    // From reverses the tween, which runs from alpha 0 up to the picture's present alpha.
    const auto fadeIn = [](Image* image, float duration) { return Tweens::Fade(image, 0, duration).From(); };
    // Join starts a fade together with the one inserted just before it. The last pair starts at 3
    // and takes 1, so the whole sequence lasts 4 seconds.
    return Sequence(view)
        .Insert(0, fadeIn(backgroundImage, 2))
        .Insert(1.5f, fadeIn(varnelLogo, 1))
        .Insert(2.5f, fadeIn(korvelLogo, 1))
        .Join(fadeIn(olbrathGamesLogo, 1))
        .Insert(3, fadeIn(zefkoLogo, 1))
        .Join(fadeIn(pelmoLogo, 1));
}

Sequence InitialScreen::AnimateDisappear() {
    constexpr float duration = 0.5f;
    constexpr float overshoot = 4;
    // The second pair starts before the first has finished, and everything is over after 0.2 + 0.5
    // = 0.7 seconds.
    return Sequence(view)
        .Insert(0, Tweens::Fade(zefkoLogo, 0, duration))
        .Join(Tweens::Fade(pelmoLogo, 0, duration))
        .Insert(0.2f, TweenLibrary::SinkIn(korvelLogo, duration, overshoot))
        .Join(TweenLibrary::SinkIn(olbrathGamesLogo, duration, overshoot));
}

void InitialScreen::AssembleView() {
    backgroundImage = UIObject::CreateImage(view, "Background", Pictures::mainMenuBg);
    backgroundImage->material = BundleLoader::Load(BundleAssets::Material::mainMenuCoverDistortion);
    varnelLogo = UIObject::CreateImage(view, "VarnelLogo", Pictures::varnelLogo, {392, 128});
    korvelLogo = UIObject::CreateAspectImage(view, "KorvelLogo", Pictures::korvelLogo, {243.97, 158});
    zefkoLogo = UIObject::CreateImage(view, "ZefkoLogo", Pictures::zefkoLogo, {98.4, 52.73});
    olbrathGamesLogo = UIObject::CreateImage(view, "OlbrathGamesLogo", Pictures::olbrathGamesLogo, {128, 127});
    pelmoLogo = UIObject::CreateImage(view, "PelmoLogo", Pictures::pelmoLogo, {226, 54});
    InitializeLayout();
}

void InitialScreen::InitializeLayout() {
    AnchorToAspectFillInParent(backgroundImage);
    AnchorTo(backgroundImage, ReferencePoint::Left);

    // Placed before the two logos that are positioned from it.
    AnchorTo(varnelLogo, ReferencePoint::Center, Vec2(0, VarnelSettings::hasExtraVerticalSpace() ? 30 : 50));
    // This logo's right edge lies 40 past the middle of the one above and the next one's left edge
    // 80 past it, which leaves a gap of 40 between them.
    SetOffset(korvelLogo, ReferencePoint::TopRight, ReferencePoint::Bottom, varnelLogo, {40, -20});
    SetOffset(olbrathGamesLogo, ReferencePoint::TopLeft, ReferencePoint::Bottom, varnelLogo, {80, -20});

    FollowSafeArea([this](UIEdgeInsets insets) {
        // A right inset of 40 moves the logo 40 + 25 = 65 in from the edge.
        AnchorTo(zefkoLogo, ReferencePoint::BottomRight, {-(insets.right + 25), 15});
        AnchorTo(pelmoLogo, ReferencePoint::BottomLeft, {insets.left + 25, 15});
    });
}
