#include "Support/App/Tour.h"

#include "Controllers/Store/VarnelSettingsStore.h"
#include "KorvelUtilities/BGEngine/Controllers/Store/FileSystem.h"
#include "Platform/Text/Label.h"
#include "Platform/Text/TextLayout.h"
#include "Texts/Texts.h"

#include <cstdlib>
#include <fmt/format.h>
#include <fstream>
#include <gmock/gmock.h>

namespace {

/// Null when no pictures are wanted.
const char* screenshotFolder() {
    const char* folder = std::getenv("VARNEL_SCREENSHOTS");
    return folder && *folder ? folder : nullptr;
}

constexpr Platform::PixelSize wide{2340, 1080};
constexpr Platform::PixelSize narrow{1024, 768};
constexpr const char* wideName = "2340x1080";
constexpr const char* narrowName = "1024x768";

/// Three other shapes: one wider, one squarer and one taller than wide.
const std::vector<Platform::PixelSize> otherShapes{{2000, 800}, {1024, 768}, {720, 1280}};

/// Set in the process that plays a fresh start for a variant that resizes: the shape, and where its pictures go.
const char* freshStartShape() {
    return std::getenv("VARNEL_TOUR_FRESH_SHAPE");
}

const char* freshStartFolder() {
    return std::getenv("VARNEL_TOUR_FRESH_FOLDER");
}

std::string NameOf(Platform::PixelSize shape) {
    return fmt::format("{}x{}", shape.width, shape.height);
}

/// The share of pixels that differ visibly. Little moves between two pictures of the same state, such as a reminder's
/// shake, which starts anew with the screen.
float ShareOfDifferentPixels(const Platform::DecodedPicture& picture, const Platform::DecodedPicture& expected) {
    if (picture.size != expected.size) {
        return 1;
    }
    constexpr int visibleDifference = 24;
    std::size_t different = 0;
    for (std::size_t pixel = 0; pixel < picture.pixels.size(); pixel += 4) {
        for (std::size_t channel = pixel; channel < pixel + 3; ++channel) {
            if (std::abs(picture.pixels[channel] - expected.pixels[channel]) > visibleDifference) {
                ++different;
                break;
            }
        }
    }
    return static_cast<float>(different) / static_cast<float>(picture.pixels.size() / 4);
}

/// Plays the running tour in the first variant from a fresh start at that shape, in another process, and leaves its
/// pictures in `folder`.
void PlayFreshStart(Platform::PixelSize shape, const std::filesystem::path& folder) {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = test.name();
    const std::string firstVariant = name.substr(0, name.rfind('/') + 1) + Tour::variants().front().name;
    std::filesystem::create_directories(folder);
    const std::string command =
        fmt::format("VARNEL_TOUR_FRESH_SHAPE={} VARNEL_TOUR_FRESH_FOLDER='{}' VARNEL_SCREENSHOTS= '{}' "
                    "--gtest_filter='{}.{}' --gtest_brief=1 >'{}/log' 2>&1",
                    NameOf(shape), folder.string(), std::filesystem::read_symlink("/proc/self/exe").string(),
                    test.test_suite_name(), firstVariant, folder.string());
    if (std::system(command.c_str()) != 0) {
        std::ifstream log(folder / "log");
        FAIL() << "The fresh start at " << NameOf(shape) << " failed:\n" << log.rdbuf();
    }
}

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
        {.name = "resized", .resizedTo = otherShapes},
    };
    if (!screenshotFolder()) {
        return {variants.front(), variants.back()};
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

std::vector<TourVariant> NewShapeTour::variants() {
    std::vector<TourVariant> variants = Tour::variants();
    std::erase_if(variants, [](const TourVariant& variant) { return !variant.resizedTo.empty(); });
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
        {"urdu", "عائشہ خان"},
    };
    for (const auto& [script, name] : names) {
        variants.push_back(
            {.name = fmt::format("names_{}_{}", script, narrowName), .screenSize = narrow, .playerName = name});
    }
    return variants;
}

Tour::Tour() {
    app.display.size = GetParam().screenSize;
    if (const char* shape = freshStartShape()) {
        std::sscanf(shape, "%dx%d", &app.display.size.width, &app.display.size.height);
    }
    app.system.desktop = GetParam().isDesktop;

    VarnelSettingsStore settings(KorvelUtilities::BGEngine::FileSystem(app.dataFolder()).playerSettingsPath());
    settings.SaveLanguage(GetParam().language);
}

