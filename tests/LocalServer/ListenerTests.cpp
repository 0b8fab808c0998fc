#include "LocalServer/Net/TlsListener.h"
#include "Support/Engine/TemporaryFolder.h"
#include "Support/WebSocketProbe.h"

#include <gmock/gmock.h>

#include <condition_variable>
#include <mutex>

using testing::ElementsAre;

namespace {

/// Takes messages in and answers none. It lets the listener read on only once it is told to.
class PausingHandler final : public LocalServer::IMessageHandler {
public:
    std::vector<LocalServer::Delivery> Receive(LocalServer::ConnectionId /*connection*/,
                                               std::span<const std::uint8_t> payload) override {
        const std::scoped_lock lock(mutex_);
        received_.emplace_back(payload.begin(), payload.end());
        arrived_.notify_all();
        return {};
    }

    void Disconnect(LocalServer::ConnectionId /*connection*/) override {}

    void SetWakeUp(std::function<void()> wakeUp) override {
        const std::scoped_lock lock(mutex_);
        wakeUp_ = std::move(wakeUp);
    }

    bool MayRead(LocalServer::ConnectionId /*connection*/) override {
        const std::scoped_lock lock(mutex_);
        return mayRead_;
    }

    /// Which the listener learns at its next call.
    void LetRead() {
        std::function<void()> wakeUp;
        {
            const std::scoped_lock lock(mutex_);
            mayRead_ = true;
            wakeUp = wakeUp_;
        }
        wakeUp();
    }

    /// Waits for that many messages, and gives all that came.
    std::vector<std::string> WaitFor(std::size_t count) {
        std::unique_lock lock(mutex_);
        arrived_.wait_for(lock, std::chrono::seconds(30), [&] { return received_.size() >= count; });
        return received_;
    }

private:
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<std::string> received_;
    std::function<void()> wakeUp_;
    bool mayRead_ = false;
};

} // namespace

TEST(TlsListener, ReadsNothingMoreOfAConnectionUntilItsHandlerHasRoom) {
    const TemporaryFolder folder;
    PausingHandler handler;
    const LocalServer::TlsListener listener(handler, LocalServer::EnsureLocalhostCertificate(folder.path()), 0);
    const auto connect = [&] {
        auto client = std::make_unique<WebSocketProbe>(listener.port(), folder.path() / "certificate.pem");
        EXPECT_EQ(client->Connect(), "opened");
        return client;
    };

    const auto first = connect();
    (*first)->Send({'o', 'n', 'e'});
    (*first)->Send({'t', 'w', 'o'});
    EXPECT_THAT(handler.WaitFor(1), ElementsAre("one"));
    // The second message is on its way first, and the listener reads a new connection meanwhile.
    const auto second = connect();
    (*second)->Send({'t', 'h', 'r', 'e', 'e'});
    EXPECT_THAT(handler.WaitFor(2), ElementsAre("one", "three"));

    handler.LetRead();
    EXPECT_THAT(handler.WaitFor(3), ElementsAre("one", "three", "two"));
}
