/*
 * Makes background images filled with a two-colour gradient; the horizontal and vertical makers
 * both go through CreateGradientImage and differ only in the direction flag.
 */
#pragma once

#include "KorvelUtilities/UIKit/UIUtilities/UIObject.h"

namespace KorvelUtilities::UIKit::GradientHelper {

inline Platform::Image* CreateGradientImage(AnyNode parent, Platform::Image::Gradient gradient) {
    Platform::Image* image = UIObject::CreateImage(parent, "BackgroundGradient");
    // As no hit target, the background lets taps through to what lies behind it.
    image->isHitTarget = false;
    image->gradient = gradient;
    return image;
}

inline Platform::Image* CreateHorizontalGradientImage(AnyNode parent, Color leftColor, Color rightColor) {
    return CreateGradientImage(parent, {leftColor, rightColor, /*isVertical=*/false});
}

inline Platform::Image* CreateVerticalGradientImage(AnyNode parent, Color topColor, Color bottomColor) {
    return CreateGradientImage(parent, {topColor, bottomColor, /*isVertical=*/true});
}

} // namespace KorvelUtilities::UIKit::GradientHelper
