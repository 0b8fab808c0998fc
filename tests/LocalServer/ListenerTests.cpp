#include "LocalServer/Net/TlsListener.h"
#include "Support/Engine/TemporaryFolder.h"
#include "Support/LingeringClient.h"
#include "Support/WebSocketProbe.h"

#include <gmock/gmock.h>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>

using testing::AnyOf;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

/// Takes messages in and answers none. What it lets the listener do, a test changes through `ChangeAndWake`.
class RecordingHandler : public LocalServer::IMessageHandler {
public:
    std::vector<LocalServer::Delivery> Receive(LocalServer::ConnectionId /*connection*/,
                                               std::span<const std::uint8_t> payload) override {
        const std::scoped_lock lock(mutex_);
        received_.emplace_back(payload.begin(), payload.end());
        changed_.notify_all();
        return {};
    }

    void Disconnect(LocalServer::ConnectionId /*connection*/) override {}

    void SetWakeUp(std::function<void()> wakeUp) override {
        const std::scoped_lock lock(mutex_);
        wakeUp_ = std::move(wakeUp);
    }

protected:
    /// Runs `change` under the lock, then wakes the listener, which learns of it at its next call.
    void ChangeAndWake(const std::function<void()>& change) {
        std::function<void()> wakeUp;
        {
            const std::scoped_lock lock(mutex_);
            change();
            wakeUp = wakeUp_;
        }
        wakeUp();
    }

    /// Whether `condition`, checked under the lock, came true within a long wait.
    bool WaitUntil(const std::function<bool()>& condition) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(30), condition);
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> received_;

private:
    std::function<void()> wakeUp_;
};

/// Lets the listener read on only once it is told to.
class PausingHandler final : public RecordingHandler {
public:
    bool MayRead(LocalServer::ConnectionId /*connection*/) override {
        const std::scoped_lock lock(mutex_);
        return mayRead_;
    }

    void LetRead() {
        ChangeAndWake([this] { mayRead_ = true; });
    }

