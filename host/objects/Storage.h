#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "vyhost/objects/EngineStorage.h"

namespace vyhost {

/// One engine's entries, indexed by id.
class Storage {
public:
    using Entry = foundation::rvx::Detail<foundation::rvx::scope::Kdq>::Entry;

    Entry* find(std::uint64_t id) const {
        const Index* index = index_.load(std::memory_order_acquire);
        return index && id < index->size() ? (*index)[id].load(std::memory_order_acquire) : nullptr;
    }
    Entry& findOrInsert(std::uint64_t id, Entry&& entry);
    /// Destroys the entry that was inserted last; false when none is left.
    bool destroyLatest();

private:
    using Index = std::vector<std::atomic<Entry*>>;
    struct Stored {
        std::uint64_t id;
        std::unique_ptr<Entry> entry;
    };

    Index& indexFor(std::uint64_t id);

    std::atomic<Index*> index_ = nullptr;
    std::mutex mutex_;
    /// Outgrown indexes are kept too: a reader may still be looking at one.
    std::vector<std::unique_ptr<Index>> indexes_;
    std::vector<Stored> stored_;
};

}  // namespace vyhost
