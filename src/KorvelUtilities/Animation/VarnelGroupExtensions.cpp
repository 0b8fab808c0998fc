/*
 * Fades a group, switches its two input flags at the proper end of the fade, and keeps older fades
 * from interfering. Each fade gets a rising number when it is created; when it starts, it kills
 * those with lower numbers, which a component on the group's node keeps track of.
 */
#include "KorvelUtilities/Animation/VarnelGroupExtensions.h"

#include "Platform/Tweens/Tweens.h"

#include <map>

namespace KorvelUtilities::Animation {

namespace {

/// The fades of one group, so that the last step of an old one cannot undo a newer one.
class GroupFades : public Platform::Component {
public:
    int Add(const Tween& fade) {
        std::erase_if(fades_, [](const auto& entry) { return !entry.second.isActive(); });
        fades_.emplace(++lastNumber_, fade);
        return lastNumber_;
    }

    void EndOlderThan(int number) {
        while (!fades_.empty() && fades_.begin()->first < number) {
            // Taken out of the map before the kill, so anything that runs on the kill finds it
            // gone.
            fades_.extract(fades_.begin()).mapped().Kill();
        }
    }

private:
    std::map<int, Tween> fades_;
    int lastNumber_ = 0;
};

} // namespace

Sequence VarnelGroupExtensions::FadeAndUpdateInteractable(Platform::Group* group, float endValue, bool interactable,
                                                          float duration) {
    const bool willBeVisible = endValue > 0.01f;
    const Sequence fade(group);
    auto* fades = group->node().GetOrAddComponent<GroupFades>();
    const int number = fades->Add(fade);
    return fade
        .AppendCallback([=] {
            fades->EndOlderThan(number);
            // At the start hits can only be switched on and interaction only off; the last step
            // does the reverse. Fading to 0 with interactable false thus mutes the group at once,
            // but leaves its hits as they are until the end.
            group->takesHits = group->takesHits || willBeVisible;
            group->interactable = group->interactable && interactable;
        })
        .Append(Platform::Tweens::Fade(group, endValue, duration))
        .AppendCallback([=] {
            group->takesHits = group->takesHits && willBeVisible;
            group->interactable = group->interactable || interactable;
        });
}

} // namespace KorvelUtilities::Animation
