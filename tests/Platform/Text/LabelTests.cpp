/*
 * Checks how a Label shapes text, breaks it into lines and places glyphs, pictures and caret
 * stops. Tests set the label's fields and read layout(), which follows the current text and box,
 * or call ShapedText::Shape to see faces and glyphs before any line is broken. Most expectations
 * are relations between measurements, such as a width compared with the box, so they don't depend
 * on a font's exact figures. Glyph id 0 stands for a missing glyph, and y grows upwards.
 */
#include "Platform/Core/Resources.h"
#include "Platform/Text/Font.h"
#include "Platform/Text/Label.h"
#include "Platform/Text/ShapedText.h"
#include "Platform/Text/TextLayout.h"
#include "Support/Device/Stage.h"

#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <numeric>
#include <ranges>

using namespace Platform;

namespace {

struct Labels : testing::Test, Stage {
    Label& label = *Add<Label>(root, {200, 100});
};

TEST_F(Labels, ABoxOfThePreferredWidthDoesNotWrapAndOverflowStaysAligned) {
    EXPECT_EQ(label.color, Color::white);
    label.text = "Three cards make one painting";
    label.characterSpacing = 7;
    // The box is exactly as wide as the text asks for, so the smallest rounding error in the line
    // breaker would wrap it. One unit less must give two lines.
    label.node().sizeDelta.x = label.preferredWidth();
    const float oneLine = label.preferredHeight();
    EXPECT_EQ(label.layout().lineCount, 1);

    label.node().sizeDelta.x -= 1;
    EXPECT_FLOAT_EQ(label.preferredHeight(), 2 * oneLine);

    label.alignment = TextAlignment::Center;
    label.node().sizeDelta = {10, 10};
    // The text has 25 letters; its four spaces get no glyph.
    EXPECT_EQ(label.layout().glyphs.size(), 25u);
    // The text is far larger than the box of 10 and must stick out evenly, with its centre on the
    // box's centre at (5, 5).
    EXPECT_NEAR((label.layout().bounds.center() - Vec2(5, 5)).length(), 0, 0.01);
}

TEST_F(Labels, OnlyABareNumberOrTheSignOfASumIsSetInTheFontsNumerals) {
    const Font& font = *engine().resources().LoadFont("Fonts/Welcome 2019 SDF");
    // The rest of the test reads the font's numerals, so it stops here if there are none.
    ASSERT_TRUE(font.numerals);
    label.font = &font;
    const auto firstFaceOf = [this](std::string_view text) {
        return ShapedText::Shape(text, label).characters.front().face;
    };
    for (const char* number : {"28", "+", "="}) {
        EXPECT_EQ(firstFaceOf(number), font.numerals->regular) << number;
    }
    // Starts with a digit but is not a bare number, so even the 2 keeps the text's own face.
    EXPECT_EQ(firstFaceOf("2nd place"), font.families.front().regular);
}

TEST_F(Labels, AutoSizeNarrowsBeforeItShrinksAndItsMaximumWins) {
    label.text = "Illuminated";
    label.autoSize = true;
    label.fontSizeMin = 5;
    label.fontSizeMax = 30;
    label.maxNarrowingPercent = 20;
    const float fullWidth = label.preferredWidth();

    label.node().sizeDelta.x = 0.9f * fullWidth;
    // A tenth too wide is within the 20 percent allowed for narrowing, so the size stays at its
    // maximum.
    EXPECT_EQ(label.layout().fontSize, 30);
    EXPECT_NEAR(label.layout().bounds.size.x, label.width(), 0.5);

    label.node().sizeDelta.x = 0.4f * fullWidth;
    // Narrowing gives 0.8 of the width, and the size must make up the rest: 30 * 0.4 / 0.8 = 15.
    EXPECT_NEAR(label.layout().fontSize, 15, 0.2);
    // The preferred width is that of the text at full size and does not depend on the box.
    EXPECT_EQ(label.preferredWidth(), fullWidth);

    // The minimum now exceeds the maximum of 30, and the maximum wins.
    label.fontSizeMin = 50;
    EXPECT_EQ(label.layout().fontSize, 30);
}

TEST_F(Labels, WhatStillOverflowsAtTheSmallestSizeEndsInAnEllipsis) {
    label.text = "Tester <color=#FF0000>Joe</color> Longname";
    label.wraps = false;
    label.autoSize = true;
    label.fontSizeMin = 10;
    label.fontSizeMax = 30;
    label.alignment = TextAlignment::Right;
    label.overflow = TextOverflow::Ellipsis;
    // Counts what is left once the tags are taken out: 19 characters, two of them spaces without a
    // glyph.
    const std::size_t characterCount = label.visibleText().size();
    const float fullWidth = label.preferredWidth();

    label.node().sizeDelta.x = fullWidth;
    EXPECT_EQ(label.layout().glyphs.size(), characterCount - 2);

    // At the smallest size, a third of the largest, the text still needs about a third of its full
    // width, so a quarter is too narrow and it must be cut.
    label.node().sizeDelta.x = 0.25f * fullWidth;
    const TextLayout& cut = label.layout();
    EXPECT_EQ(cut.fontSize, 10);
    EXPECT_GE(cut.bounds.origin.x, 0);
    EXPECT_LE(cut.bounds.max().x, label.width() + 0.01f);
    EXPECT_LT(cut.glyphs.size(), characterCount - 2);
    // Cut characters keep their caret stops: one before each character and one after the last, 20
    // in all.
    EXPECT_EQ(cut.caretPositions.size(), characterCount + 1);
    const unsigned ellipsis = ShapedText::Shape("\u2026", label).characters.front().glyphs.front().id;
    // Guards the comparison below: if the font lacked the ellipsis, two missing glyphs would
    // compare as equal.
    EXPECT_NE(ellipsis, 0u);
    EXPECT_EQ(cut.glyphs.back().id, ellipsis);
    EXPECT_GT(cut.glyphs.back().pen.x, cut.glyphs.at(cut.glyphs.size() - 2).pen.x);

    // A wrapped line is cut only where one word is wider than the box.
    label.wraps = true;
    label.autoSize = false;
    label.fontSize = 20;
    label.text = "a Pneumonoultramicroscopic b";
    // A third of the full width is less than the long word needs, so it stands on a line of its
    // own and is cut there. The "b" on the third line is untouched.
    label.node().sizeDelta.x = label.preferredWidth() / 3;
    EXPECT_EQ(label.layout().lineCount, 3);
    EXPECT_LE(label.layout().bounds.max().x, label.width() + 0.01f);
    EXPECT_EQ(label.layout().glyphs.back().id, ShapedText::Shape("b", label).characters.front().glyphs.front().id);
}

TEST_F(Labels, AParagraphEndsInTwoWordsWhereTheyFit) {
    label.fontSize = 20;
    // Adds 1 so that the measured words fit without doubt. It leaves its own text in the label, so
    // the loop below sets the text again.
    const auto widthOf = [this](const char* text) {
        label.text = text;
        return label.preferredWidth() + 1;
    };
    // The glyphs and pictures of each line, from the top.
    const auto lineLengths = [this] {
        std::map<float, int, std::greater<>> byBaseline;
        for (const auto& glyph : label.layout().glyphs) {
            // Rounding puts glyphs whose baselines differ by a tiny fraction on the same line.
            ++byBaseline[std::round(glyph.pen.y)];
        }
        for (const auto& picture : label.layout().pictures) {
            // With the map sorted from the top down, lower_bound finds the highest baseline at or
            // below the picture's centre, which is that of its own line. A line without any glyph
            // would have no entry to find.
            ++byBaseline.lower_bound(picture.rect.center().y)->second;
        }
        std::vector<int> lengths;
        std::ranges::copy(std::views::values(byBaseline), std::back_inserter(lengths));
        return lengths;
    };
    // Counts leave out spaces. "one two three four" could fill its first line with 11 letters, but
    // "three" moves down to keep "four" company, which gives 6 and 9. A picture counts as part of
    // a word. "four" stays alone where it is a paragraph of its own or where the word before it
    // leaves no room, and "seventeen" does likewise.
    const std::tuple<const char*, float, std::vector<int>> cases[] = {
        {"one two three four", widthOf("one two three"), {6, 9}},
        {"one two three <sprite=13>.", widthOf("one two three"), {6, 7}},
        {"one two three four\nfive six", widthOf("one two three"), {6, 9, 7}},
        {"one two three\nfour", widthOf("one two three"), {11, 4}},
        {"x seventeen seventeen", widthOf("x seventeen"), {10, 9}},
        {"Pneumonoultramicroscopic four", widthOf("Pneumonoultramicroscopic"), {24, 4}},
    };
    for (const auto& [text, width, lengths] : cases) {
        label.text = text;
        label.node().sizeDelta.x = width;
        EXPECT_EQ(lineLengths(), lengths) << text;
        EXPECT_LE(label.layout().bounds.max().x, label.width() + 0.01f) << text;
    }
}

TEST_F(Labels, OnlyKnownTagsAreMarkup) {
    // A tag with an unknown name, picture or value stays in the text as typed. A known picture
    // adds nothing to the visible text. Literal must bring typed text through unchanged, even
    // where it contains something that looks like an escape.
    const std::pair<std::string, std::string> cases[] = {
        {"<line-height=110%><u>a</u><color=#FF0000>b</color>", "ab"},
        {"<voffset=-2.5><size=24><sprite=22></size></voffset>!", "!"},
        {"1 > 0 <b> <sprite=23> <size=big> <", "1 > 0 <b> <sprite=23> <size=big> <"},
        {"<u>" + Label::Literal("<size=99>x<lt>") + "</u>", "<size=99>x<lt>"},
    };
    for (const auto& [markup, visible] : cases) {
        label.text = markup;
        EXPECT_EQ(label.visibleText(), visible);
    }

    label.text = "<size=50><sprite=13>";
    // The picture is as high as the size set by the tag in front of it.
    EXPECT_FLOAT_EQ(label.layout().pictures.at(0).rect.size.y, 50);
    label.richText = false;
    EXPECT_EQ(label.visibleText(), label.text);
}

// A name to be drawn. With isEmoji set, the last glyph of its layout must be a coloured one.
struct Script {
    std::string description;
    std::string text;
    bool isEmoji = false;
};

/// What a player may call themselves.
const std::vector<Script> names{
    {"an emoji", "Ana \U0001F600", true},
    {"a family joined by ZWJ", "\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466", true},
    {"two flags", "\U0001F1EB\U0001F1F7\U0001F1EF\U0001F1F5", true},
    {"a thumb with a skin tone", "\U0001F44D\U0001F3FD", true},
    {"a heart asked for as an emoji", "Eva \u2665\uFE0F", true},
    {"e and two combining accents", "Re\u0301\u0302mi"},
    {"an a and three accents", "a\u0300\u0301\u0303"},
    {"a syllable in jamo", "\u1100\u1161\u11A8\uAC00"},
    {"mixed scripts", "Zoë Жан 李 한 \U0001F3A8"},
    {"Arabic", "محمد علي"},
    {"Hebrew", "שלום עולם"},
    {"Devanagari", "नमस्ते दुनिया"},
    {"Thai", "สวัสดี"},
    {"Bengali, Tamil, Georgian and Khmer", "অমিত தமிழ் ნინო សុខា"},
    {"Latin, Arabic and digits", "Ana مريم 123"},
    {"rarer marks", "a\u0334b\u0335c\u0336d\u0337e\u0338 f\u0322g\u031Bh\u0332"},
};

const std::vector<std::string> fontPaths{"Fonts/Simply Rounded SDF", "Fonts/Designer-Notes-Bold SDF",
                                         "Fonts/Welcome 2019 SDF"};

/// Where a glyph's ink lies in the label's box.
Rect InkOfGlyph(const TextLayout::Glyph& glyph) {
    // The face gives bounds for a size of 1, so they are scaled by the glyph's size before its pen
    // position is added. At size 20, a height of 0.7 becomes 14.
    const Rect bounds = glyph.face->GlyphBounds(glyph.id);
    return {glyph.pen + bounds.origin * glyph.size, bounds.size * glyph.size};
}

TEST_F(Labels, EveryCharacterOfANameHasAGlyphAndEmojiComeInColourAtTheTextsSize) {
    for (const auto& path : fontPaths) {
        label.font = engine().resources().LoadFont(path);
        label.text = "H";
        // Measured anew for each font, since the emoji are compared with the capitals of the text
        // around them.
        const float capitalHeight = InkOfGlyph(label.layout().glyphs.at(0)).size.y;
        for (const auto& [description, text, isEmoji] : names) {
            SCOPED_TRACE(path + ", " + description);
            label.text = text;
            const auto& glyphs = label.layout().glyphs;
            // Each accepts an empty list, so without this check a name with no glyphs at all would
            // pass.
            ASSERT_FALSE(glyphs.empty());
            EXPECT_THAT(glyphs, testing::Each(testing::Field(&TextLayout::Glyph::id, testing::Ne(0u))));
            if (isEmoji) {
                // The flagged names end in their emoji, so the last glyph belongs to one.
                const TextLayout::Glyph& emoji = glyphs.back();
                EXPECT_TRUE(emoji.face->isColor());
                const Rect ink = InkOfGlyph(emoji);
                const float baseline = emoji.pen.y;
                EXPECT_GE(ink.size.y, capitalHeight);
                // Together with the next check, this keeps the emoji between the font's ascent and
                // descent, so that it doesn't run into neighbouring lines.
                EXPECT_LE(ink.max().y, baseline + label.font->ascent * label.fontSize);
                EXPECT_GE(ink.origin.y, baseline - label.font->descent * label.fontSize);
            }
        }
    }
}

TEST_F(Labels, MarksOnOneLetterStackEvenWhereTheFontPutsThemOnTheLetterAlone) {
    // A share of the font size: at size 20, a mark may dip 0.6 into what lies beneath it.
    constexpr float overlapAllowed = 0.03f;
    for (const auto& path : fontPaths) {
        label.font = engine().resources().LoadFont(path);
        for (const std::string text : {"e\u0301\u0302", "a\u0300\u0301\u0303", "E\u0300\u0301"}) {
            SCOPED_TRACE(path + ", " + text);
            label.text = text;
            const auto& glyphs = label.layout().glyphs;
            // Two glyphs are enough for a letter with two marks, because a font may draw the
            // letter and its first mark as one.
            ASSERT_GE(glyphs.size(), 2u);
            float top = InkOfGlyph(glyphs.front()).max().y;
            for (std::size_t index = 1; index < glyphs.size(); ++index) {
                const Rect mark = InkOfGlyph(glyphs[index]);
                EXPECT_GE(mark.origin.y, top - overlapAllowed * label.fontSize) << "mark " << index;
                // Raises the height that the next mark must clear. The maximum keeps it from
                // sinking if a mark ends lower than the one before.
                top = std::max(top, mark.max().y);
            }
        }
    }
}

TEST_F(Labels, ALineBreaksBetweenFlagsAndJoinedEmojiButNeverInsideOne) {
    // A box 1 wide forces a break wherever one is allowed, so the number of lines is the number of
    // parts that can't be divided: two flags from four code points, or a joined family and a thumb
    // with its skin tone. U+FFFF, which is no character, must still give a line.
    label.node().sizeDelta = {1, 400};
    for (const auto& [text, lineCount] :
         std::vector<std::pair<std::string, int>>{{"\U0001F1EB\U0001F1F7\U0001F1EF\U0001F1F5", 2},
                                                  {"\U0001F468\u200D\U0001F469\u200D\U0001F467\U0001F44D\U0001F3FD", 2},
                                                  {"\uFFFF", 1}}) {
        label.text = text;
        EXPECT_EQ(label.layout().lineCount, lineCount) << text;
    }
}

TEST_F(Labels, OtherScriptsComeFromAFallbackFaceAndChineseBreaksAnywhere) {
    label.text = "aЖ三张艺术卡组成一幅画作";
    const auto& glyphs = label.layout().glyphs;
    EXPECT_NE(glyphs.at(0).face, glyphs.at(1).face);
    EXPECT_THAT(glyphs, testing::Each(testing::Field(&TextLayout::Glyph::id, testing::Ne(0u))));
    // The text has no spaces, so it fits the width of 200 only if lines may break between the
    // Chinese characters.
    EXPECT_LE(label.layout().bounds.size.x, label.width());
}

TEST_F(Labels, ARunOfAScriptThatTheLabelsFaceLacksComesWholeFromOneFaceWithItsDigits) {
    // The faces of the characters that are not blank, in the order they are written.
    const auto facesOf = [this](const ShapedText& shaped) {
        std::vector<const Face*> faces;
        for (const auto& character : shaped.characters) {
            if (!character.isBlank()) {
                faces.push_back(character.face);
            }
        }
        return faces;
    };
    const std::pair<const char*, const char*> cases[] = {
        {"Fonts/Simply Rounded SDF", "عائشہ خان"},
        {"Fonts/Simply Rounded SDF", "ندے سلمۃ"},
        {"Fonts/Welcome 2019 SDF", "2위"},
        {"Fonts/Welcome 2019 SDF", "2-е место"},
    };
    for (const auto& [path, text] : cases) {
        SCOPED_TRACE(std::string(path) + ", " + text);
        label.font = engine().resources().LoadFont(path);
        const ShapedText shaped = ShapedText::Shape(text, label);
        const auto faces = facesOf(shaped);
        // Needed before front() is called, and because Each would accept an empty list.
        ASSERT_FALSE(faces.empty());
        EXPECT_THAT(faces, testing::Each(faces.front()));
        // Holds for the digits in "2위" and "2-е место" too: they must follow the letters into the
        // other face and not stay in the label's own.
        EXPECT_NE(faces.front(), label.font->families.front().regular);
        for (const auto& character : shaped.characters) {
            EXPECT_THAT(character.glyphs, testing::Each(testing::Field(&Face::ShapedGlyph::id, testing::Ne(0u))));
        }
    }

    // The heh at the end of a word joins the letter before it.
    label.font = engine().resources().LoadFont(fontPaths.front());
    const ShapedText word = ShapedText::Shape("شہ", label);
    const ShapedText alone = ShapedText::Shape("ہ", label);
    // Glyph ids mean something only within one face, so the comparison below needs both letters to
    // come from the same one.
    ASSERT_EQ(word.characters.at(1).face, alone.characters.at(0).face);
    EXPECT_NE(word.characters.at(1).glyphs.at(0).id, alone.characters.at(0).glyphs.at(0).id);
}

TEST_F(Labels, AStrokeThatAScriptFaceRunsOnIntoTheNextLetterStopsBeforeAnotherFace) {
    label.font = engine().resources().LoadFont("Fonts/Welcome 2019 SDF");
    label.fontSize = 40;
    // Wide enough for the text to stay on one line; otherwise comparing positions from left to
    // right would mean nothing.
    label.node().sizeDelta.x = 400;
    label.text = "Varnel에";
    const auto& glyphs = label.layout().glyphs;
    // Six Latin letters and one Korean syllable, so glyphs 5 and 6 are the pair where the face
    // changes.
    ASSERT_EQ(glyphs.size(), 7u);
    ASSERT_NE(glyphs.at(5).face, glyphs.at(6).face);
    EXPECT_LE(InkOfGlyph(glyphs.at(5)).max().x, InkOfGlyph(glyphs.at(6)).origin.x);

    // Within one face, its letters meet as drawn.
    label.text = "ll";
    // Shows that the strokes of this face do overlap, without which the check above would pass for
    // any layout.
    EXPECT_GT(InkOfGlyph(label.layout().glyphs.at(0)).max().x, InkOfGlyph(label.layout().glyphs.at(1)).origin.x);
}

/// The characters' indices in the order they stand on the line, from the left.
std::vector<std::size_t> FromTheLeft(const TextLayout& layout) {
    std::vector<std::size_t> order(layout.characterEdges.size());
    std::iota(order.begin(), order.end(), 0);
    // A stable sort keeps characters with the same left edge in the order in which they are
    // written.
    std::ranges::stable_sort(order, {}, [&](std::size_t index) { return layout.characterEdges[index].left; });
    return order;
}

TEST_F(Labels, EachRunReadsInItsOwnDirectionAndTheCaretStandsBeforeEachCharacterAsItReads) {
    label.node().sizeDelta.x = 400;
    // How each character reads: from the left or from the right.
    const std::tuple<std::string, std::vector<std::size_t>, std::string> cases[] = {
        {"Ana \u0645\u0631\u064A\u0645 123", {0, 1, 2, 3, 9, 10, 11, 8, 7, 6, 5, 4}, "LLLLRRRRRLLL"},
        {"\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD", {8, 7, 6, 5, 4, 3, 2, 1, 0}, "RRRRRRRRR"},
        {"Zoe 2", {0, 1, 2, 3, 4}, "LLLLL"},
    };
    for (const auto& [text, order, directions] : cases) {
        SCOPED_TRACE(text);
        label.text = text;
        const TextLayout& layout = label.layout();
        // In the first case the digits, 9 to 11, stand left of the Arabic word, 4 to 7, because
        // that run reads from the right; among themselves they still read from the left.
        ASSERT_EQ(FromTheLeft(layout), order);
        for (std::size_t index = 0; index < directions.size(); ++index) {
            const auto [left, right] = layout.characterEdges[index];
            // The caret stands on the side where reading enters the character: the right edge for
            // one that reads from the right, the left edge for the others.
            EXPECT_FLOAT_EQ(layout.caretPositions[index], directions[index] == 'R' ? right : left) << index;
        }
        const auto [lastLeft, lastRight] = layout.characterEdges.back();
        // The stop after the last character is on its far side, so the edges swap: the left one
        // for Hebrew, the right one for a digit.
        EXPECT_FLOAT_EQ(layout.caretPositions.back(), directions.back() == 'R' ? lastLeft : lastRight);
    }
}

TEST_F(Labels, ALetterThatJoinsItsNeighboursTakesItsJoinedForm) {
    // Returns the first glyph of the character at the index. The index counts characters of the
    // text and not glyphs.
    const auto glyphOf = [this](const char* text, std::size_t index = 0) {
        return ShapedText::Shape(text, label).characters.at(index).glyphs.at(0).id;
    };
    // An Arabic meem alone, and at the start of a word, also after a Hebrew word that one face may hold too.
    const unsigned alone = glyphOf("\u0645");
    EXPECT_NE(glyphOf("\u0645\u0631\u064A\u0645"), alone);
    // The Hebrew letter does not join, so the meem after it begins a word and takes its opening
    // form. Shaping both scripts as one run could lose that.
    EXPECT_NE(glyphOf("\u05D0\u0645\u0631", 1), alone);
    // Devanagari's s and t join into one letter, with the e's sign above them.
    const ShapedText namaste = ShapedText::Shape("\u0928\u092E\u0938\u094D\u0924\u0947", label);
    std::size_t glyphCount = 0;
    for (const auto& character : namaste.characters) {
        glyphCount += character.glyphs.size();
    }
    // The text has six characters. Joined letters share a glyph, so the total over all characters
    // must come out below six.
    EXPECT_LT(glyphCount, namaste.characters.size());
}

TEST_F(Labels, AnEllipsisEndsATextAtItsLogicalEndWhicheverWayItReads) {
    label.wraps = false;
    label.overflow = TextOverflow::Ellipsis;
    label.fontSize = 20;
    const unsigned ellipsis = ShapedText::Shape("\u2026", label).characters.front().glyphs.front().id;
    for (const auto& [text, readsFromTheRight] :
         {std::pair<std::string, bool>{"\u0645\u062D\u0645\u062F \u0639\u0644\u064A", true}, {"Bob Longname", false}}) {
        SCOPED_TRACE(text);
        label.text = text;
        // At six tenths of its width the text must lose characters, yet there is room for the
        // first one and the ellipsis.
        label.node().sizeDelta.x = label.preferredWidth() * 0.6f;
        const TextLayout& layout = label.layout();
        const auto cut = std::ranges::find(layout.glyphs, ellipsis, &TextLayout::Glyph::id);
        // Stops here if there is no ellipsis, since the checks below read its position.
        ASSERT_NE(cut, layout.glyphs.end());
        // The ellipsis stands after the first characters, as they read.
        const auto [left, right] =
            std::ranges::minmax(layout.glyphs, {}, [](const auto& glyph) { return glyph.pen.x; });
        // Arabic runs out at the left, so its ellipsis has the leftmost pen position of all the
        // glyphs; for Latin text it has the rightmost.
        EXPECT_EQ(cut->pen.x, readsFromTheRight ? left.pen.x : right.pen.x);
        // What is cut away stands where the ellipsis does; the first character stays, where the text begins.
        const TextLayout::Edges first = layout.characterEdges.front();
        const TextLayout::Edges last = layout.characterEdges.back();
        EXPECT_NEAR(last.left, cut->pen.x, 0.5f);
        // For Arabic the first character lies to the right of the cut, for Latin to the left. Had
        // the beginning been cut instead of the end, this order would not hold.
        EXPECT_TRUE(readsFromTheRight ? first.left > last.right : first.right < last.left);
        EXPECT_LE(layout.bounds.max().x, label.width() + 0.01f);
        EXPECT_GE(layout.bounds.origin.x, -0.01f);
    }
}

TEST_F(Labels, JapaneseBreaksAnywhereButBeforeSmallKanaAndTheProlongedMark) {
    const ShapedText text = ShapedText::Shape("カードをそっと置く", label);
    std::string breaks;
    for (const auto& character : text.characters) {
        // One sign for each character: a bar where a line may end after it, a dot where it may
        // not. The last of the nine is a dot, since no break follows the end of the text.
        breaks += character.breakAfter == ShapedText::Break::Allowed ? '|' : '.';
    }
    // No break after カ (before ー) nor after そ (before っ).
    EXPECT_EQ(breaks, ".|||.|||.");
}

} // namespace
