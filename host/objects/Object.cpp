#include "vyhost/objects/Object.h"

#include "vyhost/objects/Class.h"

namespace ovos {

OvoInterface::OvoInterface(const OvoClass& objectClass) : class_(objectClass.shared_from_this()) {}
OvoInterface::~OvoInterface() = default;

void OvoInterface::addReference() noexcept { references_.fetch_add(1, std::memory_order_relaxed); }

void OvoInterface::releaseReference() noexcept {
    for (std::size_t count = references_; count > 1;) {
        if (references_.compare_exchange_weak(count, count - 1)) return;
    }
    // The last reference is held through the deletion, so that observers may take others.
    deleteObject();
    if (--references_ == 0) delete this;
}

OvoInterfacePtr OvoInterface::findProperty(OvoId name) const { return class_->findProperty(name); }
OvoInterfacePtr OvoInterface::findPropInfo(OvoId name) const { return findProperty(name); }

void OvoInterface::deleteObject() noexcept {
    if (deleted_.exchange(true)) return;
    // An observer or a stored value may hold what would otherwise be the last reference.
    const OvoInterfacePtr self(this);

    // One at a time, because an observer may remove a later one.
    std::unique_lock lock(mutex_);
    while (!observers_.empty()) {
        DeletionObserver observer = std::move(observers_.extract(observers_.begin()).mapped());
        lock.unlock();
        std::exchange(observer, nullptr)(*this);
        lock.lock();
    }
    const auto values = std::exchange(values_, {});
    lock.unlock();

    if (void* instance = instance_.exchange(nullptr)) class_->info_->destroyInstance(instance);
}

std::uint64_t OvoInterface::addDeletionObserver(DeletionObserver observer) {
    std::unique_lock lock(mutex_);
    const std::uint64_t token = ++lastToken_;
    if (deleted_) {
        lock.unlock();
        observer(*this);
    } else {
        observers_[token] = std::move(observer);
    }
    return token;
}

void OvoInterface::removeDeletionObserver(std::uint64_t token) {
    decltype(observers_)::node_type destroyedAfterUnlocking;
    const std::lock_guard lock(mutex_);
    destroyedAfterUnlocking = observers_.extract(token);
}

}  // namespace ovos
