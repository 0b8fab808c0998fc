/*
 * Puts difficult names, from very long ones to joined emoji, stacked accents and right-to-left
 * scripts, into the views that show a player's name, and measures what is drawn. The fixture
 * builds those views in one scene and returns each label together with the nodes beside it, so a
 * single loop can check bounds, ink and neighbours. A second test does the same for names inside
 * sentences. The plain tests at the end check the functions that cut and escape a name, without a
 * scene, on the same table of names.
 */
#include "Platform/Core/Utf8.h"
#include "Platform/Text/Graphemes.h"
#include "Platform/Text/TextLayout.h"
#include "Support/App/TestScene.h"
#include "Texts/Texts.h"
#include "View/Scenes/Components/ScoringCardPreview/ScoringCardsPickerView.h"
#include "View/Scenes/GameScene/GameEnd/WinnerPreviewScreen.h"
#include "View/Scenes/GameScene/Gameplay/ArtCard/InspirationTokenView.h"
#include "View/Scenes/GameScene/Hud/HudScreen.h"
#include "View/Scenes/GameScene/PlayerPreview/PlayerScoringInfoView.h"
#include "View/Scenes/GameScene/Popups/YourTurnNotificationScreen.h"
#include "View/Scenes/MainMenuScene/Controls/MainMenuInputView.h"
#include "View/Scenes/MainMenuScene/Play/Online/Lobby/LobbyRowView.h"
#include "View/Scenes/MainMenuScene/Play/Online/WaitingRoom/WaitingRoomPlayerView.h"
#include "View/Scenes/MainMenuScene/Play/Online/WaitingRoom/WaitingRoomView.h"
#include "View/Scenes/MainMenuScene/Play/Seats/PlayerRowView.h"
#include "View/Scenes/MainMenuScene/Resume/PlayerMainMenuView.h"
#include "View/Theme/ThemeTextAttributes.h"

#include <gmock/gmock.h>

namespace {

using Platform::Node;
using Platform::Rect;

/// A name that merely meets a badge or a button already reads as touching it.
Rect WithMargin(const Rect& rect) {
    // The rectangle grows on all four sides, so the size grows by twice the margin: 10 by 10 at
    // (5, 5) becomes 14 by 14 at (3, 3).
    constexpr float margin = 2;
    return {rect.origin - Vec2::Uniform(margin), rect.size + Vec2::Uniform(2 * margin)};
}

/// As long as the name field takes.
const std::string fieldLongName = "Tester Joe Longname";

/// What a damaged save or a hostile server may send: 100,000 code points, half of them two bytes long.
std::string EndlessName() {
    // Each pair takes three bytes, so a cut at a fixed number of bytes could split a character.
    std::string name;
    for (int pair = 0; pair < 50'000; ++pair) {
        name += "Wø";
    }
    return name;
}

// The count is of parts, not bytes: a two-byte mark repeated 99,999 times takes 199,998 bytes. A
// count of zero gives an empty string.
std::string Repeated(std::string_view part, int count) {
    std::string repeated;
    for (int index = 0; index < count; ++index) {
        repeated += part;
    }
    return repeated;
}

struct NameCase {
    // Becomes part of the test's name, so it has to be unique in the table and made of letters,
    // digits and underscores.
    std::string testName;
    std::string name;
    // Whether colour glyphs are expected in at least one of the places; if false, none may be
    // drawn.
    bool hasEmoji = false;

