#pragma once

/// In the order in which they are taught.
enum class TutorialStep {
    Welcome,
    TakeCard,
    CardElements,
    CardColors,
    InspirationToken,
    ScoringCard,
    ShowCreatePainting,
    AddCardsToPainting,
    CombineCardsIntoPainting,
    ScorePainting,
    SilverRibbon,
    CompletePainting,
    PaintingCompleted,
    Undo,
    EndTutorial
};
