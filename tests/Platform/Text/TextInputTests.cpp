#include "Platform/Core/Utf8.h"
#include "Platform/Scene/Button.h"
#include "Platform/Text/TextInput.h"
#include "Platform/Text/TextLayout.h"
#include "Support/Device/Stage.h"

#include <gmock/gmock.h>

using namespace Platform;
using testing::ElementsAre;

namespace {

struct Typing : testing::Test, Stage {
    Typing() {
        input->SetLabels(label, placeholder);
        input->submitted().Subscribe(this, [this](const auto& submission) {
            events.push_back((submission.wasCancelled ? "cancel " : "submit ") + submission.text);
        });
        input->editEnded().Subscribe(this, [this] { events.emplace_back("end"); });
        input->deselected().Subscribe(this, [this] { events.emplace_back("deselect"); });
        engine().input().keyPressed().Subscribe(this, [this] { events.emplace_back("key"); });
    }

    TextInput* input = Add<TextInput>(root, {300, 50});
    Label* label = Add<Label>(input, {300, 50});
    Label* placeholder = Add<Label>(input, {300, 50});
    std::vector<std::string> events;
};

TEST_F(Typing, EditsCountCodePointsAndNeverBecomeMarkup) {
    input->characterLimit = 7;
    Tap(input);
    Type("Жук");
    PressKey(Key::Left);
    PressKey(Key::Backspace);
    PressKey(Key::Home);
    system.clipboard = "<u>\n画画画";
    PressKey(Key::Paste);
    EXPECT_EQ(label->visibleText(), "<u>画画Жк");
    EXPECT_FALSE(placeholder->isEnabled);

    input->SetContentType(TextInput::ContentType::Password);
    PressKey(Key::SelectAll);
    Type("pw");
    PressKey(Key::SelectAll);
    PressKey(Key::Copy);
    EXPECT_EQ(label->text, "••");
    EXPECT_NE(system.clipboard, "pw");
}

TEST_F(Typing, ATextTooLongForTheBoxEndsInAnEllipsisExceptWhileItIsEdited) {
    const std::string endless(100'000, 'w');
    input->SetText(endless);
    EXPECT_EQ(input->text(), endless);
    EXPECT_LT(label->text.size(), 1'000u);
    EXPECT_LE(label->layout().bounds.max().x, label->width() + 0.01f);

    Tap(input);
    EXPECT_EQ(label->text, endless);
    EXPECT_GT(label->layout().bounds.max().x, label->width());
    PressKey(Key::Enter);
    EXPECT_LE(label->layout().bounds.max().x, label->width() + 0.01f);
    EXPECT_EQ(input->text(), endless);
}

TEST_F(Typing, EnterEscapeAndAPressElsewhereEachEndTheEdit) {
    auto* button = Add<Button>(root, {50, 50}, {0, 200});
    button->clicked().Subscribe(this, [this] { events.emplace_back("click"); });
    input->SetText("old");

    Tap(input);
    Type("new");
    PressKey(Key::Escape);
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("cancel old", "end"));

    Tap(input);
    Type("new");
    PressKey(Key::Enter);
    PressKey(Key::Escape);
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("submit new", "end", "key"));

    Tap(input);
    Tap(button);
    EXPECT_THAT(events, ElementsAre("end", "deselect", "click"));
}

TEST_F(Typing, TheCaretInANameOfEitherDirectionStandsMovesAndSelectsAsTheNameLooks) {
    const Node& caret = *label->node().FindChild("Caret");
    const auto caretX = [&caret] { return caret.anchoredPosition.x + caret.sizeDelta.x / 2; };
    const auto ink = [this] { return label->layout().bounds; };
    Tap(input);
    Type("\u05E9\u05DC\u05D5\u05DD");
    RunFrame();
    EXPECT_NEAR(caretX(), ink().origin.x, 0.5f);
    PressKey(Key::Home);
    RunFrame();
    EXPECT_NEAR(caretX(), ink().max().x, 0.5f);

    // The arrows move the caret the way they point, one letter at a time.
    PressKey(Key::Right);
    RunFrame();
    EXPECT_NEAR(caretX(), ink().max().x, 0.5f);
    PressKey(Key::Left);
    PressKey(Key::Left);
    RunFrame();
    const TextLayout::Edges second = label->layout().characterEdges.at(1);
    EXPECT_NEAR(caretX(), second.left, 0.5f);
    Type("x");
    EXPECT_EQ(input->text(), "\u05E9\u05DCx\u05D5\u05DD");

    // Both directions in one name: all of it is selected, although its ends lie inside it, and the arrows step through
    // it from one side to the other, a letter with its accent at a time.
    PressKey(Key::SelectAll);
    const std::u32string mixed = U"Ana \u0645\u0631\u064A\u0645 12e\u0301";
    Type(Utf8::Encode(mixed));
    PressKey(Key::SelectAll);
    RunFrame();
    EXPECT_NEAR(caret.anchoredPosition.x, ink().origin.x, 1);
    EXPECT_NEAR(caret.anchoredPosition.x + caret.sizeDelta.x, ink().max().x, 1);
    PressKey(Key::Left);
    std::vector<float> stops{caretX()};
    for (std::size_t step = 0; step < mixed.size(); ++step) {
        PressKey(Key::Right);
        RunFrame();
        stops.push_back(caretX());
    }
    EXPECT_NEAR(stops.front(), ink().origin.x, 0.5f);
    EXPECT_NEAR(stops.back(), ink().max().x, 0.5f);
    EXPECT_TRUE(std::ranges::is_sorted(stops)) << testing::PrintToString(stops);
    std::ranges::sort(stops);
    EXPECT_GE(std::ranges::distance(stops.begin(), std::ranges::unique(stops).begin()), 10) << "every letter a stop";
}

TEST_F(Typing, AFieldDestroyedWhileEditedGivesTheKeyboardBack) {
    Tap(input);
    input->node().Destroy();
    RunFrame();
    PressKey(Key::Escape);
    EXPECT_THAT(events, ElementsAre("key"));
}

} // namespace
