/*
 * Launches the app on the test device, optionally with an in-process server, and waits for scenes
 * by running frames.
 */
#include "Support/App/TestApp.h"

#include "Platform/Scene/SceneManager.h"
#include "View/Application/StartVarnel.h"

#include <gtest/gtest.h>

InProcessServer& TestApp::GoOnline() {
    // The server is created once, so a repeated call returns the same one.
    if (!server_) {
        webSockets.target = &server_.emplace().line();
    }
    return *server_;
}

void TestApp::Launch() {
    StartVarnel();
    ASSERT_TRUE(RunUntil([this] { return Find("InitialScreen - View") != nullptr; }, /*limitInSeconds=*/1))
        << "The intro did not appear";
}

void TestApp::Relaunch() {
    Restart();
    Launch();
}

void TestApp::WaitForScene(std::string_view name) {
    // Requiring a single loaded scene keeps the wait going while an earlier one is still there.
    const auto isAlone = [this, name] { return sceneName() == name && engine().scenes().loaded().size() == 1; };
    ASSERT_TRUE(RunUntil(isAlone)) << "Waited for the scene " << name << ", but the newest is " << sceneName();
}

std::string TestApp::sceneName() {
    return engine().scenes().newest().name();
}
