#pragma once

#include "View/UIKit.h"

/// What a game's row in the lobby and a player's line in the waiting room share.
class OnlineRowView : public UIView {
public:
    static float defaultHeight() { return VarnelSettings::hasExtraVerticalSpace() ? 30 : 36; }

protected:
    static constexpr float textHeight = 22;

    /// For a name that a player chose: show it with `SetNameText`.
    Label* CreateNameLabel(std::string name, const TextAttributes& style, Color color, float labelWidth) {
        Label* label = NameText::CreateNameLabel(this, std::move(name), style, color, 0.6f * style.size);
        label->maxNarrowingPercent = 20;
        SetSize(label, labelWidth, textHeight);
        return label;
    }
};
