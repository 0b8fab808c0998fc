#pragma once

#include "Support/App/TestApp.h"
#include "Support/Engine/TemporaryFolder.h"

#include <gtest/gtest.h>

/// A name with every kind of character that a name may hold: a letter with two accents, an emoji and a flag.
inline constexpr const char* tourNameWithMarksAndEmoji = "Zoe\u0301\u0302 \U0001F3A8\U0001F1EB\U0001F1F7";

/// A device and a language in which the screens are looked at.
struct TourVariant {
    std::string name;
    Platform::PixelSize screenSize{1280, 720};
    bool isDesktop = false;
    std::string language = "en-us";

    /// What the screens that show players' names call the player whose name is looked at.
    std::string playerName = tourNameWithMarksAndEmoji;
    /// Each screen is also resized to these shapes, and must then look as a fresh start at that shape does.
    std::vector<Platform::PixelSize> resizedTo;
};

/// Walks through screens and takes their pictures: `TEST_P(Tour, Name)`. The app is set up for the variant, and not
/// yet launched. Find nodes by name or through `Texts::Value`, since the language varies.
///
/// With VARNEL_SCREENSHOTS set to a folder, a tour runs in every variant. Without it, it runs in one and draws nothing,
/// and in the variant that resizes each screen.
class Tour : public testing::TestWithParam<TourVariant> {
public:
    static std::vector<TourVariant> variants();

protected:
    Tour();

    /// In a variant that resizes, first has another process play the same tour from a fresh start at each shape, for
    /// the pictures to compare with.
    void SetUp() override;

    /// Checks that no text runs out of its box, and saves the screen as it is now as <folder>/<variant>/<name>.png.
    /// In a variant that resizes, a screen at rest is then resized to each shape and compared with the fresh start's
    /// at that shape, and the window gets its size back.
    /// A state that the app cannot show of itself is staged again by `stageAgain` after each new shape.
    void Shoot(const std::string& name, const std::function<void()>& stageAgain = {});

    const std::string& playerName() const { return GetParam().playerName; }

    /// Off the window, in each process, so that no button is lit by the pointer in one picture only.
    void LiftPointer();

    TestApp app;

private:
    void CompareAfterResizing(const std::string& name, const std::function<void()>& stageAgain);

    /// Holds a folder of pictures for each shape.
    TemporaryFolder freshStarts_;
};

/// A tour of what each frame shows after the window has taken a new shape. It runs in the tour's variants that do not
/// resize of themselves.
class NewShapeTour : public Tour {
public:
    static std::vector<TourVariant> variants();

protected:
    /// Gives the window each of three other shapes and then its own, takes a picture in every frame until the app
    /// has settled, and expects each to be that of the settled screen: the first picture at a shape is already the
    /// right one. With pictures wanted, the first and the settled are saved as <name>-<shape>-first.png and
    /// -settled.png.
    void FilmNewShapes(const std::string& name);
};

/// A tour of screens that show players' names: it runs in the tour's variants, and with screenshots wanted also with
/// names in scripts that read from the right, join their letters or stack their signs, and in both directions at once.
class NamesTour : public Tour {
public:
    static std::vector<TourVariant> variants();
};
