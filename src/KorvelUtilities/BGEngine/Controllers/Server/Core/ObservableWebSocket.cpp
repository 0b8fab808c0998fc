#include "KorvelUtilities/BGEngine/Controllers/Server/Core/ObservableWebSocket.h"

#include "KorvelUtilities/Logging/KVLog.h"
#include "KorvelUtilities/Threading/MainThread.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Scheduler.h"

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
    inbox_ = std::make_shared<SocketInbox>();
    fullSince_.reset();
    const auto add = [this, weakInbox = std::weak_ptr(inbox_)](SocketInbox::Item item) {
        if (const auto inbox = weakInbox.lock(); inbox && inbox->Add(std::move(item))) {
            HearLater(weakInbox);
        }
    };
    const auto event = [add](auto fire) { return [add, fire](auto... values) { add({[=] { fire(values...); }}); }; };
    Platform::IWebSocket::Events events{
        .opened = event([this] { connectionOpened_.OnNext(); }),
        .messageReceived =
            [add](const auto& bytes) {
                add({{}, {bytes.begin(), bytes.end()}});
            },
        .errored = event([this](const std::string& message) { connectionErrored_.OnNext(message); }),
        .closed = event([this] { connectionClosed_.OnNext(); }),
        .hasRoom =
            [weakInbox = std::weak_ptr(inbox_)] {
                const auto inbox = weakInbox.lock();
                return inbox && inbox->hasRoom();
            },
    };
    socket_ = socketFactory_.Create(url_, std::move(events));
}

void ObservableWebSocket::HearLater(std::weak_ptr<SocketInbox> inbox) {
    Threading::MainThread::Run([this, inbox = std::move(inbox)] {
        if (const auto current = inbox.lock()) {
            Hear(current);
        }
    });
}

/// The next frame's share is asked for first, and each item is guarded as posted work is, so that a handler that throws
/// loses no more than its own item. A handler may also replace the client, whose inbox is then heard no more.
void ObservableWebSocket::Hear(const std::shared_ptr<SocketInbox>& inbox) {
    const bool wasFull = !inbox->hasRoom();
    bool isDone = false;
    const auto share = inbox->TakeShare(isDone);
    if (!isDone) {
        HearLater(inbox);
    }
    Platform::RunGuarded([&] { CutOffWhenOutrun(*inbox, wasFull); });
    for (const SocketInbox::Item& item : share) {
        if (inbox != inbox_) {
            return;
        }
        Platform::RunGuarded([&] { item.event ? item.event() : messageReceived_.OnNext(item.message); });
    }
    if (inbox == inbox_ && !inbox->hasMessages()) {
        fullSince_.reset();
    }
}

void ObservableWebSocket::CutOffWhenOutrun(SocketInbox& inbox, bool wasFull) {
    const double now = Platform::Engine::Current().scheduler().now();
    if (!fullSince_ && wasFull) {
        fullSince_ = now;
    }
    if (fullSince_ && now - *fullSince_ >= outrunAfter) {
        fullSince_.reset();
        inbox.DropMessages();
        socket_->Close();
        connectionOutrun_.OnNext();
        connectionErrored_.OnNext(std::string(outrunError));
    }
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
