#include "Support/WebSocketProbe.h"

WebSocketProbe::WebSocketProbe(int port, std::optional<std::filesystem::path> trustFile,
                               Platform::WebSocketTiming timing, const std::string& path,
                               std::function<bool()> hasRoom) {
    socket_ = Platform::CreateTlsWebSocketFactory(std::move(trustFile), timing)
                  ->Create("wss://localhost:" + std::to_string(port) + path,
                           {.opened = [this] { Add("opened"); },
                            .messageReceived = [this](Bytes message) { Add("message", std::move(message)); },
                            .errored = [this](const std::string& reason) { Add("error: " + reason); },
                            .closed = [this] { Add("closed"); },
                            .hasRoom = std::move(hasRoom)});
}

std::string WebSocketProbe::NextEvent() {
    return Take().first;
}

WebSocketProbe::Bytes WebSocketProbe::NextMessage() {
    auto [name, message] = Take();
    if (name != "message") {
        throw std::runtime_error("Waited for a message, and got: " + name);
    }
    return std::move(message);
}

std::string WebSocketProbe::Connect() {
    socket_->Connect();
    return NextEvent();
}

void WebSocketProbe::Ping() {
    socket_->Ping([this](bool didAnswer) { Add(didAnswer ? "pong" : "no pong"); });
}

bool WebSocketProbe::hasEvents() const {
    const std::scoped_lock lock(mutex_);
    return !events_.empty();
}

void WebSocketProbe::Add(std::string name, Bytes message) {
    const std::scoped_lock lock(mutex_);
    events_.emplace_back(std::move(name), std::move(message));
    added_.notify_all();
}

std::pair<std::string, WebSocketProbe::Bytes> WebSocketProbe::Take() {
    std::unique_lock lock(mutex_);
    if (!added_.wait_for(lock, std::chrono::seconds(30), [this] { return !events_.empty(); })) {
        return {"nothing", {}};
    }
    auto event = std::move(events_.front());
    events_.pop_front();
    return event;
}
