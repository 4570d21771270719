#pragma once

#include <cstddef>
#include <memory>

#include "vyhost/Export.h"

/// Memory from the run-time heap, or null when there is none left.
VYHOST_API void* utMalloc(std::size_t size) noexcept;
/// Takes null, and blocks from `utMalloc`, `malloc` and `calloc`.
VYHOST_API void utFree(void* block) noexcept;

/// A copy to be freed with `utFree`; null gives null. Throws the out-of-memory error.
VYHOST_API char* utStrdup(const char* text);
VYHOST_API char16_t* utf16_strdup(const char16_t* text);
/// The length of a text, 0 for null.
VYHOST_API std::size_t utStrlen(const char* text) noexcept;

namespace vyhost {

struct UtFreeDeleter {
    void operator()(void* block) const noexcept { utFree(block); }
};

/// Scoped owner of a block that is freed with `utFree`.
template <class T>
using UtPtr = std::unique_ptr<T, UtFreeDeleter>;

}  // namespace vyhost