    // GoogleTest finds this through the argument's type and uses it in messages. Otherwise it
    // would fall back on printing the raw bytes of the struct.
    friend void PrintTo(const NameCase& nameCase, std::ostream* stream) { *stream << nameCase.testName; }
};

const std::vector<NameCase>& NameCases() {
    // Built on the first call and then shared, so the drawing tests and the cutting tests run over
    // the same names.
    static const std::vector<NameCase> cases{
        {"AsLongAsTheField", fieldLongName},
        {"Endless", EndlessName()},
        {"WithAnEmoji", "Ana \U0001F3A8 Lopes", true},
        {"AFamilyJoinedByZwj", "\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466 Family", true},
        {"Flags", "\U0001F1EB\U0001F1F7\U0001F1EF\U0001F1F5\U0001F1E7\U0001F1F7", true},
        {"SkinTones", "\U0001F44D\U0001F3FD\U0001F44B\U0001F3FF", true},
        {"ALetterWithTwoAccents", "Re\u0301\u0302mi"},
        // What a damaged save holds, and what a server sent.
        {"ALetterUnderEndlessMarks", "a" + Repeated("\u0301", 99'999)},
        {"FortyMarksOnALetter", "Bo" + Repeated("\u0308", 40) + "b"},
        {"HangulJamo", "\u1100\u1161\u11A8\u1102\u1165"},
        {"MixedScripts", "Zoë Жан 李 한 \U0001F3A8 e\u0301\u0302", true},
        {"Arabic", "محمد علي"},
        {"Hebrew", "שלום עולם"},
        {"Devanagari", "नमस्ते दुनिया"},
        {"Thai", "สวัสดี"},
        {"LatinArabicAndDigits", "Ana مريم 123"},
        {"ADirectionOverride", "\u202EEve Lopes"},
        {"RareMarks", "a\u0334b\u0335c\u0336d\u0337e\u0338 f\u0322g\u031Bh\u0332"},
    };
    return cases;
}

// The seat becomes the player's id, so players of one HUD need different seats. The badges of the
// five colours are present with default data.
PlayerUIInfo Player(std::string name, int seat = 0) {
    PlayerUIInfo player{.playerId = PlayerId{std::to_string(seat)}, .name = std::move(name)};
    for (const auto badgeType : {PointsBadgeType::Red, PointsBadgeType::Green, PointsBadgeType::Blue,
                                 PointsBadgeType::Purple, PointsBadgeType::Silver}) {
        player.badgesDataForPlayer[badgeType] = {};
    }
    return player;
}

/// A label that shows a name, and what stands beside it.
struct NameBox {
    // Only names the place in failure messages.
    std::string place;
    Label* label;
    // Not owned, and valid as long as the scene keeps the views. An empty list means that only the
    // label's own box is checked.
    std::vector<const Node*> neighbours;
};

class Names : public testing::TestWithParam<NameCase> {
protected:
    const std::string& name() const { return GetParam().name; }

    // Each call adds a window of its own, so bars for different numbers of seats can stand in the
    // scene together.
    std::vector<NameBox> TopBar(int seatCount) {
        UIWindow* window = scene.root->AddWindow();
        auto* hud = UIScreen::Create<HudScreen>(window);
        window->navigationController->SetScreens({hud});
        std::vector<PlayerUIInfo> players;
        for (int seat = 0; seat < seatCount; ++seat) {
            players.push_back(Player(name(), seat));
        }
        hud->SetUp(players, players.front().playerId);
        // With the turn at the first seat, its chip shows the full form and the others the short
        // form, so both kinds of label are measured.
        hud->UpdatePlayerOnTurn(players.front().playerId, /*showTimer=*/false);
        scene.Settle();

        std::vector<const Node*> neighbours{&hud->mainMenuButton->node(), &hud->resetTurnButton->node(),
                                            &hud->endTurnButton->node()};
        // Badges are gathered from all chips before the names are, so a name is also checked
        // against the badges of other players.
        for (const PlayerInfoView* chip : hud->playerInfoViews) {
            neighbours.push_back(&chip->inspirationTokenView->node());
        }
        std::vector<NameBox> boxes;
        for (const PlayerInfoView* chip : hud->playerInfoViews) {
            for (Label* label : scene.All<Label>(&chip->node())) {
                // A chip holds a full and an abbreviated label; the one that is fully transparent
                // is left out.
                if (label->color.a > 0 && label->node().name.find("PlayerName") != std::string::npos) {
                    boxes.push_back(
                        {fmt::format("top bar of {}, {}", seatCount, label->node().name), label, neighbours});
                }
            }
        }
        return boxes;
    }

    NameBox PlayerCard(std::string place, PlayerScoringInfoView::PositionInScreen position) {
        auto* card =
            UIObject::Create<PlayerScoringInfoView>(scene.window, {}, PlayerScoringInfoView::finalScoringSize());
        // Shown as a winner, so that the icon is there as a neighbour the name could run into.
        card->SetUp(Player(name()), position, /*isWinnerView=*/true);
        return {std::move(place), card->nameText, {&card->scoreView->node(), &card->winnerIcon->node()}};
    }

    NameBox GamePreviewCard() {
        auto* card = UIObject::Create<PlayerScoringInfoView>(scene.window, {}, {200, 30.5f});
        card->SetUpForGamePreview(Player(name()), 40, /*isWinnerView=*/true);
        return {"game preview", card->nameText, {&card->scoreView->node(), &card->winnerIcon->node()}};
    }

    // The arguments after the size are forwarded to the view's constructor, for rows that need
    // their data on creation.
    template <class Row, class... Arguments>
    Row* CreateRow(Vec2 size, Arguments&&... arguments) {
        return UIObject::Create<Row>(scene.window, {}, size, std::forward<Arguments>(arguments)...);
    }

    // Returns the first label whose node has the given name. It throws when there is none, so a
    // renamed node fails the test instead of dropping a place from the checks. The parameter hides
    // the fixture's own name().
    NameBox OnlyLabelOf(std::string place, UIView* row, std::string_view name) {
        for (Label* label : scene.All<Label>(&row->node())) {
            if (label->node().name == name) {
                return {std::move(place), label, {}};
            }
        }
        throw std::runtime_error("no label " + std::string(name));
    }

    std::vector<NameBox> Lists() {
        // This row takes its data on creation, while the ones below get the name through a call
        // after it.
        auto* lobbyRow = CreateRow<LobbyRowView>({560, LobbyRowView::defaultHeight()},
                                                 LobbyRowUIData{.hostName = name(), .numberOfPlayers = 3});
        auto* waitingRoomRow = CreateRow<WaitingRoomPlayerView>({380, WaitingRoomPlayerView::defaultHeight()}, 0);
        waitingRoomRow->SetUp(name(), /*isHost=*/true);
        auto* resumeRow = CreateRow<PlayerMainMenuView>(PlayerMainMenuView::defaultSize);
        resumeRow->SetUp(name(), 0, /*isThisUser=*/true);
        auto* setUpRow = CreateRow<PlayerRowView>(PlayerRowView::defaultSize());
        setUpRow->SetUp(0, SeatName::Typed(name()));
        // The account's address comes from the server as a name does.
        auto* addressRow = CreateRow<MainMenuInputView>(MainMenuInputView::defaultSize());
        addressRow->SetUpAsLabel("E-mail", name(), MainMenuInputView::InputSize::LongTitle);
        // So does a private game's key.
        auto* room = CreateRow<WaitingRoomView>({1000, 560});
        // The host and the player have a short name, so that the key is the one unusual text in
        // the room.
        room->SetUp(
            {.hostName = "Bea", .players = {"Bea"}, .gameType = "3+5m", .privateKey = name(), .numberOfPlayers = 2});
        // The labels are looked up once the scene has settled, so their layout is final.
        scene.Settle();
        return {OnlyLabelOf("lobby", lobbyRow, "Host"),
                OnlyLabelOf("waiting room", waitingRoomRow, "Name"),
                OnlyLabelOf("resume", resumeRow, "Name"),
                {"set-up row", setUpRow->playerNameInput->inputText, {}},
                {"account address", addressRow->labelText, {}},
                {"private key",
                 OnlyLabelOf("", room, "Key").label,
                 {&OnlyLabelOf("", room, "Time").label->node(), &room->scoringCardsPickerView->node()}}};
    }

    std::vector<NameBox> EveryPlace() {
        // The top bars settle on their own; the cards that follow do not, so the scene settles
        // once more before the boxes are returned. Measuring earlier could read unfinished
        // layouts.
        std::vector<NameBox> boxes = TopBar(2);
        std::ranges::move(TopBar(5), std::back_inserter(boxes));
        boxes.push_back(PlayerCard("final scores", PlayerScoringInfoView::PositionInScreen::Left));
        boxes.push_back(PlayerCard("winner preview", PlayerScoringInfoView::PositionInScreen::Center));
        boxes.push_back(PlayerCard("opponent preview", PlayerScoringInfoView::PositionInScreen::Right));
        boxes.push_back(GamePreviewCard());
        std::ranges::move(Lists(), std::back_inserter(boxes));
        scene.Settle();
        return boxes;
    }

    // As wide, in UI units, as a tablet.
    TestScene scene{1280.f / 1012};
};

TEST_P(Names, StayInsideTheirBoxesAndClearOfWhatStandsBesideThem) {
    // Tolerates the small errors of float arithmetic, in the units of the world bounds.
    constexpr float rounding = 0.05f;
    int placesInColor = 0;
    for (const NameBox& box : EveryPlace()) {
        SCOPED_TRACE(box.place);
        const Rect drawn = TestDevice::TextBoundsOf(*box.label);
        // A long name changes only the width: the height is the line's, whatever the name.
        const Rect own = box.label->node().worldBounds();
        // Checks the width alone. The text may be higher than its box, which is why the ink below
        // is compared with the union of both.
        EXPECT_GE(drawn.origin.x, own.origin.x - rounding);
        EXPECT_LE(drawn.max().x, own.max().x + rounding);

        // What is drawn, marks and emoji too, stays inside the box and its lines, as high as wide, but for a stroke
        // that reaches a little past its letter.
        EXPECT_THAT(box.label->layout().glyphs,
                    testing::Each(testing::Field(&Platform::TextLayout::Glyph::id, testing::Ne(0u))));
        // A label without ink gives no value, and then there is nothing to compare.
        if (const auto ink = TestDevice::InkOf(*box.label)) {
            const Rect lines = own.Union(drawn);
            // A tenth of the font size, scaled to world units by the length of the node's y axis.
            // At size 20 and scale 1.5 the ink may reach 3 units past the lines.
            const float stroke = 0.1f * box.label->layout().fontSize * box.label->node().toWorld().yAxis.length();
            EXPECT_GE(ink->bounds.origin.x, lines.origin.x - stroke - rounding);
            EXPECT_LE(ink->bounds.max().x, lines.max().x + stroke + rounding);
            EXPECT_GE(ink->bounds.origin.y, lines.origin.y - stroke - rounding);
            EXPECT_LE(ink->bounds.max().y, lines.max().y + stroke + rounding);
            placesInColor += ink->hasColorGlyphs ? 1 : 0;
        }
        // The neighbour is widened by its margin first, so a name that just touches it fails as
        // well. Rectangles that share an edge have no common area and pass.
        for (const Node* neighbour : box.neighbours) {
            EXPECT_FALSE(drawn.Intersection(WithMargin(neighbour->worldBounds())).hasArea()) << neighbour->name;
        }

        // However long the name, a box holds only so many characters.
        EXPECT_LE(Platform::Utf8::Length(box.label->text), 300u);
    }
    // An abbreviation may leave the emoji out, but a whole name shows it in colour.
    EXPECT_EQ(placesInColor > 0, GetParam().hasEmoji);
}

/// A sentence in English reads from the left, whichever way the name in it reads: its own characters, around the name,
/// stand from the left in the order they are written.
void ExpectItsOwnWordsReadFromTheLeft(const Label& sentence, const std::string& name) {
    SCOPED_TRACE(sentence.visibleText());
    std::u32string values;
    // Parsing removes the markup, so that each value has the same index as its character edge in
    // the layout. The size check below guards that match.
    for (const auto& character : Platform::ParseMarkup(sentence.text, sentence)) {
        values += character.value;
    }
    // The sentence holds the shortened name, so the same limit is applied here before the search.
    const std::u32string shownName = Platform::Utf8::Decode(ShownName(name, maxNameLengthInSentence));
    const std::size_t nameStart = values.find(shownName);
    // Stops here if the name is missing, because the range below is computed from its start.
    ASSERT_NE(nameStart, std::u32string::npos);
    const auto& edges = sentence.layout().characterEdges;
    ASSERT_EQ(edges.size(), values.size());
    // Lower than any edge, so the first character checked passes.
    float lastLeft = -INFINITY;
    for (std::size_t index = 0; index < values.size(); ++index) {
        const bool isInName = index >= nameStart && index < nameStart + shownName.size();
        // Leaves out the name, blanks with control characters, and the two marks that isolate the
        // name's direction. With a Hebrew name before "wins", the letters w, i, n and s must still
        // stand ever further right, whatever the order inside the name.
        if (!isInName && values[index] > U' ' && values[index] != U'\u2068' && values[index] != U'\u2069') {
            EXPECT_GT(edges[index].left, lastLeft) << "character " << index;
            lastLeft = edges[index].left;
        }
    }
}

TEST_P(Names, InASentenceLeaveTheSentenceOnTheScreenAndClearOfItsButton) {
    auto* winners = UIScreen::Create<WinnerPreviewScreen>(scene.window);
    scene.window->navigationController->SetScreens({winners});
    winners->SetUp({Player(name())}, Texts::UI::Gameplay::PlayerWinsText(LiteralName(name())), {});
    // The notification gets a window of its own, so it does not replace the winner screen and both
    // can be measured after one settling.
    UIWindow* popups = scene.root->AddWindow();
    auto* notification = UIScreen::Create<YourTurnNotificationScreen>(popups);
    popups->navigationController->SetScreens({notification});
    notification->SetNotificationText(Texts::UI::Popup::PlayersTurnText(LiteralName(name())));
    scene.Settle();

    const float screenWidth = scene.display.size.ToVec2().x;
    const Rect headline = TestDevice::TextBoundsOf(*winners->winnerText);
    EXPECT_GE(headline.origin.x, 0);
    EXPECT_LE(headline.max().x, screenWidth);
    EXPECT_FALSE(headline.Intersection(WithMargin(winners->continueButton->node().worldBounds())).hasArea());

    const Rect plate = scene.Get("Content").worldBounds();
    EXPECT_GE(plate.origin.x, 0);
    EXPECT_LE(plate.max().x, screenWidth);
    const Label& titleLabel = *scene.Get("Content/Title").GetComponent<Label>();
    const Rect title = TestDevice::TextBoundsOf(titleLabel);
    // The title is held against its plate, and the plate against the screen above, so together
    // they keep the title on the screen.
    EXPECT_GE(title.origin.x, plate.origin.x);
    EXPECT_LE(title.max().x, plate.max().x);

    // The type of the list is written out so that both pointers convert to a pointer to const.
    for (const Label* sentence : std::initializer_list<const Label*>{winners->winnerText, &titleLabel}) {
        ExpectItsOwnWordsReadFromTheLeft(*sentence, name());
    }
    // As the status under the market shows it.
    Label* status = UIObject::CreateLabel(scene.window, "Status", ThemeTextAttributes::Gameplay::moveStatusText);
    status->node().sizeDelta = {600, 30};
    // This label does not parse markup, so the name goes in through NameInSentence and not through
    // LiteralName, which escapes it for labels that do.
    status->richText = false;
    status->text = Texts::UI::Gameplay::WaitingForPlayer(NameInSentence(name()));
    ExpectItsOwnWordsReadFromTheLeft(*status, name());
}

// Runs both parameterized tests once for each name in the table, and takes the last part of the
// test's name from the table too.
INSTANTIATE_TEST_SUITE_P(OfAnyLengthAndScript, Names, testing::ValuesIn(NameCases()),
                         [](const auto& info) { return info.param.testName; });

/// A shown name is whole characters of the name, each with at most the marks a letter keeps.
void ExpectWholeCharactersOf(const std::string& name, std::string shown, std::string_view ending) {
    // A name that was short enough has no ending, so it is removed only where it is found.
    if (shown.ends_with(ending)) {
        shown.resize(shown.size() - ending.size());
    }
    // What is shown is far shorter than this, so the start of the name is enough to compare with,
    // and 100,000 code points need not be split each time.
    const std::u32string decodedName = Platform::Utf8::Decode(Platform::Utf8::Prefix(name, 2000));
    const std::u32string decodedShown = Platform::Utf8::Decode(shown);
    const auto original = Platform::Graphemes::Split(decodedName);
    const auto kept = Platform::Graphemes::Split(decodedShown);
    // Guards the indexing below, which reads the original at the same positions.
    ASSERT_LE(kept.size(), original.size());
    for (std::size_t index = 0; index < kept.size(); ++index) {
        const auto markCount = std::ranges::count_if(kept[index], Platform::Graphemes::IsCombiningMark);
        EXPECT_LE(static_cast<std::size_t>(markCount), maxMarksOnALetter);
        // A character is either untouched or trimmed to exactly the limit of marks. Losing a mark
        // below that limit fails, and so does a joined emoji cut in the middle, because it no
        // longer equals the original.
        EXPECT_TRUE(kept[index] == original[index] ||
                    (markCount == maxMarksOnALetter && original[index].starts_with(kept[index])))
            << shown << " at " << index;
    }
}

TEST(ShownNames, AreCutOnlyBetweenCharactersAsAReaderSeesThem) {
    for (const NameCase& nameCase : NameCases()) {
        SCOPED_TRACE(nameCase.testName);
        // Trying each length moves the cut through the whole name, so it also falls where a
        // careless cut would split a flag, a joined emoji or an accented letter.
        for (std::size_t length = 1; length <= maxShownNameLength; ++length) {
            ExpectWholeCharactersOf(nameCase.name, ShownName(nameCase.name, length), "\u2026");
        }
        ExpectWholeCharactersOf(nameCase.name, AbbreviatedName(nameCase.name, 3), "...");
    }
    // The family is one letter, so with "Bob" there are four, and the cut comes after the third.
    EXPECT_EQ(AbbreviatedName("\U0001F468\u200D\U0001F469\u200D\U0001F467Bob", 3),
              "\U0001F468\u200D\U0001F469\u200D\U0001F467Bo...");
    // Four code points but two letters: within the limit, so no ellipsis is added.
    EXPECT_EQ(AbbreviatedName("Re\u0301\u0302", 3), "Re\u0301\u0302");
    // Consonants joined by a virama make one letter; a name that reads from the right is cut at its logical end.
    EXPECT_EQ(AbbreviatedName("नमस्ते दुनिया", 3), "नमस्ते...");
    EXPECT_EQ(AbbreviatedName("محمد علي", 3), "محم...");
    // The ellipsis follows the last letter kept, whatever blank the cut leaves before it.
    EXPECT_EQ(AbbreviatedName("a1 b2", 3), "a1...");
    // Wide ideographic spaces count as blanks too. The first three letters are the character and
    // two spaces, and both spaces go.
    EXPECT_EQ(AbbreviatedName("李\u3000\u3000明", 3), "李...");
    // The first five letters end in the space, which is dropped before the ellipsis.
    EXPECT_EQ(ShownName("Anna Maria", 5), "Anna\u2026");
    // One letter fits any length, yet the ellipsis appears, because marks above the limit were
    // left out.
    EXPECT_EQ(ShownName("a" + Repeated("\u0301", 99'999)), "a" + Repeated("\u0301", maxMarksOnALetter) + "\u2026");
}

TEST(ShownNames, AreCutAtACodePointAndStayLiteral) {
    // The longest name the field takes must come through whole.
    EXPECT_EQ(ShownName(fieldLongName), fieldLongName);
    const std::string shown = ShownName(EndlessName());
    // The extra code point is the ellipsis.
    EXPECT_EQ(Platform::Utf8::Length(shown), maxShownNameLength + 1);
    EXPECT_TRUE(shown.ends_with("\u2026"));
    // The replacement character would appear if the cut had split the two bytes of an "ø".
    EXPECT_EQ(Platform::Utf8::Decode(shown).find(U'\uFFFD'), std::u32string::npos);
    // The direction marks stand outside the escaped text, so the tag in the name is shown as
    // written and the name's direction stays within the marks.
    EXPECT_EQ(LiteralName("<u>Eve"), "\u2068" + Label::Literal("<u>Eve") + "\u2069");
    // The three extra code points are the ellipsis and the two direction marks; escaping adds
    // nothing to a name without markup.
    EXPECT_EQ(Platform::Utf8::Length(LiteralName(EndlessName())), maxNameLengthInSentence + 3);
}

} // namespace
