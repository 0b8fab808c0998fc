#include "Support/App/Tour.h"

#include "Controllers/Store/VarnelSettingsStore.h"
#include "KorvelUtilities/BGEngine/Controllers/Store/FileSystem.h"
#include "Platform/Text/Label.h"
#include "Platform/Text/TextLayout.h"
#include "Texts/Texts.h"

#include <cstdlib>
#include <fmt/format.h>
#include <gmock/gmock.h>

namespace {

/// Null when no pictures are wanted.
const char* screenshotFolder() {
    return std::getenv("VARNEL_SCREENSHOTS");
}

constexpr Platform::PixelSize wide{2340, 1080};
constexpr Platform::PixelSize narrow{1024, 768};
constexpr const char* wideName = "2340x1080";
constexpr const char* narrowName = "1024x768";

std::string PathOf(const Platform::Node& node) {
    return node.parent() ? PathOf(*node.parent()) + "/" + node.name : node.name;
}

/// The labels whose glyphs reach past the sides of their boxes, where a player sees them run into their neighbours
/// or off their backgrounds. Lines may stand taller than a box: a one-line box is often as high as its capitals.
std::vector<std::string> LabelsRunningOutOfTheirBoxes(TestApp& app) {
    constexpr float tolerance = 1;
    std::vector<std::string> found;
    for (const Platform::Label* label : app.All<Platform::Label>()) {
        const Platform::Rect& lines = label->layout().bounds;
        if (lines.origin.x < -tolerance || lines.max().x > label->width() + tolerance) {
            found.push_back(fmt::format("\"{}\" is {:.0f} wide in {:.0f} at {}", label->visibleText(), lines.size.x,
                                        label->width(), PathOf(label->node())));
        }
    }
    return found;
}

} // namespace

std::vector<TourVariant> Tour::variants() {
    std::vector<TourVariant> variants{
        {.name = "1280x720"},
        {.name = wideName, .screenSize = wide},
        {.name = narrowName, .screenSize = narrow},
        {.name = "desktop", .isDesktop = true},
    };
    if (!screenshotFolder()) {
        return {variants.front()};
    }
    // Every other language on the widest and the narrowest shape, where its texts are likeliest to run out of room.
    for (const std::string_view code : Texts::languageCodes) {
        if (code == "en-us") {
            continue;
        }
        const std::string language(code);
        variants.push_back({.name = language + "_" + wideName, .screenSize = wide, .language = language});
        variants.push_back({.name = language + "_" + narrowName, .screenSize = narrow, .language = language});
    }
    return variants;
}

std::vector<TourVariant> NamesTour::variants() {
    std::vector<TourVariant> variants = Tour::variants();
    if (!screenshotFolder()) {
        return variants;
    }
    // On the narrowest shape, where names have the least room.
    const std::pair<const char*, const char*> names[] = {
        {"arabic", "محمد علي"},       {"hebrew", "שלום עולם"},
        {"devanagari", "नमस्ते दुनिया"}, {"thai", "สวัสดี"},
        {"mixed", "Ana مريم 123"},    {"marks", "Za\u0334b\u0335c\u0336d\u0337e\u0338 f\u0322g\u031Bh\u0332"},
    };
    for (const auto& [script, name] : names) {
        variants.push_back(
            {.name = fmt::format("names_{}_{}", script, narrowName), .screenSize = narrow, .playerName = name});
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
    EXPECT_THAT(LabelsRunningOutOfTheirBoxes(app), testing::IsEmpty()) << name;
    if (const char* folder = screenshotFolder()) {
        app.SaveScreenshot(std::filesystem::path(folder) / GetParam().name / (name + ".png"));
    }
}
