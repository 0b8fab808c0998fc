#pragma once

#include "KorvelUtilities/BGEngine/Model/LocalGameInfo.h"
#include "KorvelUtilities/Base/System/DateTime.h"
#include "KorvelUtilities/Json/JsonTree.h"

namespace KorvelUtilities::Json {
template <class T>
class VersionedSerializer;
}

namespace KorvelUtilities::BGEngine {

/// A local game as it is stored on the device and reported to the server.
struct LocalGameData {
    std::string gameId;
    LocalGameInfo gameInfo;
    Json::JsonTree gameStateJson;

    /// Set only on the copy that is reported.
    std::optional<Base::DateTime> gameEndDate;

    static void JsonMembers(auto& self, auto& member) {
        member("gameId", self.gameId);
        member("gameInfo", self.gameInfo);
        member("gameStateJson", self.gameStateJson);
        member("gameEndDate", self.gameEndDate);
    }
};

using LocalGameDataSerializerPtr = std::shared_ptr<const Json::VersionedSerializer<LocalGameData>>;

} // namespace KorvelUtilities::BGEngine
