#pragma once

#include "KorvelUtilities/BGEngine/Controllers/Server/API/Codes.h"
#include "KorvelUtilities/BGEngine/Controllers/Server/API/Message.h"
#include "KorvelUtilities/BGEngine/Controllers/Server/Core/MessageUnpacker.h"
#include "KorvelUtilities/BGEngine/Controllers/Server/Core/UnusableMessageCount.h"
#include "KorvelUtilities/Base/IO/DataCompressor.h"
#include "Platform/Streams/Subject.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace KorvelUtilities::Server {

class ObservableWebSocket;

/// Carries requests to the server and its objects back. A request stays queued until it is answered at the head of
/// the queue; every send writes the whole queue, and a timer repeats it while anything waits. What the server sends is
/// unpacked and parsed on a worker, and taken in the order in which it came.
class ServerCommunicator {
public:
    struct Configuration {
        DebugType debugType = DebugType::Production;
        /// In seconds.
        double resendInterval = 5;

        static const Configuration production;
        static const Configuration test;
        static const Configuration development;
    };

    using LoginTokenGetter = std::function<std::optional<std::string>()>;

    /// Why a connection whose peer sends too many messages that cannot be used is cut off.
    static constexpr std::string_view unusableMessagesError = "The server sends messages that the app cannot read";

    /// `getLoginToken` is asked each time a message is written.
    ServerCommunicator(ObservableWebSocket& socket, Base::DataCompressor dataCompressor, LoginTokenGetter getLoginToken,
                       Configuration configuration, std::optional<std::string> deviceId);

    /// Called once, before the first connect.
    void StartReceivingMessagesAndManagingResends();

    void SendRequest(Request request);
    void SendRequests(std::vector<Request> requests);

    /// From now on nothing is sent, and new requests are dropped.
    void BlockCommunicationPermanently();

    /// The next message carries a new session id. The queue stays as it is.
    void StartNewSession();
    static std::string CreateNewSessionId();

    /// Every answer and push.
    Platform::Observable<Response> messageReceived() const { return messageReceived_; }

    /// The status of each rejection of a whole message.
    Platform::Observable<std::string> generalMessageErrorReceived() const { return generalMessageErrorReceived_; }

    Platform::DisposeBag& disposables() { return disposables_; }

private:
    void SendQueue();
    Header CreateHeader() const;
    void RestartResendTimer();

    void Receive(MessageUnpacker::Unpacked unpacked);
    /// Cuts the connection off once its peer has sent too many messages that cannot be used. What came on a connection
    /// that has closed since is not counted.
    void CountUnusable(bool isFromThisConnection);
    bool TryDequeue(const std::string& requestId);
    void LogUnexpectedOrder(const std::string& requestId) const;

    ObservableWebSocket& socket_;
    Base::DataCompressor dataCompressor_;
    LoginTokenGetter getLoginToken_;
    Configuration configuration_;
    std::optional<std::string> deviceId_;
    std::string sessionId_ = CreateNewSessionId();
    std::vector<Request> requestQueue_;
    UnusableMessageCount unusableMessages_;
    /// Counts the openings, so that what comes late from a closed connection counts against no other.
    int connectionNumber_ = 0;
    /// The connection of each message that is being unpacked, oldest first.
    std::deque<int> unpackingFrom_;
    bool blockSendingRequests_ = false;
    Platform::Subject<Response> messageReceived_;
    Platform::Subject<std::string> generalMessageErrorReceived_;
    Platform::Subscription resendTimer_;
    Platform::DisposeBag disposables_;
    /// Last, so that nothing that it hands on comes after the rest has gone.
    MessageUnpacker unpacker_{dataCompressor_,
                              [this](MessageUnpacker::Unpacked unpacked) { Receive(std::move(unpacked)); }};
};

inline constexpr ServerCommunicator::Configuration ServerCommunicator::Configuration::production{DebugType::Production};
inline constexpr ServerCommunicator::Configuration ServerCommunicator::Configuration::test{DebugType::Test};
inline constexpr ServerCommunicator::Configuration ServerCommunicator::Configuration::development{
    DebugType::Development};

} // namespace KorvelUtilities::Server
