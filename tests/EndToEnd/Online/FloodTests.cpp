#include "KorvelUtilities/BGEngine/Controllers/Server/Core/ObservableWebSocket.h"
#include "KorvelUtilities/Base/IO/DataCompressor.h"
#include "Support/App/MenuTest.h"

#include <fmt/format.h>

namespace {

using KorvelUtilities::Server::ObservableWebSocket;
using KorvelUtilities::Server::SocketInbox;

class Flood : public MenuTest {
protected:
    std::ptrdiff_t TimesLogged(const std::string& line) const {
        return std::ranges::count(app.crashReports.lines(), line);
    }

    std::ptrdiff_t undecodableHandled() const { return TimesLogged("[WARNING] Failed to parse server response"); }

    InProcessServer& server = app.GoOnline();
};

TEST_F(Flood, TheMenuComesAndAnswersATapWhileTheServerSendsMoreThanTheAppCanHandle) {
    app.ExpectError("gzip: data error");
    app.Launch();
    ASSERT_TRUE(app.RunUntil([&] { return server.line().isOpen(); }));
    const int attemptsBefore = server.line().connectionAttempts();

    constexpr int pairs = 15'000;
    const auto push =
        KorvelUtilities::Base::DataCompressor().Compress(R"({"status":"0","response_type":"4242","request_id":""})");
    for (int pair = 0; pair < pairs; ++pair) {
        server.line().Inject({push.begin(), push.end()});
        server.line().Inject({'n', 'o', 't', ' ', 'g', 'z', 'i', 'p'});
    }
    ASSERT_TRUE(app.RunUntil([&] { return undecodableHandled() > 0; }));
    EXPECT_LE(undecodableHandled(), SocketInbox::messagesPerFrame);

    player.WaitForMenu();
    player.OpenTab(MainMenuRootOption::Options);
    EXPECT_TRUE(app.Find("OptionsMainMenuTabView"));
    EXPECT_TRUE(app.RunUntil([&] { return server.line().connectionAttempts() > attemptsBefore; }));
    EXPECT_EQ(TimesLogged(fmt::format("Connection errored. Error message: {}", ObservableWebSocket::outrunError)), 1);
    EXPECT_LT(undecodableHandled(), pairs);
}

} // namespace
