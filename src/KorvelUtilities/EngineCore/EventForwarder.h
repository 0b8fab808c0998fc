#pragma once

#include "Platform/Scene/Pointer.h"

namespace KorvelUtilities::EngineCore::EventForwarder {

/// Hands a drag that began on one node over to another.
inline void ForwardBeginDrag(const Platform::PointerEventPtr& event, Platform::AnyNode target) {
    event->dragTarget = &*target;
    Platform::PointerHandler::Deliver(target, Platform::PointerAction::BeginDrag, event);
}

} // namespace KorvelUtilities::EngineCore::EventForwarder