    /// Waits for that many messages, and gives all that came.
    std::vector<std::string> WaitFor(std::size_t count) {
        WaitUntil([&] { return received_.size() >= count; });
        const std::scoped_lock lock(mutex_);
        return received_;
    }

private:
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
        const std::string_view text(reinterpret_cast<const char*>(payload.data()), payload.size());
        if (text.starts_with("user:")) {
            const std::scoped_lock lock(mutex_);
            users_[connection] = text.substr(5);
        }
        if (text != "flood") {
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

    /// A message "user:" and a name signs that user in on its connection.
    std::optional<std::string> UserOf(LocalServer::ConnectionId connection) override {
        const std::scoped_lock lock(mutex_);
        const auto found = users_.find(connection);
        return found == users_.end() ? std::nullopt : std::optional(found->second);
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
    std::map<LocalServer::ConnectionId, std::string> users_;
};

class EchoingListener : public testing::Test {
protected:
    /// A listener whose time is handed goes on only as the test moves it on.
    explicit EchoingListener(LocalServer::ListenerBounds bounds = {}, bool isTimeHanded = false)
        : listener(handler, LocalServer::EnsureLocalhostCertificate(folder.path()), 0,
                   isTimeHanded ? HandTimed(std::move(bounds)) : std::move(bounds)) {}

    LocalServer::ListenerBounds HandTimed(LocalServer::ListenerBounds bounds) {
        bounds.clock = [this] { return std::chrono::steady_clock::time_point(std::chrono::nanoseconds(handTime)); };
        return bounds;
    }

    void MoveTimeOn(std::chrono::milliseconds time) { handTime += std::chrono::nanoseconds(time).count(); }

    /// Connected, and signed in as `user`.
    std::unique_ptr<WebSocketProbe> SignIn(const std::string& user) const {
        auto client = Connect();
        const std::string message = "user:" + user;
        EXPECT_TRUE(IsAnswered(*client, {message.begin(), message.end()}));
        return client;
    }

    std::unique_ptr<WebSocketProbe> Connect(std::function<bool()> hasRoom = {}) const {
        return ::Connect(listener, folder, std::move(hasRoom));
    }

    static bool IsAnswered(WebSocketProbe& client, const LocalServer::Bytes& message) {
        client->Send(message);
        return client.NextEvent() == "message";
    }

    std::atomic<std::int64_t> handTime = 0;
    const TemporaryFolder folder;
    EchoingHandler handler;
    const LocalServer::TlsListener listener;
};

class BoundedListener : public EchoingListener {
protected:
    BoundedListener() : EchoingListener({.maxConnections = 2}) {}
};

class CrowdedListener : public EchoingListener {
protected:
    CrowdedListener() : EchoingListener({.maxConnections = 3}, /*isTimeHanded=*/true) {}
};

class HandTimedListener : public EchoingListener {
protected:
    HandTimedListener() : EchoingListener({}, /*isTimeHanded=*/true) {}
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

TEST_F(CrowdedListener, PutsOutWhatServesNoPlayerAndNeverAPlayerWhoIsThere) {
    const auto ann = SignIn("ann");
    const auto bob = SignIn("bob");
    LingeringClient bare(listener.port(), LingeringClient::Stage::Connected);
    // Each newcomer beyond the bound takes a place: first that of a handshake not done, then that of a connection
    // that nobody has signed in on, then that of a player's older connection.
    LingeringClient opened(listener.port(), LingeringClient::Stage::Opened);
    EXPECT_TRUE(bare.IsCutWithin(std::chrono::seconds(5)));
    const auto annAgain = SignIn("ann");
    EXPECT_TRUE(opened.IsCutWithin(std::chrono::seconds(5)));
    const auto cat = SignIn("cat");
    EXPECT_THAT(ann->NextEvent(), AnyOf("closed", StartsWith("error")));

    // Only players who are there are left: a newcomer is turned away, until one of them falls silent.
    EXPECT_NE(Probe(listener, folder)->Connect(), "opened");
    MoveTimeOn(std::chrono::seconds(31));
    EXPECT_TRUE(IsAnswered(*bob, {'b'}));
    EXPECT_TRUE(IsAnswered(*cat, {'c'}));
    const auto newcomer = Connect();
    EXPECT_THAT(annAgain->NextEvent(), AnyOf("closed", StartsWith("error")));
    EXPECT_TRUE(IsAnswered(*bob, {'b'}));
    EXPECT_TRUE(IsAnswered(*cat, {'c'}));
}

TEST_F(HandTimedListener, ALongMessageThatComesSlowlyGivesUpItsPlaceAfterItsTurn) {
    std::vector<std::unique_ptr<LingeringClient>> slow;
    for (int i = 0; i < 4; ++i) {
        slow.push_back(std::make_unique<LingeringClient>(listener.port(), LingeringClient::Stage::Opened));
        slow.back()->SendStartOfMessage(4 << 20, 70 << 10);
    }
    ASSERT_TRUE(handler.WaitForLongReads(4));
    const auto honest = Connect();
    (*honest)->Send(LocalServer::Bytes(100 << 10, 'h'));
    // Never stalled, and far slower than a client on this machine sends.
    for (int step = 0; step < 10; ++step) {
        MoveTimeOn(std::chrono::milliseconds(100));
        for (const auto& client : slow) {
            client->SendMoreOfMessage(70 << 10);
        }
    }
    MoveTimeOn(std::chrono::seconds(1));
    EXPECT_EQ(honest->NextEvent(), "message");
    EXPECT_TRUE(std::ranges::any_of(slow, [](const auto& client) { return client->IsCutWithin({}); }));
}

namespace {

/// Lets the listener read on in as many long messages as it is told.
class RationingHandler final : public RecordingHandler {
public:
    bool MayReadLong(LocalServer::ConnectionId connection) override {
        const std::scoped_lock lock(mutex_);
        asked_.insert(connection);
        changed_.notify_all();
        return longReads_ > 0 && longReads_-- > 0;
    }

    void Allow(int longReads) {
        ChangeAndWake([this, longReads] { longReads_ = longReads; });
    }

    /// Whether that many connections have asked to read on in a long message, after a long wait at most.
    bool WaitForAsking(std::size_t connections) {
        return WaitUntil([&] { return asked_.size() >= connections; });
    }

    /// The first message that comes, after a long wait at most.
    std::string WaitForAMessage() {
        WaitUntil([&] { return !received_.empty(); });
        const std::scoped_lock lock(mutex_);
        return received_.empty() ? "" : received_.front();
    }

private:
    std::set<LocalServer::ConnectionId> asked_;
    int longReads_ = 0;
};

} // namespace

TEST(TlsListener, GivesAPlaceForALongMessageToTheConnectionThatHasWaitedLongest) {
    const TemporaryFolder folder;
    RationingHandler handler;
    const LocalServer::TlsListener listener(handler, LocalServer::EnsureLocalhostCertificate(folder.path()), 0);
    const auto earlier = Connect(listener, folder);
    const auto later = Connect(listener, folder);

    (*later)->Send(LocalServer::Bytes(100 << 10, 'l'));
    ASSERT_TRUE(handler.WaitForAsking(1));
    (*earlier)->Send(LocalServer::Bytes(100 << 10, 'e'));
    ASSERT_TRUE(handler.WaitForAsking(2));

    handler.Allow(1);
    EXPECT_EQ(handler.WaitForAMessage(), std::string(100 << 10, 'l'));
}
