#pragma once

#include "View/UIKit.h"

/// A player's main and reserve time. The one that is running is the larger.
class TimeLeftView : public UIView {
public:
    /// Side by side in the game, stacked in the main menu.
    enum class Style { Game, MainMenu };

    /// Hours and minutes from an hour up, else minutes and seconds. Never a sign.
    static std::string FormatSeconds(double seconds);

    void Initialize() override;
    void SetUp(Style style);
    void UpdateTimeForCurrentPlayer(double mainSeconds, double reserveSeconds);

    Label* timeLeftText = nullptr;
    Label* reserveTimeLeftText = nullptr;

private:
    Label* CreateTimeLabel(std::string name);

    Image* timeImage_ = nullptr;
};
