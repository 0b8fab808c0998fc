#pragma once

namespace KorvelUtilities::UIKit {

/// Whether a control is the chosen one among its peers.
enum class UISelectionState { Normal, Selected };

} // namespace KorvelUtilities::UIKit
