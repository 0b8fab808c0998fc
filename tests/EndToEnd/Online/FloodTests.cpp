/*
 * Floods the connected app with 30,000 messages in 15,000 pairs, one compressed response that
 * carries no known request and one run of bytes that is not gzip. The app has to give up that
 * connection and try a new one, and the menu must still answer a tap. The evidence is read from
 * the lines of the crash report log.
 */
#include "KorvelUtilities/BGEngine/Controllers/Server/Core/ServerCommunicator.h"
#include "KorvelUtilities/BGEngine/Controllers/Server/Core/UnusableMessageCount.h"
#include "KorvelUtilities/Base/IO/DataCompressor.h"
#include "Support/App/MenuTest.h"

#include <fmt/format.h>

namespace {

using KorvelUtilities::Server::ServerCommunicator;
using KorvelUtilities::Server::UnusableMessageCount;

class Flood : public MenuTest {
protected:
    std::ptrdiff_t TimesLogged(const std::string& line) const {
        return std::ranges::count(app.crashReports.lines(), line);
    }

    std::ptrdiff_t undecodableHandled() const { return TimesLogged("[WARNING] Failed to parse server response"); }

    InProcessServer& server = app.GoOnline();
};

TEST_F(Flood, TheMenuComesAndAnswersATapWhileTheServerSendsWhatTheAppCannotRead) {
    app.ExpectError("gzip: data error");
    app.Launch();
    ASSERT_TRUE(app.RunUntil([&] { return server.line().isOpen(); }));
    // Counted once the line is open, so that a higher number later can come only from a
    // reconnection.
    const int attemptsBefore = server.line().connectionAttempts();

    constexpr int pairs = 15'000;
    const auto push =
        KorvelUtilities::Base::DataCompressor().Compress(R"({"status":"0","response_type":"4242","request_id":""})");
    for (int pair = 0; pair < pairs; ++pair) {
        server.line().Inject({push.begin(), push.end()});
        server.line().Inject({'n', 'o', 't', ' ', 'g', 'z', 'i', 'p'});
    }
    EXPECT_TRUE(app.RunUntil([&] { return server.line().connectionAttempts() > attemptsBefore; }));
    EXPECT_GT(undecodableHandled(), UnusableMessageCount::limit);

    player.WaitForMenu();
    player.OpenTab(MainMenuRootOption::Options);
    EXPECT_TRUE(app.Find("OptionsMainMenuTabView"));
    // Exactly one such line may appear, however many messages were unusable.
    EXPECT_EQ(
        TimesLogged(fmt::format("Connection errored. Error message: {}", ServerCommunicator::unusableMessagesError)),
        1);
}

} // namespace
