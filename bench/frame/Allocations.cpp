// Stands in front of the GNU C library's allocator, for this program and all that it loads.

#include "frame/Allocations.h"

#include <atomic>
#include <cstdlib>

namespace {

// Shared by all threads, hence atomic. While this is false the allocation functions only forward.
std::atomic<bool> counting{false};
std::atomic<std::size_t> totalCount{0};
std::atomic<std::size_t> totalBytes{0};

void note(std::size_t bytes) {
    if (!counting.load(std::memory_order_relaxed)) return;
    ++totalCount;
    totalBytes += bytes;
}

}  // namespace

#pragma GCC visibility push(default)
extern "C" {

// The C library's own entry points. Forwarding to these keeps the replacements below from calling
// themselves.
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);

void* malloc(std::size_t size) noexcept {
    note(size);
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
    note(count * size);
    return __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size) noexcept {
    // The whole new size is added, not the growth: taking a block from 100 to 150 bytes adds 150
    // and one allocation.
    note(size);
    return __libc_realloc(block, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    note(size);
    return __libc_memalign(alignment, size);
}

}  // extern "C"
#pragma GCC visibility pop

vybench::Allocations vybench::allocationsOf(const std::function<void()>& call) {
    // Totals are cleared before counting starts and read after it stops. As there is one set of
    // counters, calls must not nest or overlap.
    totalCount = 0;
    totalBytes = 0;
    counting = true;
    call();
    counting = false;
    return {totalCount, totalBytes};
}
