#include "objects/Storage.h"

namespace vyhost {

Storage::Entry& Storage::findOrInsert(std::uint64_t id, Entry&& entry) {
    const std::lock_guard lock(mutex_);
    std::atomic<Entry*>& slot = indexFor(id)[id];
    if (Entry* existing = slot.load()) return *existing;

    // The entry is taken only once nothing can fail, so that its deleter never runs under the lock.
    stored_.push_back({id, std::make_unique<Entry>(nullptr, nullptr)});
    Entry& inserted = *stored_.back().entry = std::move(entry);
    slot.store(&inserted);
    return inserted;
}

bool Storage::destroyLatest() {
    std::unique_ptr<Entry> destroyedAfterUnlocking;
    const std::lock_guard lock(mutex_);
    if (stored_.empty()) return false;
    (*index_.load())[stored_.back().id].store(nullptr);
    destroyedAfterUnlocking = std::move(stored_.back().entry);
    stored_.pop_back();
    return true;
}

Storage::Index& Storage::indexFor(std::uint64_t id) {
    Index* index = index_.load();
    if (index && id < index->size()) return *index;

    Index& grown = *indexes_.emplace_back(std::make_unique<Index>(2 * (id + 1)));
    for (const Stored& stored : stored_) grown[stored.id].store(stored.entry.get());
    index_.store(&grown);
    return grown;
}

}  // namespace vyhost
