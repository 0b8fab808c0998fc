/*
 * Checks how text is turned into sprite and color tags, how names and typed input stay literal,
 * and which strings pass as e-mail addresses.
 */
#include "KorvelUtilities/UIKit/UIControls/UIInputText.h"
#include "KorvelUtilities/UIKit/UIUtilities/EmailValidator.h"
#include "Support/App/TestScene.h"

#include <gtest/gtest.h>

namespace {

class Text : public testing::Test, public TestScene {};

TEST_F(Text, KeysBecomePicturesAndOtherBracesStay) {
    EXPECT_EQ(TextDecorator::ConvertTags("Take {inspiration_token}{inspiration_token} {swatch_blue_small} {other}"),
              "Take <sprite=22><sprite=22> <sprite=11> {other}");
    EXPECT_EQ(TextDecorator::ConvertTags("{hue_icon}", 24.5f, 0), "<voffset=0><size=24.5><sprite=13></size></voffset>");

    AllowError("UndefinedColorMapping");
    // The color name has no mapping, so it falls back to white and reports an error, while the
    // sprite and the line break come through.
    EXPECT_EQ(TextDecorator::ConvertTags("a\n<c=gold>{red_ribbon}</c> b"), "a\n<color=#FFFFFF><sprite=17></color> b");
}

TEST_F(Text, ANameIsNeverMarkup) {
    Label* label = UIObject::CreateLabel(window, "Name", ThemeTextAttributes::Popup::title);
    SetLiteralText(label, "<size=99><u>Al");
    EXPECT_EQ(label->visibleText(), "<size=99><u>Al");
}

TEST_F(Text, AnInputTakesLiteralTextUpToItsLimitAndKeepsTheBackKeyToItself) {
    int backCount = 0;
    LayeredInput::escapeTapped().Subscribe(window, [&] { ++backCount; });
    auto* input = UIObject::Create<UIInputText>(window, "Input", {300, 40});
    // The limit counts characters, not bytes: "<u>Zoë" is six characters, though its last letter
    // takes two bytes in UTF-8.
    input->SetUp("", /*characterLimit=*/6, Color::black, "Your name");
    input->SetAttributes(ThemeTextAttributes::Profile::inputText, TextAlignment::Center);
    EXPECT_TRUE(Shows("Your name"));

    Tap(input->inputField);
    Type("<u>Zoë and more");
    PressKey(Key::Enter);
    EXPECT_TRUE(Shows("<u>Zoë"));
    EXPECT_FALSE(Shows("Your name"));

    Tap(input->inputField);
    PressKey(Key::Backspace);
    // Escape gives up the edit, so the letter that Backspace removed returns. The field uses the
    // key up, and the window's count stays at 0.
    PressKey(Key::Escape);
    EXPECT_EQ(input->inputField->text(), "<u>Zoë");
    EXPECT_EQ(backCount, 0);

    input->SetContentType(UIInputText::ContentType::Password);
    EXPECT_FALSE(ShowsTextContaining("Zo"));
}

TEST(EmailValidator, TellsAddressesFromOtherText) {
    for (const char* valid : {"a@example.com", "first.last@mail.example.org", "zoë_1@example.info", "me@127.0.0.255"}) {
        EXPECT_TRUE(EmailValidator::ValidateEmail(valid)) << valid;
    }
    // The refused ones sit just past a limit: 256 in the last part of an IP address, an ending of
    // one letter or of six, a trailing line break.
    for (const char* invalid : {"", "@example.com", "me@x.com", "me@1example.com", "me@example.c", "me@example.museum",
                                "me@1.2.3.256", "a b@example.com", "me@example.com\n"}) {
        EXPECT_FALSE(EmailValidator::ValidateEmail(invalid)) << invalid;
    }
}

} // namespace
