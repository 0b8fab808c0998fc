/*
 * Hands a pointer event to the handlers on one node, and turns a node's events into streams. The
 * first request for a stream adds a handler component to the node; events that reach it through
 * Deliver go on to the subject of their kind.
 */
#include "Platform/Scene/Pointer.h"

#include "Platform/Streams/Subject.h"

#include <map>

namespace Platform {
namespace {

class PointerTrigger final : public PointerHandler {
public:
    // Asking creates the missing subject, and its presence alone makes Handles answer true, so
    // at() in OnPointer finds it.
    Observable<PointerEventPtr> Observe(PointerAction action) { return subjects_[action]; }

    bool Handles(PointerAction action) const override { return subjects_.contains(action); }
    void OnPointer(PointerAction action, const PointerEventPtr& event) override { subjects_.at(action).OnNext(event); }

private:
    void OnDestroy() override {
        for (const auto& [action, subject] : subjects_) {
            subject.OnCompleted();
        }
    }

    std::map<PointerAction, Subject<PointerEventPtr>> subjects_;
};

} // namespace

void PointerHandler::Deliver(AnyNode node, PointerAction action, const PointerEventPtr& event) {
    for (PointerHandler* handler : node->GetComponents<PointerHandler>()) {
        if (handler->Handles(action)) {
            handler->OnPointer(action, event);
        }
    }
}

Observable<PointerEventPtr> ObservePointer(AnyNode node, PointerAction action) {
    return node->GetOrAddComponent<PointerTrigger>()->Observe(action);
}

} // namespace Platform
