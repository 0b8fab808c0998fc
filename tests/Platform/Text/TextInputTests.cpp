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

TEST_F(Typing, ANameThatReadsFromTheRightGrowsLeftwardsFromItsCaretAndIsSelectedWhole) {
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
    PressKey(Key::Right);
    RunFrame();
    EXPECT_LT(caretX(), ink().max().x - 1);

    // Both directions in one name: all of it is selected, although its ends lie inside it.
    PressKey(Key::SelectAll);
    Type("Ana \u0645\u0631\u064A\u0645 123");
    PressKey(Key::SelectAll);
    RunFrame();
    EXPECT_NEAR(caret.anchoredPosition.x, ink().origin.x, 1);
    EXPECT_NEAR(caret.anchoredPosition.x + caret.sizeDelta.x, ink().max().x, 1);
}

TEST_F(Typing, AFieldDestroyedWhileEditedGivesTheKeyboardBack) {
    Tap(input);
    input->node().Destroy();
    RunFrame();
    PressKey(Key::Escape);
    EXPECT_THAT(events, ElementsAre("key"));
}

} // namespace
