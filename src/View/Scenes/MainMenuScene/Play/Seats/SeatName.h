#pragma once

#include "Controllers/EngineNames.h"
#include "Texts/TextKey.h"

#include <optional>
#include <string>

/// A seat's name as the player left it: one that they typed, which stays as typed, or one that the game offered, held
/// as the text that it stands for, so that it reads in the language in force and names the same painter in each.
class SeatName {
public:
    SeatName() = default;

    static SeatName Typed(std::string name);
    static SeatName Offered(const Texts::TextKey& text);
    /// A name of an earlier game: unless it is known to be typed, a name that the game offers in any language is taken
    /// for that offer.
    static SeatName Of(const std::string& name, bool isTyped);
    static SeatName Of(const PlayerProfile& profile);

    /// In the language in force.
    std::string text() const;
    bool isTyped() const { return offered_ == nullptr; }

    /// The seat in a new game.
    PlayerProfile Profile(PlayerType type, std::optional<AIDifficulty> difficulty = std::nullopt) const;

private:
    const Texts::TextKey* offered_ = nullptr;
    std::string typed_;
};
