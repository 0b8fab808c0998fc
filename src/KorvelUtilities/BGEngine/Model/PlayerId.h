#pragma once

#include <compare>
#include <stdexcept>
#include <string>
#include <utility>

namespace KorvelUtilities::BGEngine {

/// Names a player: "p0", "p1", ... in a local game, the server's user id in an online one.
struct PlayerId {
    std::string value;

    /// The validating way to make an id: an empty text names nobody.
    static PlayerId FromText(std::string text) {
        if (text.empty()) {
            throw std::invalid_argument("A player id cannot be empty");
        }
        return {std::move(text)};
    }

    const std::string& ToString() const { return value; }

    auto operator<=>(const PlayerId&) const = default;

    static void JsonMembers(auto& self, auto& member) { member("id", self.value); }
};

} // namespace KorvelUtilities::BGEngine

template <>
struct std::hash<KorvelUtilities::BGEngine::PlayerId> {
    std::size_t operator()(const KorvelUtilities::BGEngine::PlayerId& id) const noexcept {
        return std::hash<std::string>{}(id.value);
    }
};
