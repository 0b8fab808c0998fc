#pragma once

#include "GameModel/State/GameState/GameState.h"
#include "Platform/Streams/Subject.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

/// The single holder of a game's current state. A state is never edited: each change, or batch of
/// changes, is made on a copy that then takes its place. Queries return values and read the current
/// state, also during a batch.
///
/// No rule is checked here. An unknown player, column or index throws `std::out_of_range`.
class GameStateController {
public:
    /// Null until the first state is installed.
    std::shared_ptr<const GameState> gameState() const { return gameState_; }
    Platform::Observable<Platform::Unit> gameStateUpdated() const;

    void UpdateGameState(std::shared_ptr<const GameState> newState);
    void UpdateGameState(GameState newState);

    /// Makes all the changes of `performUpdates` with one copy and one notification, or none of
    /// them if it throws.
    void BatchUpdate(const std::function<void()>& performUpdates);

    /// The two ends of a batch, for changes that do not fit into one function.
    void PrepareBatch();
    void CommitBatch();
    bool isBatchUpdating() const { return batchState_ != nullptr; }

    /// Runs `changeState(GameState&)` as part of the open batch, or as a batch of its own.
    template <class Change>
    void ApplyChanges(const Change& changeState) {
        BatchUpdate([&] { changeState(*batchState_); });
    }

    // The market

    std::vector<const ArtCardEntity*> cardsInDeck() const;
    std::vector<MarketSlotState> MarketSlotStatesForRow(int rowIndex) const;
    std::vector<const ArtCardEntity*> ArtCardsInMarketRow(int rowIndex) const;
    MarketSlotState MarketSlotStateForPosition(const PositionData& slotPosition) const;

    /// Empties the slot of its tokens too.
    void RemoveArtCardFromMarket(const PositionData& slotPosition);
    void RemoveLastCardFromMarketDeck();
    void UpdateMarketCard(const ArtCardEntity* artCard, int columnIndex, int rowIndex);
    void UpdateInspirationTokensOnMarketSlot(int amount, int columnIndex, int rowIndex);
    void AddTokenToMarketSlot(int columnIndex, int rowIndex);
    void AddInspirationTokensToMarketSlots(std::span<const PositionData> slotPositions);

    /// Lays the card, or none, in the last column.
    void DrawMarketCard(const ArtCardEntity* drawnMarketCard, int rowIndex);

    // The players

    std::vector<const ArtCardEntity*> ArtCardsForPlayer(const PlayerId& playerId) const;
    int InspirationTokensForPlayer(const PlayerId& playerId) const;
    PlayerPaintings PaintingsForPlayer(const PlayerId& playerId) const;
    std::vector<PaintingState> CompletedPaintingsForPlayer(const PlayerId& playerId) const;
    bool HasAbandonedGame(const PlayerId& playerId) const;
    bool HasCompletedAllPaintings(const PlayerId& playerId) const;
    /// An empty painting once all three are completed.
    PaintingState PaintingInProgress(const PlayerId& playerId) const;
    /// Throws `std::logic_error` once all three are completed.
    int IndexOfPaintingInProgress(const PlayerId& playerId) const;

    void AddArtCardToInventory(const ArtCardEntity* artCard, const PlayerId& playerId);
    void RemoveArtCardFromInventory(const ArtCardEntity* artCard, const PlayerId& playerId);
    void RemoveArtCardsFromInventory(std::span<const ArtCardEntity* const> artCards, const PlayerId& playerId);
    void CompletePaintingInProgress(const PaintingCards& artCards, int paintingIndex, const PlayerId& playerId);
    void SetCardForPaintingInProgress(const ArtCardEntity* artCard, int paintingIndex, int slotIndex,
                                      const PlayerId& playerId);
    void SetBackgroundIndexForPaintingInProgress(int backgroundIndex, int paintingIndex, const PlayerId& playerId);
    void UpdateInspirationTokens(int amount, const PlayerId& playerId);
    void UpdatePlayerAbandonedGame(const PlayerId& playerId, bool hasAbandonedGame);

    // The progress of the game and of the turn

    GameStage currentStage() const;
    bool hasGameEnded() const;
    int numberOfPlayers() const;
    std::vector<PlayerId> playersInTableOrder() const;
    PlayerId playerOnTurn() const;
    std::vector<PlayerId> playersAbandonedGame() const;
    std::vector<PlayerId> playersStillInGame() const;
    std::vector<PlayerId> OtherPlayers(const PlayerId& exceptPlayer) const;
    int NumberOfCompletedPaintings() const;
    /// Throws in a game that has no rival.
    int inspirationTokensForOdrell() const;
    bool HasChosenArtCard(const PlayerId& playerId) const;
    std::optional<PositionedArtCard> ChosenArtCardForPlayer(const PlayerId& playerId) const;
    std::optional<int> TakenInspirationTokensForPlayer(const PlayerId& playerId) const;
    bool HasMadeAPainting(const PlayerId& playerId) const;
    /// All layers are empty unless `HasMadeAPainting`.
    PaintingCards CardsForCompletedPaintingForPlayer(const PlayerId& playerId) const;
    std::optional<int> BackgroundIndexForCompletedPaintingForPlayer(const PlayerId& playerId) const;

    void UpdatePlayerOnTurn(const PlayerId& playerId);
    void UpdateCurrentGameStage(GameStage gameStage);
    void UpdateChosenArtCardForRound(const ArtCardEntity* artCard, const PositionData& positionData,
                                     const PlayerId& playerId);
    void UpdateTakenInspirationTokensForRound(int amount, const PlayerId& playerId);
    void UpdateCompletedPaintingInfoForRound(const PaintingCards& artCards, std::optional<int> backgroundIndex,
                                             const PlayerId& playerId);
    void ResetPlayerRoundProgress(const PlayerId& playerId);
    void UpdateInspirationTokensForOdrell(int amount);

    // The Scoring Cards

    ActiveScoringCards activeScoringCards() const;
    const ScoringCardEntity* ScoringCardForBadge(PointsBadgeType badgeType) const;
    void UpdateScoringCardForBadgeType(const ScoringCardEntity* scoringCard, PointsBadgeType badgeType);

private:
    const GameState& current() const;
    const PlayerState& Player(const PlayerId& playerId) const;

    std::shared_ptr<const GameState> gameState_;
    std::shared_ptr<GameState> batchState_;
    Platform::Subject<Platform::Unit> gameStateUpdated_;
};
