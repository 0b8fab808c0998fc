#pragma once

#include <concepts>
#include <utility>
#include <vector>

namespace KorvelUtilities::Optimization {

/// Keeps released items for reuse, the most recently released first. Items are not reset.
template <class T>
class ObjectPool {
public:
    T TakeItemOrCreateNew(std::invocable auto&& createNewItem) {
        if (availableItems_.empty()) {
            return createNewItem();
        }
        T item = std::move(availableItems_.back());
        availableItems_.pop_back();
        return item;
    }

    void ReleaseItem(T item) { availableItems_.push_back(std::move(item)); }

private:
    std::vector<T> availableItems_;
};

} // namespace KorvelUtilities::Optimization
