/*
 * Narrows the communicator's streams to the statuses or responses that a caller asks for; the
 * typed reading in the header builds on these filters.
 */
#include "KorvelUtilities/BGEngine/Controllers/Server/Core/ServerResponseReceiver.h"

#include "KorvelUtilities/BGEngine/Controllers/Server/Core/ServerCommunicator.h"
#include "KorvelUtilities/Logging/KVLog.h"

namespace KorvelUtilities::Server {

using Logging::KVLog;
using Platform::Observable;

// The log step follows the filter, so a rejection with another status leaves no warning here.
Observable<Platform::Unit> ServerResponseReceiver::ReceivedGeneralMessageErrorWithStatus(ResponseStatus status) const {
    return serverCommunicator_.generalMessageErrorReceived()
        .Where([status](const std::string& received) { return received == status.code; })
        .Do([](const std::string& received) {
            KVLog::LogWarning("Received general message error with status: " + received + ".");
        })
        .AsUnit();
}

Observable<Response>
ServerResponseReceiver::ReceivedResponseWhere(std::function<bool(const Response&)> predicate) const {
    return serverCommunicator_.messageReceived().Where(std::move(predicate));
}

// `Convert` calls this before it rethrows, so a push that is then skipped still leaves a trace in
// the log.
void ServerResponseReceiver::LogConversionFailure(const std::exception& error) {
    KVLog::LogWarning("Failed to convert response json to object.");
    KVLog::LogException(error);
}

} // namespace KorvelUtilities::Server
