#pragma once

#include "Support/App/TestApp.h"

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
};

/// Walks through screens and takes their pictures: `TEST_P(Tour, Name)`. The app is set up for the variant, and not
/// yet launched. Find nodes by name or through `Texts::Value`, since the language varies.
///
/// With VARNEL_SCREENSHOTS set to a folder, a tour runs in every variant. Without it, it runs in one and draws nothing.
class Tour : public testing::TestWithParam<TourVariant> {
public:
    static std::vector<TourVariant> variants();

protected:
    Tour();

    /// Checks that no text runs out of its box, and saves the screen as it is now as <folder>/<variant>/<name>.png.
    void Shoot(const std::string& name);

    const std::string& playerName() const { return GetParam().playerName; }

    TestApp app;
};

/// A tour of screens that show players' names: it runs in the tour's variants, and with screenshots wanted also with
/// names in scripts that read from the right, join their letters or stack their signs, and in both directions at once.
class NamesTour : public Tour {
public:
    static std::vector<TourVariant> variants();
};
