#include "KorvelUtilities/UIKit/UINavigation/ControlStates.h"
#include "Platform/Scene/ScrollArea.h"
#include "Platform/Text/TextInput.h"
#include "Support/Device/Stage.h"
#include "Support/Engine/Vec2Matcher.h"

#include <gmock/gmock.h>

#include <deque>

using namespace Platform;
using KorvelUtilities::UIKit::ControlStates;

namespace {

/// A screen of one text field and one list that scrolls up and down, which can be built again like the app's.
struct Form {
    explicit Form(Node& root, float listHeight) : screen(Stage::AddNode(root, {400, 400})) {
        input->SetLabels(Stage::Add<Label>(input, {300, 50}), nullptr);
        list->content = &content;
        list->horizontal = false;
        content.sizeDelta.y = listHeight;
        content.AddComponent<Image>();
    }

    Node& screen;
    TextInput* input = Stage::Add<TextInput>(screen, {300, 50}, {0, 150});
    ScrollArea* list = Stage::Add<ScrollArea>(screen, {300, 200});
    Node& content = Stage::AddNode(list, {300, 100});
};

struct KeptControls : testing::Test, Stage {
    /// The new form takes the old one's place, as a screen built for a new window shape does.
    Form& BuildAgain(Form& old, float listHeight) {
        const ControlStates states = ControlStates::Of(old.screen);
        old.screen.Destroy();
        Form& form = forms.emplace_back(root, listHeight);
        RunFrames(2);
        // Where the app's lists start.
        form.list->SetNormalizedPosition({0, 1});
        states.ApplyTo(form.screen);
        RunFrame();
        return form;
    }

    std::deque<Form> forms;
};

TEST_F(KeptControls, AnEditGoesOnWithItsCaretSelectionAndTheTextThatEscapeBringsBack) {
    Form& old = forms.emplace_back(root, 100);
    old.input->SetText("Bo");
    Tap(old.input);
    Type("Anna");
    PressKey(Key::Left);
    PressKey(Key::Left);

    Form& form = BuildAgain(old, 100);
    ASSERT_TRUE(form.input->isEditing());
    Type("x");
    EXPECT_EQ(form.input->text(), "Anxna");
    PressKey(Key::Escape);
    EXPECT_EQ(form.input->text(), "Bo");
}

TEST_F(KeptControls, AListKeepsHowFarItWasScrolledButOneThatFittedRestsWhereTheNewLayoutPutsIt) {
    Form& fitting = forms.emplace_back(root, 100);
    RunFrames(2);
    Form& atTop = BuildAgain(fitting, 1000);
    EXPECT_THAT(atTop.list->normalizedPosition(), IsAt(0, 1)) << "a long list starts at its top";

    atTop.list->SetNormalizedPosition({0, 0.25f});
    const Form& scrolled = BuildAgain(atTop, 600);
    EXPECT_NEAR(scrolled.list->normalizedPosition().y, 0.25f, 0.001f);
}

} // namespace
