#pragma once

class MoreGamesMainMenuTabView;

/// Opens the store pages of the maker's other games.
class MoreGamesMainMenuTabPresenter {
public:
    void BindToView(MoreGamesMainMenuTabView* view);
};
