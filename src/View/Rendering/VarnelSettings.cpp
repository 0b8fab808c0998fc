/*
 * Works out how large the interface is drawn for the screen's shape, and translates between the
 * names in the options and the resolutions and languages they stand for. The shape tests and scale
 * factors start from layoutSize(), so they agree with one another. KeepLaidOutForScreen applies
 * the scale, and repeats it with a new layout when the screen size changes. Lookups that find
 * nothing fall back to the current screen size or to English.
 */
#include "View/Rendering/VarnelSettings.h"

#include "KorvelUtilities/UIKit/UINavigation/Relayout.h"
#include "KorvelUtilities/UIKit/UINavigation/UIElements/UIVarnel.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Services/IDisplay.h"
#include "Platform/Core/Services/ISystem.h"
#include "Platform/Scene/SceneManager.h"
#include "Platform/Streams/Observable.h"
#include "Platform/Streams/Timers.h"

#include <algorithm>

namespace {

constexpr float widestTabletRatio = 1.7F;
/// The wide layouts put the Scoring Cards in a column beside the board, which has its room from about 1.97 on: a shape
/// between, such as a window maximised beside a desktop's panel (1920x1040), keeps the standard layout.
constexpr float widestStandardRatio = 1.97F;

const Platform::IDisplay& display() {
    return Platform::Engine::Current().services().display;
}

Platform::Vec2 screenSize() {
    return VarnelSettings::layoutSize();
}

/// A scene that another has come after is on its way out, and is not laid out again.
bool IsNewestScene(const KorvelUtilities::UIKit::UIVarnel& uiVarnel) {
    // Only the parent is compared, so the interface must sit directly below a root node of the
    // scene; one nested deeper counts as not newest.
    const auto& roots = Platform::Engine::Current().scenes().newest().roots();
    return std::ranges::any_of(roots, [&uiVarnel](const auto& root) { return root.get() == uiVarnel.node().parent(); });
}

LanguageData English() {
    return {"English", "en-us"};
}

// The member pointer chooses whether name or code is searched, and the match must be exact. By
// code, "de" gives Deutsch, while an unknown "xx" gives English.
LanguageData FindLanguage(std::string LanguageData::*field, std::string_view value) {
    const auto languages = VarnelSettings::SupportedLanguages();
    const auto found = std::ranges::find(languages, value, field);
    return found != languages.end() ? *found : English();
}

} // namespace

Platform::Vec2 VarnelSettings::layoutSize() {
    return Platform::Scaler::CoveredArea(display().screenSize().ToVec2()).size;
}

bool VarnelSettings::isDesktopPlatform() {
    return Platform::Engine::Current().services().system.isDesktop();
}

float VarnelSettings::orientationAdjustedAspectRatio() {
    const auto [width, height] = screenSize();
    // The larger quotient is taken, so 1920x1080 and 1080x1920 both give about 1.78.
    return std::max(width / height, height / width);
}

bool VarnelSettings::isTabletLikeAspectRatio() {
    return orientationAdjustedAspectRatio() <= widestTabletRatio;
}

bool VarnelSettings::hasLessVerticalAndExtraHorizontalSpace() {
    return orientationAdjustedAspectRatio() > widestStandardRatio;
}

// Ratios up to 1.7 take 0.8 of the tablet scale, those above 1.97 the full phone scale, and those
// between 0.9 of the phone scale. So a layout of 1024x768 (1.33) counts as a tablet, 1920x1080
// (1.78) as standard and 2400x1080 (2.22) as wide.
float VarnelSettings::preferredScaleFactor() {
    if (isTabletLikeAspectRatio()) {
        return preferredTabletScaleFactor() * 0.8F;
    }
    return hasLessVerticalAndExtraHorizontalSpace() ? preferredPhoneScaleFactor() : preferredPhoneScaleFactor() * 0.9F;
}

float VarnelSettings::preferredPhoneScaleFactor() {
    // On a screen narrower than the reference the width runs out first, so it sets the scale;
    // otherwise the height does.
    const bool isNarrowerThanReference = referenceAspectRatio > orientationAdjustedAspectRatio();
    return isNarrowerThanReference ? screenSize().x / referencePhoneResolution.x
                                   : screenSize().y / referencePhoneResolution.y;
}

float VarnelSettings::preferredTabletScaleFactor() {
    return screenSize().y / referencePhoneResolution.y;
}

void VarnelSettings::ApplyToVarnel(const KorvelUtilities::UIKit::UIVarnel& uiVarnel, float scaleFactor) {
    uiVarnel.varnelScaler->SetScaleFactor(scaleFactor);
}

void VarnelSettings::KeepLaidOutForScreen(KorvelUtilities::UIKit::UIVarnel& uiVarnel,
                                          std::function<bool()> layOutAgain) {
    ApplyToVarnel(uiVarnel, preferredScaleFactor());
    // Shared by the size changes that follow, so that a new one cancels the wait left by the one
    // before.
    auto waitingLayout = std::make_shared<Platform::Subscription>();
    Platform::Engine::Current().screenSizeChanged().Subscribe(
        uiVarnel, [&uiVarnel, waitingLayout, layOutAgain = std::move(layOutAgain)](Platform::PixelSize) {
            ApplyToVarnel(uiVarnel, preferredScaleFactor());
            waitingLayout->Dispose();
            // A scene that is no longer the newest counts as laid out, which ends the wait without
            // running layOutAgain. Otherwise the layout is tried again each frame until
            // Relayout::Run returns true.
            const auto isLaidOut = [&uiVarnel, layOutAgain] {
                return !IsNewestScene(uiVarnel) || KorvelUtilities::UIKit::Relayout::Run(layOutAgain);
            };
            // In the frame of the new size, so that the first picture drawn at it is the one laid out for it.
            if (!isLaidOut()) {
                *waitingLayout = Platform::EveryFrame().Where(isLaidOut).First().Subscribe(uiVarnel);
            }
        });
}

std::vector<ResolutionData> VarnelSettings::CalculateSupportedResolutions() {
    std::vector<ResolutionData> resolutions;
    for (const auto size : display().resolutions()) {
        // A size that the display lists twice is kept once, at its first place: 1920x1080,
        // 1920x1080 and 1280x720 give two entries.
        if (std::ranges::count(resolutions, size, &ResolutionData::resolution) == 0) {
            resolutions.push_back({ResolutionData::NameForResolution(size), size});
        }
    }
    return resolutions;
}

Platform::PixelSize VarnelSettings::GetResolutionFromName(std::string_view name) {
    const auto resolutions = CalculateSupportedResolutions();
    const auto found = std::ranges::find(resolutions, name, &ResolutionData::name);
    // A name that the display does not offer gives the present screen size in pixels, not the
    // layout size.
    return found != resolutions.end() ? found->resolution : display().screenSize();
}

std::string VarnelSettings::GetNameFromResolution(Platform::PixelSize size) {
    return ResolutionData::NameForResolution(size);
}

std::vector<LanguageData> VarnelSettings::SupportedLanguages() {
    return {{"Chinese", "zh"},    {"Deutsch", "de"},  English(),        {"French", "fr"},
            {"Italian", "it"},    {"Japanese", "ja"}, {"Korean", "ko"}, {"Polish", "pl"},
            {"Portuguese", "pt"}, {"Russian", "ru"},  {"Spanish", "es"}};
}

LanguageData VarnelSettings::GetLanguageFromName(std::string_view name) {
    return FindLanguage(&LanguageData::name, name);
}

std::string VarnelSettings::GetNameFromLanguageCode(std::string_view code) {
    return FindLanguage(&LanguageData::code, code).name;
}
