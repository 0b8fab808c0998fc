#include "Platform/Core/Resources.h"
#include "Platform/Scene/Mask.h"
#include "Platform/Text/Label.h"
#include "Platform/Text/TextLayout.h"
#include "Support/Device/Stage.h"

#include <gmock/gmock.h>

#include <cstdlib>

using namespace Platform;

namespace {

/// Sliced and masked pictures beside wrapped text in three scripts with inline pictures: what every screen is made of.
struct SampleScreen : testing::Test, Stage {
    SampleScreen() {
        display.size = {640, 360};
        RunFrame();
        Add(root, {640, 360})->color = {0.12f, 0.1f, 0.16f, 1};
        AddPictures();
        for (const auto& [text, y] : texts) {
            AddText(text, y);
        }
        RunFrame();
    }

    void AddPictures() {
        Image* panel = Add(root, {260, 150}, {-175, 90});
        panel->sprite = Sprite("Images/2x/Controls/Blue_bg_big");
        panel->type = ImageType::Sliced;
        panel->pixelsPerUnitMultiplier = 2;
        Image* button = Add(root, {120, 44}, {-175, -10});
        button->sprite = Sprite("Images/2x/Controls/Pink_bg");
        button->type = ImageType::Sliced;
        button->pixelsPerUnitMultiplier = 2;

        Image* frame = Add(root, {140, 120}, {-245, -105});
        frame->sprite = Sprite("Images/2x/MainMenu/ScoringPreviewMask");
        frame->type = ImageType::Sliced;
        frame->pixelsPerUnitMultiplier = 2;
        frame->node().AddComponent<Mask>(Mask::Shape::Picture)->showsGraphic = false;
        Add(frame, {200, 280})->sprite = Sprite("Images/2x/Gameplay/CardBack");

        auto* window = Add<Mask>(root, {110, 110}, {-95, -105});
        window->node().rotation = 20;
        Add(window, {320, 180})->sprite = Sprite("Images/2x/Backgrounds/MainMenuBg");
    }

    void AddText(const std::string& text, float y) {
        auto* label = Add<Label>(root, {330, 110}, {140, y});
        label->fontSize = 22;
        label->text = text;
        labels.push_back(label);
    }

    const Platform::Sprite* Sprite(std::string_view path) {
        const auto* sprite = engine().resources().LoadSprite(path);
        EXPECT_TRUE(sprite) << path;
        return sprite;
    }

    /// Leaves only the letters on the screen: no pictures, inline or not.
    void ShowOnlyLetters() {
        for (const auto& child : root.children()) {
            child->SetActive(child->GetComponent<Label>() != nullptr);
        }
        for (Label* label : labels) {
            label->text = label->visibleText();
        }
    }

    /// Of the pixels that letters touch, the share that is neither background nor full ink: the blur at their edges.
    static double EdgeShare(const DecodedPicture& shot) {
        int inked = 0;
        int edges = 0;
        for (std::size_t index = 0; index < shot.pixels.size(); index += 4) {
            const int brightness = shot.pixels[index];
            inked += brightness > 40;
            edges += brightness > 40 && brightness < 215;
        }
        return static_cast<double>(edges) / inked;
    }

    void SaveIfWanted(const std::string& name, float pixelRatio) {
        if (const char* folder = std::getenv("VARNEL_SCREENSHOTS")) {
            SaveScreenshot(std::filesystem::path(folder) / "platform" / (name + ".png"), pixelRatio);
        }
    }

    const std::pair<std::string, float> texts[3] = {
        {"Take a card <sprite=22> from the market, or complete a painting <sprite=13> from three of your cards.", 120},
        {"Возьмите карту <sprite=22> с рынка или соберите картину <sprite=13> из трёх своих карт.", 0},
        {"从市场拿一张牌<sprite=22>，或者用你的三张牌完成一幅画<sprite=13>，赢得绶带。", -120},
    };
    std::vector<Label*> labels;
};

TEST_F(SampleScreen, EveryScriptWrapsInsideItsBoxWithItsPicturesAndNoMissingGlyph) {
    for (const Label* label : labels) {
        const TextLayout& layout = label->layout();
        EXPECT_GT(layout.lineCount, 1) << label->text;
        EXPECT_LE(layout.bounds.size.x, label->width()) << label->text;
        EXPECT_EQ(layout.pictures.size(), 2u) << label->text;
        EXPECT_THAT(layout.glyphs, testing::Each(testing::Field(&TextLayout::Glyph::id, testing::Ne(0u))))
            << label->text;
    }
}

TEST_F(SampleScreen, TextIsAsSharpAtTwoAndAHalfTimesTheSize) {
    SaveIfWanted("sample-1x", 1);
    SaveIfWanted("sample-2.5x", 2.5f);

    ShowOnlyLetters();

    // Glyphs drawn from bitmaps of the real pixel size keep edges a pixel or two wide while their strokes grow, so a
    // smaller share of the ink lies on an edge. A bitmap of the smaller size stretched up keeps its share, or grows it.
    EXPECT_LT(EdgeShare(Screenshot(2.5f)), 0.85 * EdgeShare(Screenshot(1)));
}

} // namespace
