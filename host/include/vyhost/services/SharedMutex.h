#pragma once

#include "vyhost/Export.h"

#if !defined(_WIN32)
#include <shared_mutex>
#endif

namespace vyhost {

#if !defined(_WIN32)

/// A lock that many readers may hold at once, or one writer alone.
using SharedMutex = std::shared_mutex;

#else

/// A lock that many readers may hold at once, or one writer alone; it meets the standard's
/// SharedMutex requirements, so `std::shared_lock` and `std::lock_guard` take it. The standard
/// one of the MinGW runtime sometimes lets a reader in beside a writer, so Windows gets the
/// system's own slim reader/writer lock.
class VYHOST_API SharedMutex {
public:
    SharedMutex() = default;
    SharedMutex(const SharedMutex&) = delete;
    SharedMutex& operator=(const SharedMutex&) = delete;

    void lock();
    bool try_lock();
    void unlock();
    void lock_shared();
    bool try_lock_shared();
    void unlock_shared();

private:
    /// The system's lock, which is one pointer wide and starts as null.
    void* state_ = nullptr;
};

#endif

}  // namespace vyhost
