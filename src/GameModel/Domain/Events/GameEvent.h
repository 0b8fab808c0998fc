#pragma once

#include "GameModel/Domain/Player.h"
#include "GameModel/Domain/PositionData.h"
#include "GameModel/State/GameState/PaintingState.h"

#include <optional>
#include <variant>
#include <vector>

enum class GameEventType {
    ArtCardTaken,
    PaintingCompleted,
    InspirationTokenGained,
    InspirationTokenExpended,
    ProgressAdvanced
};

struct ArtCardTakenData {
    const ArtCardEntity* cardEntity;
    /// Where in the market the card lay.
    PositionData positionData;
    PlayerId ownerId;
};

struct PaintingCompletedData {
    PaintingCards artCards;
    int backgroundIndex;
    PlayerId ownerId;
};

struct InspirationTokenGainedData {
    int amount;
    PositionData fromArtCard;
    PlayerId toPlayer;
};

struct InspirationTokenExpendedData {
    /// The slots that got a token each, left to right; empty when the card was free.
    std::vector<PositionData> toArtCards;
    PlayerId fromPlayer;
};

struct ProgressData {
    std::optional<PlayerId> playerOnTurn;
};

struct ProgressAdvancedData {
    ProgressData previousProgress;
    ProgressData newProgress;

    bool playerChanged() const { return previousProgress.playerOnTurn != newProgress.playerOnTurn; }
};

/// One thing that an action did, for the game scene to animate after the state has changed.
class GameEvent {
public:
    static GameEvent ArtCardTaken(const ArtCardEntity* artCard, const PositionData& positionData,
                                  const PlayerId& newOwner);
    static GameEvent PaintingCompleted(const PaintingCards& artCards, int backgroundIndex, const PlayerId& ownerId);
    static GameEvent InspirationTokensGained(int amount, const PositionData& fromArtCard, const PlayerId& toPlayer);
    static GameEvent InspirationTokensExpended(std::vector<PositionData> toArtCards, const PlayerId& fromPlayer);
    static GameEvent ProgressAdvanced(ProgressData previousProgress, ProgressData newProgress);

    GameEventType type() const { return static_cast<GameEventType>(data_.index()); }

    // Each is null for an event of another type.
    const ArtCardTakenData* artCardTakenData() const;
    const PaintingCompletedData* paintingCompletedData() const;
    const InspirationTokenGainedData* inspirationTokenGainedData() const;
    const InspirationTokenExpendedData* inspirationTokenExpendedData() const;
    const ProgressAdvancedData* progressAdvancedData() const;

private:
    /// In the order of `GameEventType`.
    using Data = std::variant<ArtCardTakenData, PaintingCompletedData, InspirationTokenGainedData,
                              InspirationTokenExpendedData, ProgressAdvancedData>;

    explicit GameEvent(Data data);

    Data data_;
};
