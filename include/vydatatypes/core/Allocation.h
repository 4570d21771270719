#pragma once

#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "vydatatypes/Export.h"
#include "vyhost/foundation/Memory.h"

namespace graphics::datatype {

/// Raises the foundation's out-of-memory error.
[[noreturn]] VYDATATYPES_API void throwOutOfMemory();

/// Zero-filled memory that `utFree` frees, or null when there is none. A small block is taken
/// with `malloc` and cleared here, because the C library's `calloc` passes by the per-thread cache
/// of free blocks that `malloc` and `free` use, and costs as much again as a whole small value;
/// a large block comes from `calloc`, which may get it already cleared from the system.
inline void* allocateZeroFilled(std::size_t size) noexcept {
    constexpr std::size_t largestSmall = 1024;
    if (size > largestSmall) return std::calloc(1, size);
    void* block = std::malloc(size);
#if defined(__GNUC__)
    // Keeps the optimiser from joining the two calls into `calloc` again.
    __asm__("" : "+r"(block));
#endif
    if (block) std::memset(block, 0, size);
    return block;
}

inline void* allocateZeroFilledOrThrow(std::size_t size) {
    void* block = allocateZeroFilled(size);
    if (!block) throwOutOfMemory();
    return block;
}

/// Base of the value classes that live in zero-filled memory, freed with `utFree`. Exhausted memory
/// raises the foundation's out-of-memory error. Allocation is inline, as making a small value
/// costs little more than its memory.
class VYDATATYPES_API ZeroFilledAllocation {
public:
    static void* operator new(std::size_t size) { return allocateZeroFilledOrThrow(size); }
    static void* operator new[](std::size_t size) { return allocateZeroFilledOrThrow(size); }
    static void operator delete(void* block) noexcept { utFree(block); }
    static void operator delete[](void* block) noexcept { utFree(block); }

    static void* operator new(std::size_t, void* where) noexcept { return where; }
    static void* operator new[](std::size_t, void* where) noexcept { return where; }
    static void operator delete(void*, void*) noexcept {}
    static void operator delete[](void*, void*) noexcept {}
};

/// Base of the value classes that live in memory from `utMalloc`, with the same error.
class VYDATATYPES_API HostAllocation {
public:
    static void* operator new(std::size_t size) {
        void* block = utMalloc(size);
        if (!block) throwOutOfMemory();
        return block;
    }
    static void operator delete(void* block) noexcept { utFree(block); }
};

}  // namespace graphics::datatype
