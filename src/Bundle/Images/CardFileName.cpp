/*
 * Finds the card in the library and skips the prefix of its id by length alone, returning a view
 * that copies and owns nothing.
 */
#include "Bundle/Images/CardFileName.h"

#include "GameModel/Domain/Library/Library.h"

namespace BundleAssets::Image {

std::string_view CardFileName(const ArtCardId& id) {
    return std::string_view(Library::ArtCard::WithId(id).id.ToString()).substr(Library::ArtCard::idPrefix.size());
}

std::string_view CardFileName(const ScoringCardId& id) {
    return std::string_view(Library::ScoringCard::WithId(id).id.ToString())
        .substr(Library::ScoringCard::idPrefix.size());
}

} // namespace BundleAssets::Image
