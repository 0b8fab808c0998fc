#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace Platform {

/// The base of everything that a `Ref` can point at.
class Referable {
public:
    Referable() = default;
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

protected:
    ~Referable() { InvalidateRefs(); }

    /// Empties every `Ref` now, ahead of the destructors.
    void InvalidateRefs() { *isAlive_ = false; }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<bool> isAlive_ = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowEmptyRef();

/// Remembers an object that somebody else owns. It reads as empty once the object is gone, and using an empty one
/// throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    Ref(T* object) : object_(object) {
        if (object) {
            isAlive_ = static_cast<const Referable*>(object)->isAlive_;
        }
    }

    template <class Derived>
        requires std::convertible_to<Derived*, T*>
    Ref(const Ref<Derived>& other) : Ref(other.get()) {}

    /// Null when empty.
    T* get() const { return isAlive_ && *isAlive_ ? object_ : nullptr; }

    explicit operator bool() const { return get() != nullptr; }
    T& operator*() const { return *operator->(); }

    T* operator->() const {
        if (!get()) {
            ThrowEmptyRef();
        }
        return object_;
    }

    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* object_ = nullptr;
    std::shared_ptr<const bool> isAlive_;
};

} // namespace Platform
