/*
 * Wraps node removal and child lookup, so that callers get immediate hiding and an exception in
 * place of null.
 */
#include "KorvelUtilities/EngineCore/NodeExtensions.h"

namespace KorvelUtilities::EngineCore {

void DeactivateAndDestroy(AnyNode node) {
    node->SetActive(false);
    node->Destroy();
}

Node& FindOrThrow(AnyNode node, const std::string& name) {
    Node* child = node->FindChild(name);
    if (!child) {
        throw NodeNotFoundException(name);
    }
    return *child;
}

} // namespace KorvelUtilities::EngineCore
