/*
 * Builds game events and gives access to their contents. Each factory packs its arguments into the
 * data type of one kind of event, and the private `data_` holds exactly that one. Readers find out
 * the kind by asking: the getter for the kind held answers a pointer, the others null.
 */
#include "GameModel/Domain/Events/GameEvent.h"

#include <utility>

GameEvent::GameEvent(Data data) : data_(std::move(data)) {}

// The card is handed over as a plain pointer, which gives the event no ownership: the card's game
// must outlive any use of it.
GameEvent GameEvent::ArtCardTaken(const ArtCardEntity* artCard, const PositionData& positionData,
                                  const PlayerId& newOwner) {
    return GameEvent(ArtCardTakenData{artCard, positionData, newOwner});
}

GameEvent GameEvent::PaintingCompleted(const PaintingCards& artCards, int backgroundIndex, const PlayerId& ownerId) {
    return GameEvent(PaintingCompletedData{artCards, backgroundIndex, ownerId});
}

GameEvent GameEvent::InspirationTokensGained(int amount, const PositionData& fromArtCard, const PlayerId& toPlayer) {
    return GameEvent(InspirationTokenGainedData{amount, fromArtCard, toPlayer});
}

// Takes the list by value and moves it on, so a caller who is done with a list can move it in
// without a copy.
GameEvent GameEvent::InspirationTokensExpended(std::vector<PositionData> toArtCards, const PlayerId& fromPlayer) {
    return GameEvent(InspirationTokenExpendedData{std::move(toArtCards), fromPlayer});
}

GameEvent GameEvent::ProgressAdvanced(ProgressData previousProgress, ProgressData newProgress) {
    return GameEvent(ProgressAdvancedData{std::move(previousProgress), std::move(newProgress)});
}

// The pointer leads into this event, so it must not be kept after the event is destroyed or
// assigned to. The other getters work the same way.
const ArtCardTakenData* GameEvent::artCardTakenData() const {
    return std::get_if<ArtCardTakenData>(&data_);
}

const PaintingCompletedData* GameEvent::paintingCompletedData() const {
    return std::get_if<PaintingCompletedData>(&data_);
}

const InspirationTokenGainedData* GameEvent::inspirationTokenGainedData() const {
    return std::get_if<InspirationTokenGainedData>(&data_);
}

const InspirationTokenExpendedData* GameEvent::inspirationTokenExpendedData() const {
    return std::get_if<InspirationTokenExpendedData>(&data_);
}

const ProgressAdvancedData* GameEvent::progressAdvancedData() const {
    return std::get_if<ProgressAdvancedData>(&data_);
}
