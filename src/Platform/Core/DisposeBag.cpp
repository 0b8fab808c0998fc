/*
 * Keeps bags and their entries in step from both sides. A bag holds its entries strongly, while an
 * entry remembers its bags weakly, with its key in each, so whichever ends first lets go of the
 * other. The contents of a bag are themselves Disposable, which lets one bag be an entry of
 * another.
 */
#include "Platform/Core/DisposeBag.h"

#include "Platform/Core/Log.h"

#include <atomic>
#include <map>

namespace Platform {

namespace Detail {

struct BagContents final : Disposable {
    // Keys only grow, so going through the map ends the oldest entry first.
    std::map<std::uint64_t, std::shared_ptr<Disposable>> entries;
    std::uint64_t nextKey = 0;

    void Add(const std::shared_ptr<Disposable>& entry) {
        // A bag that has ended keeps nothing: what comes late is ended at once.
        if (isDisposed()) {
            entry->Dispose();
        } else if (!entry->isDisposed()) {
            entry->memberships_.emplace_back(std::static_pointer_cast<BagContents>(shared_from_this()), nextKey);
            entries.emplace(nextKey++, entry);
        }
    }

    void Clear() {
        // The map is emptied first, because each Dispose erases its own key from the bag and would
        // otherwise upset this loop.
        for (const auto& [key, entry] : std::exchange(entries, {})) {
            entry->Dispose();
        }
    }

    void OnDispose() override { Clear(); }
};

} // namespace Detail

namespace {

std::atomic<std::size_t> disposableCount = 0;

class CleanUp final : public Disposable {
public:
    explicit CleanUp(std::function<void()> action) : action_(std::move(action)) {}

private:
    /// Guarded, because bags end in destructors.
    void OnDispose() override { RunGuarded(std::exchange(action_, nullptr)); }

    std::function<void()> action_;
};

} // namespace

Disposable::Disposable() {
    ++disposableCount;
}

Disposable::~Disposable() {
    --disposableCount;
}

std::size_t Disposable::liveCount() {
    return disposableCount;
}

void Disposable::Dispose() {
    // The flag is set before anything else, so a call that comes back here during OnDispose does
    // nothing.
    if (std::exchange(isDisposed_, true)) {
        return;
    }
    // Leaving the bags may drop the last other reference; this one keeps the object alive through
    // OnDispose. It must therefore be owned by a shared_ptr.
    const auto self = shared_from_this();
    for (const auto& [weakBag, key] : std::exchange(memberships_, {})) {
        if (const auto bag = weakBag.lock()) {
            bag->entries.erase(key);
        }
    }
    OnDispose();
}

void Subscription::Dispose() const {
    if (disposable_) {
        disposable_->Dispose();
    }
}

DisposeBag& DisposeBag::operator=(DisposeBag&& other) noexcept {
    // The old contents end up in the local bag, whose destructor ends them. Assigning a bag to
    // itself leaves it as it was.
    DisposeBag replaced(std::move(other));
    contents_.swap(replaced.contents_);
    return *this;
}

DisposeBag::~DisposeBag() {
    if (contents_) {
        contents_->Dispose();
    }
}

Subscription DisposeBag::Add(Subscription subscription) {
    if (subscription.disposable_) {
        contents()->Add(subscription.disposable_);
    }
    return subscription;
}

Subscription DisposeBag::Add(std::function<void()> cleanUp) {
    return Add(Subscription(std::make_shared<CleanUp>(std::move(cleanUp))));
}

void DisposeBag::AddTo(Owner owner) {
    owner.lifetime().Add(Subscription(contents()));
}

void DisposeBag::Clear() {
    if (contents_) {
        contents_->Clear();
    }
}

void DisposeBag::Dispose() {
    // Makes the contents even for an unused bag, so that there is something to remember that it
    // has ended.
    contents()->Dispose();
}

bool DisposeBag::isDisposed() const {
    return contents_ && contents_->isDisposed();
}

std::size_t DisposeBag::size() const {
    return contents_ ? contents_->entries.size() : 0;
}

const std::shared_ptr<Detail::BagContents>& DisposeBag::contents() {
    if (!contents_) {
        contents_ = std::make_shared<Detail::BagContents>();
    }
    return contents_;
}

} // namespace Platform
