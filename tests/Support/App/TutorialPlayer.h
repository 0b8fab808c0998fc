#pragma once

#include "Controllers/Tutorial/TutorialStep.h"
#include "Support/App/GamePlayer.h"

class TutorialPopupScreen;

/// A newcomer who reads each popup of the tutorial and does as it says.
class TutorialPlayer : public GamePlayer {
public:
    using Reader = std::function<void(const TutorialPopupScreen&)>;

    explicit TutorialPlayer(TestApp& app) : GamePlayer(app), app_(app) {}

    void OpenTutorial();

    /// Null when none is open.
    TutorialPopupScreen* popup() const;

    /// Shows `read` every popup that comes, and taps Next on it.
    void ReadPopups(const Reader& read = {});

    /// Takes three cards and paints with them, which leads through every step.
    void FollowTutorial(const Reader& read);

private:
    TestApp& app_;
};
