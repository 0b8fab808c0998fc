#pragma once

#include "KorvelUtilities/EngineCore/PlatformNames.h"

#include <stdexcept>

namespace KorvelUtilities::EngineCore {

class NodeNotFoundException : public std::runtime_error {
public:
    explicit NodeNotFoundException(const std::string& name)
        : std::runtime_error("Could not find object with name: " + name) {}
};

/// Hides the node now; it goes, with its subtree, at the end of the frame.
void DeactivateAndDestroy(AnyNode node);

/// The child of that name.
Node& FindOrThrow(AnyNode node, const std::string& name);

/// Constructs a plain object, such as a presenter, that lives exactly as long as the node.
template <class T, class... Arguments>
T* CreateOwnedBy(AnyNode node, Arguments&&... arguments) {
    struct Holder : Platform::Component {
        std::unique_ptr<T> object;
    };
    auto object = std::make_unique<T>(std::forward<Arguments>(arguments)...);
    return (node->AddComponent<Holder>()->object = std::move(object)).get();
}

} // namespace KorvelUtilities::EngineCore
