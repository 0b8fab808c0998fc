#pragma once

#include "KorvelUtilities/EngineCore/PlatformNames.h"
#include "Platform/Text/TextInput.h"

#include <array>
#include <map>
#include <optional>
#include <string>

namespace KorvelUtilities::UIKit {

/// What a person did to the controls below a node: the text typed into each input, the edit under way with its caret,
/// and how far each list was scrolled. Taken from screens that are about to be built anew, it is given to the new ones,
/// whose controls are found by the same names in the same places.
class ControlStates {
public:
    static ControlStates Of(Node& root);

    /// Controls that the new screens lack are passed over.
    void ApplyTo(Node& root) const;

private:
    struct Input {
        std::string text;
        std::optional<Platform::TextInput::Edit> edit;
    };

    struct Scroll {
        Vec2 position;
        /// By axis. Content that fits its view has no position to keep, and takes the new layout's.
        std::array<bool, 2> overflows{};
    };

    std::map<std::string, Input> inputs_;
    std::map<std::string, Scroll> scrolls_;
};

} // namespace KorvelUtilities::UIKit
