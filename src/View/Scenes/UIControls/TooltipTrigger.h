#pragma once

#include "View/UIKit.h"

/// Shows a tooltip while its node is held down. Letting go closes whatever tooltip is open.
class TooltipTrigger : public Component {
public:
    /// Empty shows nothing.
    std::string tooltipText;

    /// The trigger's own node when empty.
    Ref<Node> anchorView;
    ReferencePoint anchorPoint = ReferencePoint::TopRight;
    float anchorInset = 4;

private:
    void Awake() override;
};
