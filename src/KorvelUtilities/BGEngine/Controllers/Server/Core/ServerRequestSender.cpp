/*
 * Builds requests and passes them to the communicator's queue.
 */
#include "KorvelUtilities/BGEngine/Controllers/Server/Core/ServerRequestSender.h"

#include "KorvelUtilities/BGEngine/Controllers/Server/Core/ServerClock.h"
#include "KorvelUtilities/BGEngine/Controllers/Server/Core/ServerCommunicator.h"
#include "KorvelUtilities/Base/System/Uuid.h"

namespace KorvelUtilities::Server {

// The id is what later matches the answer to its request. Id and timestamp are fixed here, so a
// request keeps both however often it is sent.
Request ServerRequestSender::CreateRequestOfType(RequestType type, Json::JsonTree data) const {
    return {.type = std::string(type.code),
            .id = Base::NewUuid(),
            .timestamp = serverClock_.currentTimestamp(),
            .data = std::move(data)};
}

void ServerRequestSender::Enqueue(const Request& request) const {
    serverCommunicator_.SendRequest(request);
}

} // namespace KorvelUtilities::Server
