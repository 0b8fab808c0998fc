#pragma once

#include "KorvelUtilities/UIKit/UIUtilities/UIObject.h"

#include <map>
#include <typeindex>

namespace KorvelUtilities::UIKit {

/// The app-wide store of elements that are shown, flown and hidden many times. Nothing is reset on release.
class Pool : public Platform::Component {
public:
    /// An inactive element of exactly that type. The caller sizes, parents and activates it.
    template <std::derived_from<UIElement> T>
    static T* Take() {
        auto* element = static_cast<T*>(TakeReleased(typeid(T)));
        if (!element) {
            element = UIObject::Create<T>();
            element->SetActive(false);
        }
        return element;
    }

    /// Takes any element; one that is destroyed or already pooled is ignored.
    static void Release(const Ref<UIElement>& item);

    /// Destroys the pooled elements.
    static void Flush();

private:
    static UIElement* TakeReleased(std::type_index type);

    std::map<std::type_index, std::vector<Ref<UIElement>>> pools_;
};

} // namespace KorvelUtilities::UIKit
