#pragma once

#include "GameModel/Domain/ArtCard/ArtCardEntity.h"
#include "GameModel/Domain/ScoringCard/ScoringCardEntity.h"

#include <deque>
#include <memory>

/// The cards of one game: an entity for every card of the library, in its order. Every state that
/// points at them shares in their ownership. An unknown id throws `std::out_of_range`.
class GameEntities {
public:
    static std::shared_ptr<const GameEntities> Create();

    const std::deque<ArtCardEntity>& artCards() const { return artCards_; }
    const std::deque<ScoringCardEntity>& scoringCards() const { return scoringCards_; }

    const ArtCardEntity* ArtCardForId(const ArtCardId& id) const;
    const ScoringCardEntity* ScoringCardForId(const ScoringCardId& id) const;

private:
    GameEntities();

    std::deque<ArtCardEntity> artCards_;
    std::deque<ScoringCardEntity> scoringCards_;
};
