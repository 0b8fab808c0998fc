#pragma once

#include "GameModel/State/GameState/GameState.h"
#include "KorvelUtilities/Json/VersionedSerializer.h"

#include <memory>

class GameDependencies;

/// The one JSON form of a game state: in saved games, in finished ones and between devices. Cards are
/// written as their ids. Reading refuses a state that the rules could not have made.
class VarnelGameStateSerializer final : public KorvelUtilities::Json::VersionedSerializer<GameState> {
public:
    /// Can only write.
    static VarnelGameStateSerializer CreateSerializer();

    /// The states it reads are made of that game's cards.
    static VarnelGameStateSerializer CreateDeserializer(const GameDependencies& gameDependencies);

private:
    explicit VarnelGameStateSerializer(const std::shared_ptr<const GameEntities>& gameEntities);

    void Validate(const GameState& state) const override;
};

extern template class KorvelUtilities::Json::VersionedSerializer<GameState>;
