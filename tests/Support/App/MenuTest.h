#pragma once

#include "Controllers/AppDependencies.h"
#include "Support/App/MenuPlayer.h"
#include "View/Scenes/MainMenuScene/Director/MainMenuSceneDirector.h"

#include <gtest/gtest.h>

/// The app, not yet launched, and somebody to work its main menu.
class MenuTest : public testing::Test {
protected:
    /// The texts outlive the app.
    ~MenuTest() override { Texts::LoadTexts("en-us"); }

    static AppDependencies& services() { return AppDependencies::active(); }
    static MainMenuSceneDirector& director() { return *MainMenuSceneDirector::active; }

    TestApp app;
    MenuPlayer player{app};
};
