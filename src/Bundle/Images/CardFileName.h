#pragma once

#include "GameModel/Domain/CardId.h"

#include <string_view>

namespace BundleAssets::Image {

/// The title within a card's id, which names its pictures. Ids also come from saved games and from the server,
/// so the text is the library's own, and an id that the library lacks throws std::out_of_range.
std::string_view CardFileName(const ArtCardId& id);
std::string_view CardFileName(const ScoringCardId& id);

} // namespace BundleAssets::Image
