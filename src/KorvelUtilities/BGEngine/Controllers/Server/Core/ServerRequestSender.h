#pragma once

#include "KorvelUtilities/BGEngine/Controllers/Server/Core/ServerResponseReceiver.h"

namespace KorvelUtilities::Server {

class ServerClock;

/// Wraps a request's data in a `Request`, and pairs it with its answer.
class ServerRequestSender {
public:
    ServerRequestSender(ServerCommunicator& serverCommunicator, const ServerResponseReceiver& responseReceiver,
                        const ServerClock& serverClock)
        : serverCommunicator_(serverCommunicator), responseReceiver_(responseReceiver), serverClock_(serverClock) {}

    /// Stamped with a new id and the server's time.
    Request CreateRequestOfType(RequestType type, Json::JsonTree data) const;

    /// The request is made now, and sent at each subscription.
    template <class Answer>
    Platform::Observable<Answer> SendRequest(RequestType type, Json::JsonTree data) const {
        auto request = CreateRequestOfType(type, std::move(data));
        auto answer = responseReceiver_.ReceivedResponseWithRequestId<Answer>(request.id);
        // Messages are posted to the main thread, so none can slip in between the send and the subscription.
        return Platform::Observable<Answer>::Defer([this, request, answer] {
            Enqueue(request);
            return answer;
        });
    }

private:
    void Enqueue(const Request& request) const;

    ServerCommunicator& serverCommunicator_;
    const ServerResponseReceiver& responseReceiver_;
    const ServerClock& serverClock_;
};

} // namespace KorvelUtilities::Server
