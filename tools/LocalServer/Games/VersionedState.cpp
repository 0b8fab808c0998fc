#include "LocalServer/Games/VersionedState.h"

namespace LocalServer {
namespace {

std::string TextAt(const Json& state, std::initializer_list<const char*> path) {
    const Json* node = &state;
    for (const char* name : path) {
        if (!node->contains(name)) {
            return {};
        }
        node = &node->at(name);
    }
    return node->is_string() ? node->get<std::string>() : std::string();
}

} // namespace

VersionedState::VersionedState(const Fields& fields)
    : state(fields.Object("state").json()), moveIndex(fields.Integer("move_index")),
      actionIndex(fields.Integer("action_index")) {}

Json VersionedState::ToJson() const {
    return {{"state", state}, {"move_index", moveIndex}, {"action_index", actionIndex}};
}

std::string VersionedState::playerOnTurn() const {
    return TextAt(state, {"data", "playerOnTurn", "id"});
}

bool VersionedState::isEnded() const {
    return TextAt(state, {"data", "currentStage"}) == "Ended";
}

} // namespace LocalServer
