#pragma once

#include "Support/Device/TestDevice.h"
#include "Support/InProcessServer.h"

/// Holds the server ahead of the device, which it has to outlive.
struct TestAppServer {
    /// Throws unless the app has been put online.
    InProcessServer& server() { return server_.value(); }

protected:
    std::optional<InProcessServer> server_;
};

/// The whole app on a test device. Set up the device and its data folder first, then `Launch`. Without `GoOnline`
/// there is no server: the app's connection never opens.
class TestApp : public TestAppServer, public TestDevice {
public:
    /// Gives the app a server, on that server's line 0. Call it before `Launch`.
    InProcessServer& GoOnline();

    /// Starts the app, and runs until the intro scene has been initialised.
    void Launch();

    /// Quits, and launches again on the same data folder and server.
    void Relaunch();

    /// Runs until the scene of that name is the only one, and fails the test if it never is.
    void WaitForScene(std::string_view name);

    /// The newest scene's.
    std::string sceneName();
};
