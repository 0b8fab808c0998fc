#pragma once

#include "View/UIKit.h"

/// What a game's row in the lobby and a player's line in the waiting room share.
class OnlineRowView : public UIView {
public:
    static float defaultHeight() { return VarnelSettings::hasExtraVerticalSpace() ? 30 : 36; }

protected:
    static constexpr float textHeight = 22;

    /// For a name that a player chose: drawn literally, and squeezed to fit.
    Label* CreateNameLabel(std::string name, const TextAttributes& style, Color color, float labelWidth) {
        Label* label = UIObject::CreateLabel(this, std::move(name), style, color);
        label->richText = false;
        label->maxNarrowingPercent = 20;
        FitOnOneLine(label, 0.6f * style.size);
        SetSize(label, labelWidth, textHeight);
        return label;
    }
};
