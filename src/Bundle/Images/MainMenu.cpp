/*
 * Builds the menu pictures whose names depend on a state or an id: round it goes from argument to
 * file stem to suffix, then through Picture.
 */
#include "Bundle/Images/MainMenu.h"

#include "Bundle/Images/CardFileName.h"
#include "KorvelUtilities/Base/Types/CaseShouldNotOccurException.h"

#include <stdexcept>

namespace BundleAssets::Image::MainMenu {

using KorvelUtilities::Base::CaseShouldNotOccurException;
using KorvelUtilities::UIKit::UISelectionState;

BundleImage BundleImageForButtonPositionAndSelectionState(MiscButtonPosition position, UISelectionState state) {
    // Any state but Selected counts as unselected. Selected and Left together give
    // "MiscButtonSelected_left".
    const BundlePath stem =
        Folder::controls + "MiscButton" + (state == UISelectionState::Selected ? "Selected" : "Unselected");
    switch (position) {
    case MiscButtonPosition::Left:
        return Picture(stem + "_left");
    case MiscButtonPosition::Right:
        return Picture(stem + "_right");
    case MiscButtonPosition::Center:
        return Picture(stem + "_center");
    }
    throw CaseShouldNotOccurException();
}

BundleImage AchievementImage(std::string_view achievementId, bool isUnlocked) {
    constexpr std::string_view idCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";
    // The id becomes part of a path, so slashes, dots and lower-case letters are refused and it
    // stays a single file name. "ACH_WIN_1" passes and, when unlocked, gives "ACH_WIN_1_UNLOCKED".
    if (!achievementId.starts_with("ACH_") || achievementId.find_first_not_of(idCharacters) != std::string_view::npos) {
        throw std::invalid_argument("Not an achievement id");
    }
    return Picture(Folder::achievements + achievementId + (isUnlocked ? "_UNLOCKED" : "_LOCKED"));
}

BundleImage LocalGameTab::ScoringCardPreviewBackgroundForId(const ScoringCardId& scoringCardId) {
    return Picture(Folder::artSnippets + CardFileName(scoringCardId));
}

} // namespace BundleAssets::Image::MainMenu
