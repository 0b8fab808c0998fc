/*
 * Maps enum values to icon constants of the header. The element and slot lookups name each case
 * and throw CaseShouldNotOccurException for a value outside the enum, while the input icon lookup
 * has one answer for all types.
 */
#include "Bundle/Images/Icons.h"

#include "GameModel/Domain/ArtCard/ArtCardIcon.h"
#include "GameModel/Domain/PositionData.h"
#include "KorvelUtilities/Base/Types/CaseShouldNotOccurException.h"

namespace BundleAssets::Image::Icons {

using KorvelUtilities::Base::CaseShouldNotOccurException;

BundleImage ElementIconImageForType(ArtCardIconElement element) {
    switch (element) {
    case ArtCardIconElement::Hue:
        return hueIcon;
    case ArtCardIconElement::Shape:
        return shapeIcon;
    case ArtCardIconElement::Texture:
        return textureIcon;
    case ArtCardIconElement::Tone:
        return toneIcon;
    }
    throw CaseShouldNotOccurException();
}

BundleImage SlotIndicatorImageForPosition(PaintingOrder paintingOrder) {
    switch (paintingOrder) {
    case PaintingOrder::Bottom:
        return slotBottomIndicator;
    case PaintingOrder::Middle:
        return slotMiddleIndicator;
    case PaintingOrder::Top:
        return slotTopIndicator;
    }
    throw CaseShouldNotOccurException();
}

// The parameter stays unnamed because the result does not depend on it, which also avoids a
// warning about an unused parameter.
BundleImage InputIconImageForIconType(InputIconType /*iconType*/) {
    return keyIcon;
}

} // namespace BundleAssets::Image::Icons
