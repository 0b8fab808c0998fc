#pragma once

#include "GameModel/Domain/CardId.h"
#include "View/UIKit.h"

/// Explains one Scoring Card in words and with two example paintings.
class ScoringCardClarificationView : public UIView {
public:
    static constexpr Vec2 defaultSize{520, 306};

    void Initialize() override;
    void SetUp(const ScoringCardId& id);

    Label* descriptionText = nullptr;

private:
    struct Example {
        Image* image = nullptr;
        Image* scoreImage = nullptr;
    };

    void CreateTexts();
    void CreateExamples();

    std::array<Example, 2> examples_;
};
