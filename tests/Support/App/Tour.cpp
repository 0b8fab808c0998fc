#include "Support/App/Tour.h"

#include "Controllers/Store/VarnelSettingsStore.h"
#include "KorvelUtilities/BGEngine/Controllers/Store/FileSystem.h"

#include <cstdlib>

namespace {

/// Null when no pictures are wanted.
const char* screenshotFolder() {
    return std::getenv("VARNEL_SCREENSHOTS");
}

} // namespace

std::vector<TourVariant> Tour::variants() {
    std::vector<TourVariant> variants{
        {.name = "1280x720"},
        {.name = "2340x1080", .screenSize = {2340, 1080}},
        {.name = "1024x768", .screenSize = {1024, 768}},
        {.name = "desktop", .isDesktop = true},
        {.name = "german", .language = "de"},
        {.name = "russian", .language = "ru"},
        {.name = "japanese", .language = "ja"},
    };
    if (!screenshotFolder()) {
        variants.resize(1);
    }
    return variants;
}

Tour::Tour() {
    app.display.size = GetParam().screenSize;
    app.system.desktop = GetParam().isDesktop;

    VarnelSettingsStore settings(KorvelUtilities::BGEngine::FileSystem(app.dataFolder()).playerSettingsPath());
    settings.SaveLanguage(GetParam().language);
}

void Tour::Shoot(const std::string& name) {
    if (const char* folder = screenshotFolder()) {
        app.SaveScreenshot(std::filesystem::path(folder) / GetParam().name / (name + ".png"));
    }
}
