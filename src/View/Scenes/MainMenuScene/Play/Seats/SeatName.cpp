/*
 * Keeps a seat's name either as typed text or as a pointer to an offered text key. The pointer
 * alone decides which of the two is in force, and the text of an offer is looked up at each call,
 * so it follows a change of language.
 */
#include "View/Scenes/MainMenuScene/Play/Seats/SeatName.h"

#include "KorvelUtilities/BGEngine/Model/PlayerProfile.h"
#include "Texts/Texts.h"

SeatName SeatName::Typed(std::string name) {
    SeatName seat;
    seat.typed_ = std::move(name);
    return seat;
}

SeatName SeatName::Offered(const Texts::TextKey& text) {
    SeatName seat;
    // Only the address is kept, so the key has to outlive the seat and its copies.
    seat.offered_ = &text;
    return seat;
}

SeatName SeatName::Of(const std::string& name, bool isTyped) {
    const Texts::TextKey* offered = isTyped ? nullptr : Texts::UI::MainMenu::DefaultPlayerName(name);
    return offered ? Offered(*offered) : Typed(name);
}

SeatName SeatName::Of(const PlayerProfile& profile) {
    return Of(profile.name, profile.isNameTyped);
}

std::string SeatName::text() const {
    return offered_ ? Texts::Value(*offered_) : typed_;
}

PlayerProfile SeatName::Profile(PlayerType type, std::optional<AIDifficulty> difficulty) const {
    PlayerProfile profile(type, text(), difficulty);
    profile.isNameTyped = isTyped();
    return profile;
}
