#pragma once

#include "KorvelUtilities/BGEngine/Controllers/Server/API/Codes.h"
#include "KorvelUtilities/BGEngine/Controllers/Server/API/Message.h"
#include "KorvelUtilities/BGEngine/Controllers/Server/API/ResponseData.h"
#include "KorvelUtilities/BGEngine/Controllers/Server/Core/NetworkMessageException.h"
#include "KorvelUtilities/Json/JsonSerializer.h"
#include "Platform/Streams/Observable.h"

#include <functional>

namespace KorvelUtilities::Server {

class ServerCommunicator;

/// Picks answers and pushes out of what the communicator receives, and reads their data as typed records.
class ServerResponseReceiver {
public:
    explicit ServerResponseReceiver(const ServerCommunicator& serverCommunicator)
        : serverCommunicator_(serverCommunicator) {}

    /// The data of the first answer to that request. Fails with `JsonException` when the data does not fit, or else
    /// with `NetworkMessageException` when the status is not success.
    template <class Data>
    Platform::Observable<Data> ReceivedResponseWithRequestId(const std::string& requestId) const {
        return ReceivedResponseWhere([requestId](const Response& response) { return response.requestId == requestId; })
            .First()
            .Select(&ReadAnswer<Data>);
    }

    /// The data of every successful push of that type. One that does not fit is logged and skipped.
    template <class Data>
    Platform::Observable<Data> ReceivedResponseOfType(ResponseType type) const {
        return ReceivedResponseWhere([type](const Response& response) {
                   return response.type == type.code && IsSuccess(response) && response.requestId.empty();
               })
            .SelectMany([](const Response& response) {
                try {
                    return Platform::Observable<Data>::Return(Convert<Data>(response));
                } catch (const Json::JsonException&) {
                    return Platform::Observable<Data>::Empty();
                }
            });
    }

    /// Fires each time the server rejects a whole message with that status.
    Platform::Observable<Platform::Unit> ReceivedGeneralMessageErrorWithStatus(ResponseStatus status) const;

private:
    Platform::Observable<Response> ReceivedResponseWhere(std::function<bool(const Response&)> predicate) const;

    static bool IsSuccess(const Response& response) { return response.status == ResponseStatus::ok.code; }
    static void LogConversionFailure(const std::exception& error);

    template <class Data>
    static Data ReadAnswer(const Response& response) {
        auto data = Convert<Data>(response);
        if (!IsSuccess(response)) {
            throw NetworkMessageException(response.status, response.requestId);
        }
        return data;
    }

    /// A refusal need not carry what a success must.
    template <class Data>
    static Data Convert(const Response& response) {
        Data data;
        if constexpr (!std::same_as<Data, NullResponseData>) {
            try {
                if (IsSuccess(response) || !response.data.isNull()) {
                    data =
                        Json::FromJson<Data>(response.data, Json::JsonSettings().SetChecksContent(IsSuccess(response)));
                }
            } catch (const Json::JsonException& error) {
                LogConversionFailure(error);
                throw;
            }
        }
        return data;
    }

    const ServerCommunicator& serverCommunicator_;
};

} // namespace KorvelUtilities::Server
