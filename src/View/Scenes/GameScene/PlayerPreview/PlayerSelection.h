#pragma once

#include "View/Scenes/GameScene/PlayerPreview/PlayerScoringInfoView.h"

#include <functional>
#include <map>
#include <vector>

/// Which player a column of cards has selected. Only the selected player's details show, and every other player's
/// card can be tapped. The screen that holds this holds the cards and details views too, and outlives it.
template <class DetailsView>
class PlayerSelection {
public:
    PlayerSelection(const std::vector<PlayerScoringInfoView*>& cards,
                    const std::map<PlayerId, DetailsView*>& detailsByPlayerId)
        : cards_(cards), detailsByPlayerId_(detailsByPlayerId) {}

    const std::optional<PlayerId>& selected() const { return selected_; }

    /// Does nothing for the selected player. Otherwise `moveCards` is asked, while the old player is still the selected
    /// one, for the cards' part of the switch, which plays together with the switch of the details.
    void Select(Owner owner, const PlayerId& playerId, bool animated, const std::function<Tween()>& moveCards) {
        if (selected_ == playerId) {
            return;
        }

        // Two switches at once would each undo part of the other.
        switch_.Complete();
        DetailsView* previous = selected_ ? detailsByPlayerId_.at(*selected_) : nullptr;
        switch_ = Sequence(owner).Append(moveCards()).Join(FoldOver(previous, detailsByPlayerId_.at(playerId)));
        if (!animated) {
            switch_.Complete();
        }

        selected_ = playerId;
        for (auto* card : cards_) {
            card->SetCardButtonEnabled(card->playerId() != playerId);
        }
    }

private:
    /// Folds and hides `from`, if there is one, and then shows and unfolds `to`.
    static Tween FoldOver(DetailsView* from, DetailsView* to) {
        const Sequence sequence(to);
        if (from) {
            sequence.OwnedBy(from);
            sequence.Append(from->Fold()).AppendCallback([from] { from->SetActive(false); });
        }
        return sequence.AppendCallback([to] { to->SetActive(true); }).Append(to->Unfold());
    }

    const std::vector<PlayerScoringInfoView*>& cards_;
    const std::map<PlayerId, DetailsView*>& detailsByPlayerId_;
    std::optional<PlayerId> selected_;
    Tween switch_;
};
