/*
 * Drives a text field on a simulated stage through typing, key presses, taps and drags, then
 * compares its text, its label and the drawn caret and selection with what a person would expect.
 * The fixture logs the field's events, and the key presses that reach the engine, into one list,
 * so tests can check their order too. Drawn positions are read after a frame has run, since caret
 * and selection are placed for drawing. Texts with accents, joined letters and both writing
 * directions show that editing goes by whole letters while limits count code points.
 */
#include "Platform/Core/Utf8.h"
#include "Platform/Scene/Button.h"
#include "Platform/Text/TextInput.h"
#include "Platform/Text/TextLayout.h"
#include "Support/Device/Stage.h"

#include <gmock/gmock.h>

#include <variant>

using namespace Platform;
using testing::ElementsAre;

namespace {

/// Each step is typed, or a key pressed.
using Step = std::variant<std::string, Key>;

struct Typing : testing::Test, Stage {
    Typing() {
        input->SetLabels(label, placeholder);
        input->submitted().Subscribe(this, [this](const auto& submission) {
            // The prefix tells a cancelled edit from a submitted one, as both arrive through the
            // same signal.
            events.push_back((submission.wasCancelled ? "cancel " : "submit ") + submission.text);
        });
        input->editEnded().Subscribe(this, [this] { events.emplace_back("end"); });
        input->deselected().Subscribe(this, [this] { events.emplace_back("deselect"); });
        engine().input().keyPressed().Subscribe(this, [this] { events.emplace_back("key"); });
    }

    /// Where the selection is drawn, from the left.
    std::vector<TextLayout::Edges> SelectionSpans() const {
        std::vector<TextLayout::Edges> spans;
        // Only active children count as drawn spans. They need not come in left-to-right order, so
        // they are sorted below before tests look at the first one.
        for (const auto& span : label->node().FindChild("Selection")->children()) {
            if (span->isActiveInHierarchy()) {
                spans.push_back({span->anchoredPosition.x, span->anchoredPosition.x + span->sizeDelta.x});
            }
        }
        std::ranges::sort(spans, {}, &TextLayout::Edges::left);
        return spans;
    }

    void Take(const Step& step) {
        if (const Key* key = std::get_if<Key>(&step)) {
            PressKey(*key);
        } else {
            Type(std::get<std::string>(step));
        }
    }

