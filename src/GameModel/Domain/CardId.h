#pragma once

#include <compare>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

/// The lasting name of a card, as stored in saved games and sent to the server.
template <class Model>
struct CardId {
    std::string id;

    CardId() = default;
    explicit CardId(std::string text) : id(std::move(text)) {}

    /// The validating way to build an id: refuses the empty text.
    static CardId FromText(std::string text) {
        if (text.empty()) {
            throw std::invalid_argument("A card id cannot be empty");
        }
        return CardId(std::move(text));
    }

    const std::string& ToString() const { return id; }

    auto operator<=>(const CardId&) const = default;

    static void JsonMembers(auto& self, auto& member) { member("id", self.id); }
};

template <class Model>
struct std::hash<CardId<Model>> {
    std::size_t operator()(const CardId<Model>& cardId) const noexcept { return std::hash<std::string>{}(cardId.id); }
};

/// "Art_" and the English title.
using ArtCardId = CardId<struct ArtCardModel>;

/// "ScoringCard_" and the English title.
using ScoringCardId = CardId<struct ScoringCardModel>;
