#pragma once

#include "View/UIKit.h"

/// An Inspiration Token, with a count and a sign if it is given them.
class InspirationTokenView : public UIView {
public:
    using Sign = InspirationTokenSign;

    /// The count is larger in the HUD, where the token itself is small.
    enum class Position { Default, Hud };

    static constexpr Vec2 defaultSize{60, 62};

    static InspirationTokenView* TakeFromPool(std::optional<int> number = std::nullopt, Vec2 size = defaultSize);

    void Initialize() override;

    std::optional<int> number() const { return number_; }
    bool hasTokens() const { return number_.value_or(0) > 0; }

    /// Shows the count's disc, and lays the view out for its present size.
    void SetNumber(std::optional<int> number);

    // These throw `CaseShouldNotOccurException` on a view without a number.
    void AddTokens(int amount);
    void RemoveTokens(int amount) { AddTokens(-amount); }

    void ShowScore(bool enabled);
    void SetSign(Sign sign);

    /// Takes effect with the next number.
    void SetPosition(Position position) { position_ = position; }

    /// Out, or back in.
    Tween FadeView(bool fade, float duration) { return Tweens::Fade(varnelGroup, fade ? 0.f : 1.f, duration); }

    InspirationTokenView* TakeDuplicateFromPool() const;
    void Release();

    Label* scoreText = nullptr;

private:
    void UpdateLayout();

    UIElement* container_ = nullptr;
    Image* signImage_ = nullptr;
    Image* scoreBackgroundImage_ = nullptr;
    std::optional<int> number_;
    Sign sign_ = Sign::None;
    Position position_ = Position::Default;
};
