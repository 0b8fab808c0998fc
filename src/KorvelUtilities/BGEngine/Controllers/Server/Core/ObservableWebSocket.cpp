#include "KorvelUtilities/BGEngine/Controllers/Server/Core/ObservableWebSocket.h"

#include "KorvelUtilities/Logging/KVLog.h"
#include "KorvelUtilities/Threading/MainThread.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"

#include <chrono>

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
    // The old client goes first, so that it adds nothing while its messages are carried over.
    socket_.reset();
    auto carried = inbox_ ? inbox_->TakeMessages() : std::deque<SocketInbox::Item>();
    const bool carriesMessages = !carried.empty();
    inbox_ = std::make_shared<SocketInbox>(std::move(carried));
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
    if (carriesMessages) {
        HearLater(inbox_);
    }
}

void ObservableWebSocket::HearLater(std::weak_ptr<SocketInbox> inbox) {
    Threading::MainThread::Run([this, inbox = std::move(inbox)] {
        if (const auto current = inbox.lock()) {
            Hear(current);
        }
    });
}

/// Takes one item at a time until the frame's share of time is spent, and at least one, so that a peer which sends
/// thousands a second is heard as fast as the machine allows. Each item is guarded as posted work is, so that a handler
/// that throws loses no more than its own item. A handler may also replace the client, whose messages then move to the
/// new inbox.
void ObservableWebSocket::Hear(const std::shared_ptr<SocketInbox>& inbox) {
    const auto share = std::chrono::duration<double>(Platform::Engine::Current().frameInterval() * shareOfAFrame);
    const auto deadline = std::chrono::steady_clock::now() + share;
    do {
        const auto item = inbox->Take();
        if (!item) {
            break;
        }
        Platform::RunGuarded([&] { item->event ? item->event() : messageReceived_.OnNext(item->message); });
        if (inbox != inbox_) {
            return;
        }
    } while (std::chrono::steady_clock::now() < deadline);
    if (inbox->StillWaits()) {
        HearLater(inbox);
    }
}

void ObservableWebSocket::ConnectAsync() {
    socket_->Connect();
}

void ObservableWebSocket::CloseAsync() {
    socket_->Close();
}

void ObservableWebSocket::CutOff(const std::string& error) {
    socket_->Close();
    connectionCutOff_.OnNext();
    connectionErrored_.OnNext(error);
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
