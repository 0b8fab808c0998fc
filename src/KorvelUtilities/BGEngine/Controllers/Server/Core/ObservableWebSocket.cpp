#include "KorvelUtilities/BGEngine/Controllers/Server/Core/ObservableWebSocket.h"

#include "KorvelUtilities/Logging/KVLog.h"
#include "KorvelUtilities/Threading/MainThread.h"

namespace KorvelUtilities::Server {

using Platform::Observable;
using Platform::Observer;

namespace {

/// Wraps `handler` so that any thread may call it. It runs on the main thread, unless `alive` has expired by then.
template <class Handler>
auto OnMainThread(std::weak_ptr<void> alive, Handler handler) {
    return [alive = std::move(alive), handler = std::move(handler)](auto... arguments) {
        Threading::MainThread::Run([alive, handler, ... arguments = std::move(arguments)] {
            if (!alive.expired()) {
                handler(arguments...);
            }
        });
    };
}

} // namespace

ObservableWebSocket::ObservableWebSocket(std::string url, Platform::IWebSocketFactory& socketFactory)
    : url_(std::move(url)), socketFactory_(socketFactory) {
    Rebuild();
}

void ObservableWebSocket::Rebuild() {
    clientAlive_ = std::make_shared<Platform::Unit>();
    const auto onMessage = [this](const auto& bytes) { messageReceived_.OnNext({bytes.begin(), bytes.end()}); };
    const auto onError = [this](const std::string& message) { connectionErrored_.OnNext(message); };
    Platform::IWebSocket::Events events{
        .opened = OnMainThread(clientAlive_, [this] { connectionOpened_.OnNext(); }),
        .messageReceived = OnMainThread(clientAlive_, onMessage),
        .errored = OnMainThread(clientAlive_, onError),
        .closed = OnMainThread(clientAlive_, [this] { connectionClosed_.OnNext(); }),
    };
    socket_ = socketFactory_.Create(url_, std::move(events));
}

void ObservableWebSocket::ConnectAsync() {
    socket_->Connect();
}

void ObservableWebSocket::CloseAsync() {
    socket_->Close();
}

void ObservableWebSocket::SendAsync(std::string_view bytes) {
    try {
        socket_->Send({bytes.begin(), bytes.end()});
    } catch (const std::exception& error) {
        Logging::KVLog::LogWarning(std::string("Send Async error: ") + error.what());
    }
}

Observable<bool> ObservableWebSocket::PingAsync() {
    return Observable<bool>::Create([this](const Observer<bool>& observer) {
        // The subscription keeps the observer, so that the client's thread never holds a piece of a stream.
        const auto waiting = std::make_shared<Observer<bool>>(observer);
        observer.lifetime().Add([waiting] {});
        const auto deliver = [target = waiting.get()](bool didAnswer) {
            const auto subscriber = *target;
            subscriber.OnNext(didAnswer);
            subscriber.OnCompleted();
        };
        try {
            socket_->Ping(OnMainThread(waiting, deliver));
        } catch (const std::exception&) {
            observer.OnError(std::current_exception());
        }
    });
}

} // namespace KorvelUtilities::Server
