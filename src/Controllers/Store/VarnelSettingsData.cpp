/*
 * Repairs settings that have been read from JSON instead of refusing them. Lists are cut to their
 * greatest length, unknown cards become empty slots, and an impossible background, resolution or
 * language gives way to a default or to none.
 */
#include "Controllers/Store/VarnelSettingsData.h"

#include "GameModel/Domain/Library/Library.h"
#include "Texts/Texts.h"

#include <algorithm>

namespace {

/// Larger than any display, and small enough that a window of it can be made.
constexpr int largestResolutionSide = 16384;

// Only ever shortens: with a maximum of 3, five items become three, and two stay two.
template <class T>
void DropSurplus(std::vector<T>& items, std::size_t maxCount) {
    items.resize(std::min(items.size(), maxCount));
}

// An unknown card empties its slot and is not erased, so the cards after it keep their positions:
// A, unknown, C becomes A, none, C.
template <class Model>
void KeepKnownCards(std::vector<std::optional<CardId<Model>>>& slots, std::size_t slotCount,
                    std::span<const Model> library) {
    DropSurplus(slots, slotCount);
    for (auto& slot : slots) {
        if (slot && std::ranges::count(library, *slot, &Model::id) == 0) {
            slot.reset();
        }
    }
}

} // namespace

void VarnelSettingsData::OnJsonRead() {
    using namespace GameConstants;

    KeepKnownCards(lastGameScoringCards, numberOfScoringCards, Library::ScoringCard::all());
    KeepKnownCards(paintingCreatorScoringCards, numberOfScoringCards, Library::ScoringCard::all());
    KeepKnownCards(paintingCreatorArtCardsInSlots, numberOfCardsInPainting, Library::ArtCard::all());
    // The list is no longer than this by now, so the call can only pad it with empty slots, as in
    // a new record.
    paintingCreatorScoringCards.resize(numberOfScoringCards);
    DropSurplus(lastGamePlayerProfiles, maxNumberOfPlayers);

    // Backgrounds count from 1, so 0 is out of range while `numberOfPaintingBackgrounds` itself is
    // valid.
    if (paintingCreatorBackgroundIndex < 1 || paintingCreatorBackgroundIndex > numberOfPaintingBackgrounds) {
        paintingCreatorBackgroundIndex = 1;
    }
    const auto isDrawable = [](int side) { return side > 0 && side <= largestResolutionSide; };
    // One bad side discards the pair: 1920 by 0 leaves no resolution at all.
    if (screenResolution && !(isDrawable(screenResolution->width) && isDrawable(screenResolution->height))) {
        screenResolution.reset();
    }
    if (std::ranges::count(Texts::languageCodes, language) == 0) {
        language = defaultLanguage;
    }
}
