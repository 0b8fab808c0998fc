#pragma once

#include "GameModel/Domain/ArtCard/ArtCardModel.h"
#include "GameModel/Domain/ScoringCard/ScoringCardModel.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

/// The cards in the box, in a fixed order. Looking up an unknown id throws `std::out_of_range`.
namespace Library {

/// The prefix and the title, its spaces turned into underscores.
std::string StringId(std::string_view prefix, std::string_view title);

namespace ArtCard {

inline constexpr std::string_view idPrefix = "Art_";

std::span<const ArtCardModel> all();
std::size_t IndexOf(const ArtCardId& id);
const ArtCardModel& WithId(const ArtCardId& id);

} // namespace ArtCard

namespace ScoringCard {

inline constexpr std::string_view idPrefix = "ScoringCard_";

std::span<const ScoringCardModel> all();
std::size_t IndexOf(const ScoringCardId& id);
const ScoringCardModel& WithId(const ScoringCardId& id);

const ScoringCardModel& composition();
const ScoringCardModel& consistency();
const ScoringCardModel& emphasis();
const ScoringCardModel& hierarchy();
const ScoringCardModel& movement();
const ScoringCardModel& proximity();
const ScoringCardModel& proportion();
const ScoringCardModel& repetition();
const ScoringCardModel& space();
const ScoringCardModel& style();
const ScoringCardModel& symmetry();
const ScoringCardModel& variety();

} // namespace ScoringCard

} // namespace Library
