#pragma once

#include "View/Scenes/MainMenuScene/Play/Seats/PlayerTypeData.h"
#include "View/Scenes/UIControls/BasicButton.h"

/// A seat's type, between two arrows that lead through the others. It changes only when its owner says so.
class HumanAIPickerView : public UIView {
public:
    static Vec2 defaultSize();

    void Initialize() override;
    void SetUp(const PlayerTypeData& playerTypeData);
    const PlayerTypeData& playerTypeData() const { return playerTypeData_; }

    void EnableArrows(bool enable);

    /// The type that a tapped arrow leads to: a person, then each strength, then a person again.
    Observable<PlayerTypeData> playerTypeRequested() const;

    BasicButton* leftArrowButton = nullptr;
    BasicButton* rightArrowButton = nullptr;

private:
    BasicButton* CreateArrow(const std::string& name, const BundleImage& picture, ReferencePoint side, float offset);

    PlayerTypeData playerTypeData_;
    Label* titleText_ = nullptr;
};
