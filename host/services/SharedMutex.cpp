/*
 * Builds the shared mutex on Windows from a slim reader/writer lock that lives in the object's own
 * pointer-sized state, so nothing is allocated here.
 */
#include "vyhost/services/SharedMutex.h"

#ifdef _WIN32

#include <windows.h>

namespace vyhost {
namespace {

// The cast below treats the pointer's storage as the lock, so the two must match in size.
static_assert(sizeof(SRWLOCK) == sizeof(void*));

PSRWLOCK system(void*& state) { return reinterpret_cast<PSRWLOCK>(&state); }

}  // namespace

void SharedMutex::lock() { AcquireSRWLockExclusive(system(state_)); }

bool SharedMutex::try_lock() { return TryAcquireSRWLockExclusive(system(state_)) != 0; }

void SharedMutex::unlock() { ReleaseSRWLockExclusive(system(state_)); }

void SharedMutex::lock_shared() { AcquireSRWLockShared(system(state_)); }

bool SharedMutex::try_lock_shared() { return TryAcquireSRWLockShared(system(state_)) != 0; }

void SharedMutex::unlock_shared() { ReleaseSRWLockShared(system(state_)); }

}  // namespace vyhost

#endif
