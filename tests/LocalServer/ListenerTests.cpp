#include "LocalServer/Net/TlsListener.h"
#include "Support/Engine/TemporaryFolder.h"
#include "Support/LingeringClient.h"
#include "Support/WebSocketProbe.h"

#include <gmock/gmock.h>

#include <condition_variable>
#include <mutex>

using testing::AnyOf;
using testing::ElementsAre;
using testing::StartsWith;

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

std::unique_ptr<WebSocketProbe> Probe(const LocalServer::TlsListener& listener, const TemporaryFolder& folder,
                                      std::function<bool()> hasRoom = {}) {
    return std::make_unique<WebSocketProbe>(listener.port(), folder.path() / "certificate.pem",
                                            Platform::WebSocketTiming{}, "/varnel/1.0/server", std::move(hasRoom));
}

std::unique_ptr<WebSocketProbe> Connect(const LocalServer::TlsListener& listener, const TemporaryFolder& folder,
                                        std::function<bool()> hasRoom = {}) {
    auto client = Probe(listener, folder, std::move(hasRoom));
    EXPECT_EQ(client->Connect(), "opened");
    return client;
}

} // namespace

TEST(TlsListener, ReadsNothingMoreOfAConnectionUntilItsHandlerHasRoom) {
    const TemporaryFolder folder;
    PausingHandler handler;
    const LocalServer::TlsListener listener(handler, LocalServer::EnsureLocalhostCertificate(folder.path()), 0);
    const auto connect = [&] { return Connect(listener, folder); };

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

TEST(TlsListener, ReadsOnInALongMessageOnlyOnceItsHandlerHasRoomAndMeanwhileTheShortOnes) {
    const TemporaryFolder folder;
    PausingHandler handler;
    const LocalServer::TlsListener listener(handler, LocalServer::EnsureLocalhostCertificate(folder.path()), 0);
    const auto connect = [&] { return Connect(listener, folder); };

    const std::string longMessage(256 << 10, 'l');
    const auto first = connect();
    (*first)->Send({longMessage.begin(), longMessage.end()});
    const auto second = connect();
    (*second)->Send({'s', 'h', 'o', 'r', 't'});
    EXPECT_THAT(handler.WaitFor(1), ElementsAre("short"));

    handler.LetRead();
    EXPECT_THAT(handler.WaitFor(2), ElementsAre("short", longMessage));
}

namespace {

/// Echoes each message, but answers "flood" with far more than a client holds unread.
class EchoingHandler final : public LocalServer::IMessageHandler {
public:
    static constexpr std::size_t floodAnswers = 100;

    std::vector<LocalServer::Delivery> Receive(LocalServer::ConnectionId connection,
                                               std::span<const std::uint8_t> payload) override {
        if (std::string_view(reinterpret_cast<const char*>(payload.data()), payload.size()) != "flood") {
            return {{connection, {payload.begin(), payload.end()}}};
        }
        return std::vector<LocalServer::Delivery>(floodAnswers, {connection, LocalServer::Bytes(1 << 20, 'f')});
    }

    void Disconnect(LocalServer::ConnectionId /*connection*/) override {
        const std::scoped_lock lock(mutex_);
        ++disconnected_;
        changed_.notify_all();
    }

    /// Asked as the listener gives a connection one of its places for long messages.
    bool MayReadLong(LocalServer::ConnectionId /*connection*/) override {
        const std::scoped_lock lock(mutex_);
        ++longReads_;
        changed_.notify_all();
        return true;
    }

    /// Whether that many long reads have begun, after a long wait at most.
    bool WaitForLongReads(int count) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(30), [&] { return longReads_ >= count; });
    }

    /// Whether one connection has closed, after a long wait at most.
    bool WaitForADisconnection() {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(30), [&] { return disconnected_ > 0; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int disconnected_ = 0;
    int longReads_ = 0;
};

class EchoingListener : public testing::Test {
protected:
    explicit EchoingListener(LocalServer::ListenerBounds bounds = {})
        : listener(handler, LocalServer::EnsureLocalhostCertificate(folder.path()), 0, bounds) {}

    std::unique_ptr<WebSocketProbe> Connect(std::function<bool()> hasRoom = {}) const {
        return ::Connect(listener, folder, std::move(hasRoom));
    }

    static bool IsAnswered(WebSocketProbe& client, const LocalServer::Bytes& message) {
        client->Send(message);
        return client.NextEvent() == "message";
    }

    const TemporaryFolder folder;
    EchoingHandler handler;
    const LocalServer::TlsListener listener;
};

class BoundedListener : public EchoingListener {
protected:
    BoundedListener() : EchoingListener({.maxConnections = 2}) {}
};

class ImpatientListener : public EchoingListener {
protected:
    ImpatientListener() : EchoingListener({.handshakeWait = std::chrono::milliseconds(200)}) {}
};

} // namespace

TEST_F(BoundedListener, ANewConnectionBeyondItsBoundTakesThePlaceOfTheOneIdleLongest) {
    const auto idle = Connect();
    const auto busy = Connect();
    EXPECT_TRUE(IsAnswered(*busy, {'b'}));

    const auto newcomer = Connect();
    EXPECT_TRUE(IsAnswered(*newcomer, {'c'}));
    EXPECT_TRUE(IsAnswered(*busy, {'b'}));
    EXPECT_THAT(idle->NextEvent(), AnyOf("closed", StartsWith("error")));
}

TEST_F(BoundedListener, ConnectionsThatStopAtAnyStepOfTheHandshakeKeepNobodyOut) {
    using enum LingeringClient::Stage;
    for (const LingeringClient::Stage stage : {Connected, Secured, Opened}) {
        const LingeringClient first(listener.port(), stage);
        const LingeringClient second(listener.port(), stage);
        const auto newcomer = Connect();
        EXPECT_TRUE(IsAnswered(*newcomer, {'n'})) << static_cast<int>(stage);
    }
}

TEST_F(ImpatientListener, CutsAConnectionWhoseHandshakeTakesLongerThanAClientWaits) {
    // Silent from the start: a client that went on to secure its connection would race the short wait on a busy
    // machine, and lose it whenever its own handshake took longer.
    LingeringClient silent(listener.port(), LingeringClient::Stage::Connected);
    EXPECT_TRUE(silent.IsCutWithin(std::chrono::seconds(5)));
}

TEST_F(EchoingListener, LongMessagesThatStallGiveTheirPlacesToOneThatComes) {
    std::vector<std::unique_ptr<LingeringClient>> stalled;
    for (int i = 0; i < 4; ++i) {
        stalled.push_back(std::make_unique<LingeringClient>(listener.port(), LingeringClient::Stage::Opened));
        stalled.back()->SendStartOfMessage(1 << 20, 70 << 10);
    }
    ASSERT_TRUE(handler.WaitForLongReads(4));
    const auto honest = Connect();
    EXPECT_TRUE(IsAnswered(*honest, LocalServer::Bytes(100 << 10, 'h')));
    EXPECT_TRUE(std::ranges::any_of(stalled, [](const auto& client) { return client->IsCutWithin({}); }));
}

TEST_F(EchoingListener, CutsAConnectionThatLetsTooMuchWaitUnsentAndAnswersTheOthers) {
    const auto unread = Connect([] { return false; });
    const auto other = Connect();
    (*unread)->Send({'f', 'l', 'o', 'o', 'd'});
    EXPECT_TRUE(handler.WaitForADisconnection());
    EXPECT_TRUE(IsAnswered(*other, {'a'}));
}
