#pragma once

#include "Support/App/MenuPlayer.h"

class GameDependencies;
class HeadlessClient;

/// A person at the Profile tab, and quick ways to give them a past. The app must be online and at the main menu.
class ProfilePlayer {
public:
    explicit ProfilePlayer(TestApp& app) : app_(app) {}

    /// These wait for the server's answer too.
    void Tap(const Texts::TextKey& text);
    void Tap(std::string_view path);

    /// Replaces the text of the frontmost row of that name, and leaves the caret in it.
    void Fill(const std::string& row, const std::string& text);
    std::string TextIn(const std::string& row);

    /// From the Profile tab, which is back at the statistics afterwards.
    void CreateAccount(const std::string& email, const std::string& password);

    // These play a whole game in the rules, off screen, and answer it as it ended.

    std::shared_ptr<GameDependencies> PlayLocalGame(const std::vector<std::string>& names);
    std::shared_ptr<GameDependencies> PlayOnlineGame(HeadlessClient& opponent);

    /// Reports a game in which the user painted five Hues on one painting.
    void EarnColorMaster();

    void WaitForServer();

private:
    TestApp& app_;
};
