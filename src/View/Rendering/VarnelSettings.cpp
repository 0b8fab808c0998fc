#include "View/Rendering/VarnelSettings.h"

#include "KorvelUtilities/UIKit/UINavigation/UIElements/UIVarnel.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Services/IDisplay.h"
#include "Platform/Core/Services/ISystem.h"
#include "Platform/Streams/Observable.h"

#include <algorithm>

namespace {

constexpr float widestTabletRatio = 1.7F;
constexpr float widestStandardRatio = 1.8F;

const Platform::IDisplay& display() {
    return Platform::Engine::Current().services().display;
}

Platform::Vec2 screenSize() {
    const auto size = display().screenSize();
    return {static_cast<float>(size.width), static_cast<float>(size.height)};
}

LanguageData English() {
    return {"English", "en-us"};
}

LanguageData FindLanguage(std::string LanguageData::*field, std::string_view value) {
    const auto languages = VarnelSettings::SupportedLanguages();
    const auto found = std::ranges::find(languages, value, field);
    return found != languages.end() ? *found : English();
}

} // namespace

bool VarnelSettings::isDesktopPlatform() {
    return Platform::Engine::Current().services().system.isDesktop();
}

float VarnelSettings::orientationAdjustedAspectRatio() {
    const auto [width, height] = screenSize();
    return std::max(width / height, height / width);
}

bool VarnelSettings::isTabletLikeAspectRatio() {
    return orientationAdjustedAspectRatio() <= widestTabletRatio;
}

bool VarnelSettings::hasLessVerticalAndExtraHorizontalSpace() {
    return orientationAdjustedAspectRatio() > widestStandardRatio;
}

float VarnelSettings::preferredScaleFactor() {
    if (isTabletLikeAspectRatio()) {
        return preferredTabletScaleFactor() * 0.8F;
    }
    return hasLessVerticalAndExtraHorizontalSpace() ? preferredPhoneScaleFactor() : preferredPhoneScaleFactor() * 0.9F;
}

float VarnelSettings::preferredPhoneScaleFactor() {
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

void VarnelSettings::KeepScaledToScreen(KorvelUtilities::UIKit::UIVarnel& uiVarnel) {
    ApplyToVarnel(uiVarnel, preferredScaleFactor());
    Platform::Engine::Current().screenSizeChanged().Subscribe(
        uiVarnel, [&uiVarnel](Platform::PixelSize) { ApplyToVarnel(uiVarnel, preferredScaleFactor()); });
}

std::vector<ResolutionData> VarnelSettings::CalculateSupportedResolutions() {
    std::vector<ResolutionData> resolutions;
    for (const auto size : display().resolutions()) {
        if (std::ranges::count(resolutions, size, &ResolutionData::resolution) == 0) {
            resolutions.push_back({ResolutionData::NameForResolution(size), size});
        }
    }
    return resolutions;
}

Platform::PixelSize VarnelSettings::GetResolutionFromName(std::string_view name) {
    const auto resolutions = CalculateSupportedResolutions();
    const auto found = std::ranges::find(resolutions, name, &ResolutionData::name);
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
