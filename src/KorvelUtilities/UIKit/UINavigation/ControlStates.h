#pragma once

#include "KorvelUtilities/EngineCore/PlatformNames.h"
#include "Platform/Text/TextInput.h"

#include <map>
#include <string>

namespace KorvelUtilities::UIKit {

/// What a person did to the controls below a node: the text typed into each input, whether it was being edited and
/// where its caret stood, and how far each list was scrolled. Taken from screens that are about to be built anew, it is
/// given to the new ones, whose controls are found by the same names in the same places.
class ControlStates {
public:
    static ControlStates Of(Node& root);

    /// Controls that the new screens lack are passed over.
    void ApplyTo(Node& root) const;

private:
    struct Input {
        std::string text;
        bool isEditing = false;
        Platform::TextInput::Selection selection;
    };

    std::map<std::string, Input> inputs_;
    std::map<std::string, Vec2> scrolls_;
};

} // namespace KorvelUtilities::UIKit
