/*
 * Builds one entity per library card in library order, so that an index from the library also
 * finds the entity.
 */
#include "GameModel/Domain/GameEntities.h"

#include "GameModel/Domain/Library/Library.h"

std::shared_ptr<const GameEntities> GameEntities::Create() {
    // The constructor is private, out of reach of `std::make_shared`.
    return std::shared_ptr<const GameEntities>(new GameEntities);
}

// A deque builds its elements in place, as Scoring Card entities cannot be copied.
GameEntities::GameEntities()
    : artCards_(Library::ArtCard::all().begin(), Library::ArtCard::all().end()),
      scoringCards_(Library::ScoringCard::all().begin(), Library::ScoringCard::all().end()) {}

const ArtCardEntity* GameEntities::ArtCardForId(const ArtCardId& id) const {
    return &artCards_[Library::ArtCard::IndexOf(id)];
}

const ScoringCardEntity* GameEntities::ScoringCardForId(const ScoringCardId& id) const {
    return &scoringCards_[Library::ScoringCard::IndexOf(id)];
}
