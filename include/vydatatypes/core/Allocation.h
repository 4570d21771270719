#pragma once

#include <cstddef>

#include "vydatatypes/Export.h"
#include "vyhost/foundation/Memory.h"

namespace graphics::datatype {

/// Base of the value classes that live in zero-filled memory, freed with `utFree`. Exhausted memory
/// raises the foundation's out-of-memory error.
class VYDATATYPES_API ZeroFilledAllocation {
public:
    static void* operator new(std::size_t size);
    static void* operator new[](std::size_t size);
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
    static void* operator new(std::size_t size);
    static void operator delete(void* block) noexcept { utFree(block); }
};

}  // namespace graphics::datatype