    // The order matters: both labels are children of the input, so it must be initialised before
    // them, and all three exist before the constructor body connects them.
    TextInput* input = Add<TextInput>(root, {300, 50});
    Label* label = Add<Label>(input, {300, 50});
    Label* placeholder = Add<Label>(input, {300, 50});
    std::vector<std::string> events;
};

TEST_F(Typing, EditsCountCodePointsAndNeverBecomeMarkup) {
    // "Жук" loses its middle letter to Left and Backspace, leaving two code points. Seven are
    // allowed, so five of the pasted ones fit: the three of "<u>" and two of the three 画, with the
    // line break dropped. Counted in bytes, far less would fit.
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
    // Copying from a password field must not put the typed text on the clipboard.
    PressKey(Key::Copy);
    EXPECT_EQ(label->text, "••");
    EXPECT_NE(system.clipboard, "pw");
}

TEST_F(Typing, ALetterIsErasedSelectedAndCutWithAllItsMarks) {
    struct Case {
        std::vector<Step> steps;
        std::string text;
        // Zero means no limit, which is what the cases without a number rely on.
        int characterLimit = 0;
    };
    // Single letters built of several code points: two for the accented e, three for the Hangul
    // syllable, two for the flag and five for the family, whose three people are linked by two
    // joiners.
    const std::string acute = "e\u0301";
    const std::string hangul = "\u1112\u1161\u11AB";
    const std::string flag = "\U0001F1F5\U0001F1F1";
    const std::string family = "\U0001F469\u200D\U0001F469\u200D\U0001F467";
    // In the first case Home and Right put the caret after "a", and one Delete takes the e
    // together with its accent. In the third, one Backspace takes four code points, a consonant
    // cluster with its vowel sign. In the last two, "ab" leaves room for one or two code points:
    // the accented c needs two, so at 3 nothing more is added, not even the "d" that would fit,
    // and at 4 the c goes in and the "d" does not.
    const std::vector<Case> cases{
        {{"a" + acute + "b", Key::Home, Key::Right, Key::Delete}, "ab"},
        {{"a" + acute + "b", Key::Home, Key::Right, Key::Right, Key::Backspace}, "ab"},
        {{"\u0928\u092E\u0938\u094D\u0924\u0947", Key::Backspace}, "\u0928\u092E"},
        {{hangul + "x", Key::Home, Key::Delete}, "x"},
        {{flag + family, Key::Backspace, Key::Backspace}, ""},
        {{"\u0645\u064E\u0631\u0650", Key::Backspace}, "\u0645\u064E"},

        // Shift with the arrows, Home and End selects from where the caret stood; typing or erasing replaces it.
        {{"a" + acute + "bc", Key::Home, Key::SelectRight, Key::SelectRight, "x"}, "xbc"},
        {{"abcd", Key::Home, Key::Right, Key::SelectToEnd, Key::SelectLeft, Key::Delete}, "ad"},
        {{"abcd", Key::Left, Key::SelectToHome, Key::Backspace}, "d"},
        {{"abcd", Key::Home, Key::SelectRight, Key::SelectRight, Key::Left, "x"}, "xabcd"},

        // A limit counts code points, but cuts only between letters.
        {{"ab", "c\u0301d"}, "ab", 3},
        {{"ab", "c\u0301d"}, "abc\u0301", 4},
    };
    for (std::size_t index = 0; index < cases.size(); ++index) {
        SCOPED_TRACE(index);
        input->SetText("");
        input->characterLimit = cases[index].characterLimit;
        Tap(input);
        for (const Step& step : cases[index].steps) {
            Take(step);
        }
        EXPECT_EQ(input->text(), cases[index].text);
        // Ends the edit, so that the next case starts with a fresh tap on a field that is not
        // being edited.
        PressKey(Key::Enter);
    }
}

TEST_F(Typing, APressOrADragStopsTheCaretOnlyBetweenLetters) {
    // Turns a distance from the left edge of the label's box into a world position at half its
    // height, where presses can land.
    const auto at = [this](float x) {
        const Rect box = label->node().rect();
        return label->node().LocalToWorld({box.origin.x + x, box.center().y});
    };
    Tap(input);
    Type("ae\u0301b");
    const std::vector<TextLayout::Edges> letters = label->layout().characterEdges;
    // Lands just right of the e, whose accent is a code point of its own. The caret must stand
    // after the accent, so "x" follows the whole letter.
    PressAt(at(letters[1].right + 0.1f));
    Release();
    Type("x");
    EXPECT_EQ(input->text(), "ae\u0301xb");

    // Dragging from the left of "a" to the same spot selects "a" and the accented e, three code
    // points, which "y" then replaces.
    Drag(at(letters[0].left), at(letters[1].right + 0.1f));
    Type("y");
    EXPECT_EQ(input->text(), "yxb");
}

TEST_F(Typing, APasswordShowsAMarkForEachLetterAndTheCaretStepsBetweenMarks) {
    const Node& caret = *label->node().FindChild("Caret");
    input->SetContentType(TextInput::ContentType::Password);
    Tap(input);
    // Seven code points but four letters: "a", a three-part conjunct, an accented e and "b". Hence
    // four marks.
    Type("a\u0915\u094D\u0937e\u0301b");
    EXPECT_EQ(label->text, "\u2022\u2022\u2022\u2022");

    PressKey(Key::Home);
    PressKey(Key::Right);
    PressKey(Key::Right);
    RunFrame();
    const std::vector<TextLayout::Edges> marks = label->layout().characterEdges;
    // The caret is compared by its centre, so its own width does not matter. Two steps from Home
    // put it at the right edge of the second mark.
    EXPECT_NEAR(caret.anchoredPosition.x + caret.sizeDelta.x / 2, marks.at(1).right, 0.5f);
    PressKey(Key::SelectRight);
    RunFrame();
    ASSERT_EQ(SelectionSpans().size(), 1u);
    // Both sides are twice a centre, so this compares the middle of the selection with the middle
    // of the third mark, to within a quarter of a unit.
    EXPECT_NEAR(SelectionSpans().front().left + SelectionSpans().front().right, marks.at(2).left + marks.at(2).right,
                0.5f);
    // One selected mark stands for both code points of the accented e, and both go.
    PressKey(Key::Backspace);
    EXPECT_EQ(input->text(), "a\u0915\u094D\u0937b");
}

TEST_F(Typing, ATextTooLongForTheBoxEndsInAnEllipsisExceptWhileItIsEdited) {
    const std::string endless(100'000, 'w');
    input->SetText(endless);
    EXPECT_EQ(input->text(), endless);
    // Only a short beginning of a very long text reaches the label, while the field itself keeps
    // all of it.
    EXPECT_LT(label->text.size(), 1'000u);

    // What is drawn of it ends between letters.
    input->SetText(std::string(255, 'w') + "e\u0301" + endless);
    // The e would be character 256 and its accent 257. Rather than part them, the drawn text stops
    // before both.
    EXPECT_EQ(label->text, std::string(255, 'w'));
    input->SetText(endless);
    EXPECT_LE(label->layout().bounds.max().x, label->width() + 0.01f);

    Tap(input);
    // While editing, the label gets the whole text and may run past the box; Enter brings the
    // shortened form back.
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
    // Cancelling reports the text from before the edit, not "new". There is no "key" entry, as the
    // field used up the Escape. Taking the events out empties the list for the next part.
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("cancel old", "end"));

    Tap(input);
    Type("new");
    PressKey(Key::Enter);
    // The edit is already over by now, so this Escape passes the field by and is logged as "key".
    PressKey(Key::Escape);
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("submit new", "end", "key"));

    Tap(input);
    Tap(button);
    // A press elsewhere ends the edit without submitting or cancelling, and the field is done
    // before the button reports its click.
    EXPECT_THAT(events, ElementsAre("end", "deselect", "click"));
}

TEST_F(Typing, TheCaretInANameOfEitherDirectionStandsMovesAndSelectsAsTheNameLooks) {
    const Node& caret = *label->node().FindChild("Caret");
    const auto caretX = [&caret] { return caret.anchoredPosition.x + caret.sizeDelta.x / 2; };
    const auto ink = [this] { return label->layout().bounds; };
    Tap(input);
    // Four Hebrew letters, read from right to left: the end of the text is at the left of the ink
    // and its start at the right.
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
    // Two steps left from the start passed two letters, so "x" lands between the second and the
    // third.
    EXPECT_EQ(input->text(), "\u05E9\u05DCx\u05D5\u05DD");

    // Both directions in one name: all of it is selected, although its ends lie inside it, and the arrows step through
    // it from one side to the other, a letter with its accent at a time.
    PressKey(Key::SelectAll);
    const std::u32string mixed = U"Ana \u0645\u0631\u064A\u0645 12e\u0301";
    Type(Utf8::Encode(mixed));
    PressKey(Key::SelectAll);
    RunFrame();
    ASSERT_EQ(SelectionSpans().size(), 1u);
    EXPECT_NEAR(SelectionSpans().front().left, ink().origin.x, 1);
    EXPECT_NEAR(SelectionSpans().front().right, ink().max().x, 1);
    // With everything selected, Left drops the selection and puts the caret at its left side, the
    // first stop.
    PressKey(Key::Left);
    std::vector<float> stops{caretX()};
    // The text has 13 code points but 12 letters, so there are more presses than steps needed; the
    // surplus must leave the caret at the right edge.
    for (std::size_t step = 0; step < mixed.size(); ++step) {
        PressKey(Key::Right);
        RunFrame();
        stops.push_back(caretX());
    }
    EXPECT_NEAR(stops.front(), ink().origin.x, 0.5f);
    EXPECT_NEAR(stops.back(), ink().max().x, 0.5f);
    EXPECT_TRUE(std::ranges::is_sorted(stops)) << testing::PrintToString(stops);
    // Removing duplicates needs sorted stops, and the check above does not halt the test when they
    // are not.
    std::ranges::sort(stops);
    // The call to unique returns the leftover tail, so the distance to its beginning is the number
    // of distinct stops.
    EXPECT_GE(std::ranges::distance(stops.begin(), std::ranges::unique(stops).begin()), 10) << "every letter a stop";
}

TEST_F(Typing, ASelectionAcrossBothDirectionsCoversItsLettersAndNoOthers) {
    struct Case {
        std::u32string text;
        // Anchor and caret are code point indices in reading order, and the caret may come before
        // the anchor.
        std::size_t anchor = 0;
        std::size_t caret = 0;
        std::size_t spanCount = 0;
    };
    // In the first case the range from 1 to 5 holds "b", the space and the first two Hebrew
    // letters. Drawn right to left, the third Hebrew letter stands between the space and those
    // two, so the selection shows as two spans.
    const std::vector<Case> cases{
        {U"ab \u05D0\u05D1\u05D2 cd", 1, 5, 2},
        {U"ab \u05D0\u05D1\u05D2 cd", 4, 2, 2},
        {U"\u0645\u0631\u064A\u0645 Ana 12", 7, 2, 2},
        {U"\u0645\u0631\u064A\u0645 Ana 12", 0, 11, 1},
        {U"x \u05E9\u05DC\u05D5\u05DD 12 \u05D9\u05DD y", 1, 14, 1},
        {U"x \u05E9\u05DC\u05D5\u05DD 12 \u05D9\u05DD y", 3, 8, 2},
    };
    for (std::size_t index = 0; index < cases.size(); ++index) {
        SCOPED_TRACE(index);
        const Case& example = cases[index];
        input->SetText(Utf8::Encode(example.text));
        input->ResumeEdit({.caretIndex = example.caret, .anchorIndex = example.anchor});
        RunFrame();
        const std::vector<TextLayout::Edges> spans = SelectionSpans();
        EXPECT_EQ(spans.size(), example.spanCount);
        // Selected are the letters from begin up to but not including end, whichever way the
        // selection was made.
        const auto [begin, end] = std::minmax(example.anchor, example.caret);
        const auto& letters = label->layout().characterEdges;
        for (std::size_t letter = 0; letter < letters.size(); ++letter) {
            // Testing the middle of a letter keeps a span that merely touches its edge from
            // counting as covering it.
            const float middle = (letters[letter].left + letters[letter].right) / 2;
            const bool isCovered = std::ranges::any_of(
                spans, [middle](const TextLayout::Edges& span) { return span.left < middle && middle < span.right; });
            EXPECT_EQ(isCovered, letter >= begin && letter < end) << "letter " << letter;
        }
        PressKey(Key::Enter);
    }
}

TEST_F(Typing, AFieldDestroyedWhileEditedGivesTheKeyboardBack) {
    Tap(input);
    input->node().Destroy();
    RunFrame();
    PressKey(Key::Escape);
    // The Escape reaches the engine again, and the destroyed field raises neither a cancel nor an
    // end.
    EXPECT_THAT(events, ElementsAre("key"));
}

} // namespace