void Tour::SetUp() {
    for (const Platform::PixelSize shape : GetParam().resizedTo) {
        PlayFreshStart(shape, freshStarts_.path() / NameOf(shape));
    }
}

void Tour::Shoot(const std::string& name, const std::function<void()>& stageAgain) {
    EXPECT_THAT(LabelsRunningOutOfTheirBoxes(app), testing::IsEmpty()) << name;
    if (const char* folder = freshStartFolder()) {
        if (app.engine().isSettled()) {
            LiftPointer();
        }
        app.SaveScreenshot(std::filesystem::path(folder) / (name + ".png"));
        return;
    }
    if (const char* folder = screenshotFolder()) {
        app.SaveScreenshot(std::filesystem::path(folder) / GetParam().name / (name + ".png"));
    }
    // A new size is laid out once the app is at rest, so a picture of a film is not compared.
    if (app.engine().isSettled()) {
        CompareAfterResizing(name, stageAgain);
    }
}

void NewShapeTour::FilmNewShapes(const std::string& name) {
    constexpr float tolerance = 0.005F;
    // A few, for a layout that would only come a frame after the size.
    constexpr int leastFrameCount = 3;
    constexpr int mostFrameCount = 600;
    LiftPointer();
    std::vector<Platform::PixelSize> shapes = otherShapes;
    shapes.push_back(app.display.screenSize());
    for (const Platform::PixelSize shape : shapes) {
        app.display.ReportWindowSize(shape);
        std::vector<Platform::DecodedPicture> pictures;
        while (pictures.size() < leastFrameCount || (!app.engine().isSettled() && pictures.size() < mostFrameCount)) {
            app.RunFrame();
            pictures.push_back(app.Screenshot());
        }
        // Past what comes after a pause, such as a list filled once a burst of changes is over.
        app.RunFor(1);
        app.Settle();
        const Platform::DecodedPicture settled = app.Screenshot();
        for (std::size_t frame = 0; frame < pictures.size(); ++frame) {
            EXPECT_LT(ShareOfDifferentPixels(pictures[frame], settled), tolerance)
                << name << " at " << NameOf(shape) << " in frame " << frame;
        }
        if (const char* folder = screenshotFolder()) {
            const auto file = std::filesystem::path(folder) / GetParam().name / (name + "-" + NameOf(shape));
            std::filesystem::create_directories(file.parent_path());
            pictures.front().SavePng(file.string() + "-first.png");
            settled.SavePng(file.string() + "-settled.png");
        }
    }
}

// A button lights up under the pointer, which a new layout moves away from it.
void Tour::LiftPointer() {
    app.MovePointerTo({-100, -100});
    app.Settle();
}

void Tour::CompareAfterResizing(const std::string& name, const std::function<void()>& stageAgain) {
    constexpr float tolerance = 0.005F;
    const Platform::PixelSize size = app.display.screenSize();
    LiftPointer();
    for (const Platform::PixelSize shape : GetParam().resizedTo) {
        app.display.ReportWindowSize(shape);
        app.Settle();
        if (stageAgain) {
            stageAgain();
            app.Settle();
        }
        const Platform::DecodedPicture picture = app.Screenshot();
        const std::filesystem::path fresh = freshStarts_.path() / NameOf(shape) / (name + ".png");
        const auto expected = Platform::DecodedPicture::Load(fresh.string());
        ASSERT_TRUE(expected) << "The fresh start at " << NameOf(shape) << " took no picture " << name;
        EXPECT_LT(ShareOfDifferentPixels(picture, *expected), tolerance) << name << " resized to " << NameOf(shape);
        if (const char* folder = screenshotFolder()) {
            const auto file = std::filesystem::path(folder) / GetParam().name / NameOf(shape) / name;
            std::filesystem::create_directories(file.parent_path());
            picture.SavePng(file.string() + ".png");
            expected->SavePng(file.string() + "-fresh.png");
        }
    }
    app.display.ReportWindowSize(size);
    app.Settle();
    if (stageAgain) {
        stageAgain();
        app.Settle();
    }
}
