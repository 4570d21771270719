#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <utility>

#include "vyhost/services/SharedMutex.h"

namespace vyhost {

/// A map to pointers, plain or owning, that is safe on any thread. No destructor of what it owns
/// runs under its lock, so those destructors may use the table.
template <class Key, class Pointer>
class Table {
public:
    using Element = typename std::pointer_traits<Pointer>::element_type;

    /// Null when there is none.
    Element* find(const Key& key) const {
        const std::shared_lock lock(mutex_);
        const auto found = entries_.find(key);
        return found == entries_.end() ? nullptr : std::to_address(found->second);
    }

    /// The default key when no key has that element.
    Key keyOf(const Element* element) const {
        const std::shared_lock lock(mutex_);
        for (const auto& [key, pointer] : entries_) {
            if (std::to_address(pointer) == element) return key;
        }
        return {};
    }

    /// Keeps the first pointer of a key, and no null; says whether it kept this one.
    bool add(const Key& key, Pointer pointer) {
        const std::lock_guard lock(mutex_);
        return pointer && entries_.try_emplace(key, std::move(pointer)).second;
    }

    /// Removes one entry; null when none is left.
    Pointer take() {
        const std::lock_guard lock(mutex_);
        if (entries_.empty()) return nullptr;
        return std::move(entries_.extract(entries_.begin()).mapped());
    }

private:
    mutable SharedMutex mutex_;
    std::map<Key, Pointer> entries_;
};

}  // namespace vyhost
