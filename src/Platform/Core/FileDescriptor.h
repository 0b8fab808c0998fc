/*
 * Closes a file descriptor once, when its owner goes; moving passes that duty on and copying is
 * ruled out by the declared moves.
 */
#pragma once

#include <unistd.h>

#include <utility>

namespace Platform {

/// Owns what `open` returned, which may be its mark of failure.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
    FileDescriptor(FileDescriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    // The old descriptor goes to `other` and stays open until that is destroyed.
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        std::swap(descriptor_, other.descriptor_);
        return *this;
    }

    ~FileDescriptor() {
        if (isOpen()) {
            close(descriptor_);
        }
    }

    bool isOpen() const { return descriptor_ >= 0; }
    int get() const { return descriptor_; }

private:
    int descriptor_;
};

} // namespace Platform
