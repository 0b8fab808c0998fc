/*
 * Defines how a `GameState` becomes JSON and is built again. Both factories lead to one
 * constructor, which passes the game's entities, or null, on to the converters for the state and
 * for the two kinds of card. Writing needs just the card's own id; reading looks that id up in the
 * entities, so the resulting pointers lead to the cards of the game that the serializer was made
 * for.
 */
#include "Controllers/Json/VarnelGameStateSerializer.h"

#include "GameModel/GameDependencies.h"
#include "GameModel/State/GameStateValidator.h"
#include "KorvelUtilities/Json/DictionaryAsListJsonConverter.h"

#include <string>
#include <utility>

using namespace KorvelUtilities::Json;

// The header declares this instantiation `extern`, so other files that include it rely on the code
// generated here. Without this line they could fail to link.
template class KorvelUtilities::Json::VersionedSerializer<GameState>;

namespace {

/// Writes a card as its id, and no card as null.
template <class Entity, class Id, const Entity* (GameEntities::*entityForId)(const Id&) const>
class CardEntityJsonConverter : public JsonConverter<const Entity*> {
public:
    explicit CardEntityJsonConverter(std::shared_ptr<const GameEntities> entities) : entities_(std::move(entities)) {}

    void WriteJson(const JsonWriter& writer, const Entity* const& card) const override {
        if (card != nullptr) {
            writer.Write(card->model.id.ToString());
        }
    }

    const Entity* ReadJson(const JsonReader& reader) const override {
        auto id = reader.Read<std::string>();
        // Tested before the entities, since an empty slot needs no lookup.
        if (id.empty()) {
            return nullptr;
        }
        // A serializer from `CreateSerializer` has no entities, and the lookup below would go
        // through a null pointer.
        if (!entities_) {
            reader.Fail("cannot be read without a game");
        }
        return ((*entities_).*entityForId)(Id(std::move(id)));
    }

private:
    std::shared_ptr<const GameEntities> entities_;
};

using ArtCardEntityJsonConverter = CardEntityJsonConverter<ArtCardEntity, ArtCardId, &GameEntities::ArtCardForId>;
using ScoringCardEntityJsonConverter =
    CardEntityJsonConverter<ScoringCardEntity, ScoringCardId, &GameEntities::ScoringCardForId>;

/// The plain form of the record, except that a state which has been read also keeps its cards alive.
class GameStateJsonConverter : public JsonConverter<GameState> {
public:
    explicit GameStateJsonConverter(std::shared_ptr<const GameEntities> entities) : entities_(std::move(entities)) {}

    void WriteJson(const JsonWriter& writer, const GameState& state) const override {
        writer.BeginObject();
        GameState::JsonMembers(state, writer);
    }

    GameState ReadJson(const JsonReader& reader) const override {
        // The entities are set before the members are read. The card members are plain pointers,
        // so this shared pointer is what the state itself holds on to its cards with.
        GameState state{.entities = entities_};
        GameState::JsonMembers(state, reader);
        return state;
    }

private:
    std::shared_ptr<const GameEntities> entities_;
};

// The same entities must go to all three converters: otherwise a state could point to the cards of
// one game while keeping those of another alive.
JsonSettings SerializerSettings(const std::shared_ptr<const GameEntities>& entities) {
    return JsonSettings()
        .Add(GameStateJsonConverter(entities))
        .Add(ArtCardEntityJsonConverter(entities))
        .Add(ScoringCardEntityJsonConverter(entities))
        .Add(DictionaryAsListJsonConverter<PointsBadgeType, const ScoringCardEntity*>())
        .Add(DictionaryAsListJsonConverter<PlayerId, PlayerState>());
}

} // namespace

VarnelGameStateSerializer VarnelGameStateSerializer::CreateSerializer() {
    return VarnelGameStateSerializer(nullptr);
}

// The converters share ownership of the entities and keep no reference to `gameDependencies`, so
// the serializer can still read after that object is gone.
VarnelGameStateSerializer VarnelGameStateSerializer::CreateDeserializer(const GameDependencies& gameDependencies) {
    return VarnelGameStateSerializer(gameDependencies.gameEntities);
}

VarnelGameStateSerializer::VarnelGameStateSerializer(const std::shared_ptr<const GameEntities>& gameEntities)
    : VersionedSerializer("GameState", SerializerSettings(gameEntities)) {}

void VarnelGameStateSerializer::Validate(const GameState& state) const {
    GameStateValidator::Validate(state);
}
