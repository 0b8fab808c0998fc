/*
 * Implements the hover effect that enlarges a view, hidden behind the factory so that callers see
 * only the interface.
 */
#include "View/Scenes/UIControls/ButtonHoverEffect.h"

namespace {

class ScaleButtonHoverEffect : public ButtonHoverEffect {
public:
    ScaleButtonHoverEffect(Node& target, float scale) : target_(&target), scale_(scale) {}

    // Leaving returns the view to a scale of 1, not to the scale it had before.
    void Apply(bool isHover) override { Tweens::Scale(target_, isHover ? scale_ : 1, 0.1f); }

private:
    Ref<Node> target_;
    float scale_;
};

} // namespace

std::unique_ptr<ButtonHoverEffect> ButtonHoverEffect::Scale(AnyNode target, float scale) {
    return std::make_unique<ScaleButtonHoverEffect>(*target, scale);
}
