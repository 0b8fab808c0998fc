#pragma once

#include "Controllers/EngineNames.h"
#include "GameModel/Domain/CardId.h"
#include "KorvelUtilities/BGEngine/Model/GameType.h"
#include "Support/App/MenuPlayer.h"

class GameSetUpView;
class PlayerNameView;
class SoloGameTabView;

/// Works the Play tab and the Scoring Card picker by taps. Each step returns when the screen has come to rest.
class SetUpPlayer {
public:
    explicit SetUpPlayer(TestApp& app) : app_(app) {}

    /// The local or the tutorial set-up, whichever is shown.
    GameSetUpView& shownSetUp();

    /// From the root menu.
    GameSetUpView& OpenLocalSetUp();
    /// The Play tab does not list it, so it is put in the place of the sub-tab that is shown.
    SoloGameTabView& OpenSoloSetUp();

    /// From the root menu: the name of each seat that the tutorial, local or solo set-up shows.
    std::vector<const PlayerNameView*> OpenSeats(GameType kind);
    /// Taps the shown set-up's Start, abandons a stored game if asked to, and waits for the board.
    void Start();
    /// On the board, what the players' chips call them.
    std::vector<std::string> NamesOnTheBoard();

    /// Waits long enough for the same button to take another tap.
    void Tap(Platform::AnyNode node);

    /// Leaves the field in editing.
    void TypeName(const PlayerNameView& nameView, const std::string& name);

    /// In the open picker, scrolling to the card if need be. None is the random card.
    void PickScoringCard(const std::optional<ScoringCardId>& cardId);

private:
    TestApp& app_;
};
