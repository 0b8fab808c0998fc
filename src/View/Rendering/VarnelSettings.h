#pragma once

#include "Platform/Core/Geometry.h"
#include "View/Rendering/ResolutionData.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace KorvelUtilities::UIKit {
class UIVarnel;
}

struct LanguageData {
    /// What the language picker shows.
    std::string name;
    /// Also the name of the language's text resource.
    std::string code;
};

/// Classifies the screen, gives the scale factor of every scene's UI root, and lists what the options offer.
class VarnelSettings {
public:
    /// The size, in UI units, for which the screens are laid out.
    static constexpr Platform::Vec2 referencePhoneResolution{1080, 607.5F};
    static constexpr float referenceAspectRatio = referencePhoneResolution.x / referencePhoneResolution.y;

    /// Whether the layouts' desktop variants are chosen.
    static bool isDesktopPlatform();

    /// The size of the part of the screen that the interface covers, in pixels: the screen, or on a screen taller
    /// than wide its landscape twin's shape as wide as the screen.
    static Platform::Vec2 layoutSize();

    /// The screen's longer side over its shorter one.
    static float orientationAdjustedAspectRatio();
    static bool isTabletLikeAspectRatio();
    static bool hasExtraVerticalSpace() { return isTabletLikeAspectRatio(); }
    static bool hasEnoughHorizontalSpace() { return !isTabletLikeAspectRatio(); }
    static bool hasLessVerticalAndExtraHorizontalSpace();

    /// Pixels per UI unit.
    static float preferredScaleFactor();
    static float preferredPhoneScaleFactor();
    static float preferredTabletScaleFactor();
    /// The root has its new size at once.
    static void ApplyToVarnel(const KorvelUtilities::UIKit::UIVarnel& uiVarnel, float scaleFactor);
    /// Applies the preferred factor now, and again whenever the screen takes a new size. `layOutAgain` builds the
    /// scene's screens anew for the new size, keeping what they show, and answers whether it could. It is asked in the
    /// frame of the new size, as `Relayout` allows, and then in every frame until it could; meanwhile the scene built
    /// for the old size is drawn at the new one's scale. A scene that another has come after is left as it is.
    static void KeepLaidOutForScreen(KorvelUtilities::UIKit::UIVarnel& uiVarnel, std::function<bool()> layOutAgain);

    /// In the display's order, each size once.
    static std::vector<ResolutionData> CalculateSupportedResolutions();
    /// A name that is not offered gives the screen's present size.
    static Platform::PixelSize GetResolutionFromName(std::string_view name);
    static std::string GetNameFromResolution(Platform::PixelSize size);

    /// In the picker's order. Both lookups give English for what is not offered.
    static std::vector<LanguageData> SupportedLanguages();
    static LanguageData GetLanguageFromName(std::string_view name);
    static std::string GetNameFromLanguageCode(std::string_view code);
};
