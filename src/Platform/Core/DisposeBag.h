#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Platform {

namespace Detail {
struct BagContents;
}

/// Something that can be ended once. It then leaves every bag that holds it.
class Disposable : public std::enable_shared_from_this<Disposable> {
public:
    Disposable();
    Disposable(const Disposable&) = delete;
    Disposable& operator=(const Disposable&) = delete;
    virtual ~Disposable();

    void Dispose();
    bool isDisposed() const { return isDisposed_; }

    /// How many exist in the process, for finding leaks.
    static std::size_t liveCount();

protected:
    virtual void OnDispose() = 0;

private:
    friend struct Detail::BagContents;

    bool isDisposed_ = false;
    std::vector<std::pair<std::weak_ptr<Detail::BagContents>, std::uint64_t>> memberships_;
};

/// A handle for ending something early. Dropping the handle ends nothing: that is the owner's job.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<Disposable> disposable) : disposable_(std::move(disposable)) {}

    void Dispose() const;
    bool isActive() const { return disposable_ && !disposable_->isDisposed(); }

private:
    friend class DisposeBag;

    std::shared_ptr<Disposable> disposable_;
};

class Owner;

/// Owns subscriptions, tweens and clean-up actions, and ends them, oldest first, when it is cleared, disposed or
/// destroyed. Declare a member bag last, so that it ends before the members that its callbacks use.
class DisposeBag {
public:
    DisposeBag() = default;
    DisposeBag(DisposeBag&&) noexcept = default;
    DisposeBag& operator=(DisposeBag&& other) noexcept;
    ~DisposeBag();

    Subscription Add(Subscription subscription);
    Subscription Add(std::function<void()> cleanUp);

    /// Has this bag disposed when `owner` ends. A bag may have several owners.
    void AddTo(Owner owner);

    /// Ends the contents; the bag can be filled again.
    void Clear();

    /// Ends the contents, and from now on whatever is added.
    void Dispose();

    bool isDisposed() const;
    std::size_t size() const;

    DisposeBag& lifetime() { return *this; }

private:
    const std::shared_ptr<Detail::BagContents>& contents();

    /// Made at first use: most nodes never own anything.
    std::shared_ptr<Detail::BagContents> contents_;
};

template <class T>
concept HasLifetime = requires(T& value) {
    { value.lifetime() } -> std::same_as<DisposeBag&>;
};

/// A parameter that takes whatever can own a subscription or a tween: a bag, node, component, scene, tween or the
/// engine, or any class with a `lifetime()`, by reference or by pointer. Never store one.
class Owner {
public:
    template <HasLifetime T>
    Owner(T& owner) : bag_(&owner.lifetime()) {}

    template <HasLifetime T>
    Owner(T* owner) : bag_(&owner->lifetime()) {}

    Owner(const Owner&) = default;
    Owner(Owner&) = default;

    DisposeBag& lifetime() const { return *bag_; }

private:
    DisposeBag* bag_;
};

} // namespace Platform
