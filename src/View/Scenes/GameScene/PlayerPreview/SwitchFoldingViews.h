#pragma once

#include "View/UIKit.h"

/// Folds and hides `from`, if there is one, and then shows and unfolds `to`.
template <class FoldingView>
Tween SwitchFoldingViews(FoldingView* from, FoldingView* to) {
    const Sequence sequence(to);
    if (from) {
        sequence.OwnedBy(from);
        sequence.Append(from->Fold()).AppendCallback([from] { from->SetActive(false); });
    }
    return sequence.AppendCallback([to] { to->SetActive(true); }).Append(to->Unfold());
}
