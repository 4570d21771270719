#include "array/Storage.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include "vyhost/foundation/BadAlloc.h"

#include "array/Header.h"

namespace {

using foundation::core::except::bad_alloc;
using matrix::ArrayPtr;

/// The arrays that the outermost destruction of nested storage on this thread has yet to destroy;
/// null when none runs.
thread_local std::vector<ArrayPtr>* unfinished = nullptr;

/// Moves the elements onto the list, the first last so that it is destroyed first. Short of memory
/// it moves none, and they are destroyed with their storage, one call deeper.
void postpone(std::vector<ArrayPtr>& elements, std::vector<ArrayPtr>& pending) noexcept {
    try {
        pending.reserve(pending.size() + elements.size());
    } catch (...) {
        return;
    }
    for (auto element = elements.rbegin(); element != elements.rend(); ++element) {
        if (*element) pending.push_back(std::move(*element));
    }
}

bool fitsOneBlock(std::size_t count, std::size_t itemSize) {
    constexpr std::uint64_t largestBlock = std::uint64_t{16} << 30;
    return itemSize == 0 || count < largestBlock / itemSize;
}

}  // namespace

void* qaCalloc(std::size_t count, std::size_t size) noexcept {
    if (count == 0 || size == 0) return std::calloc(1, 1);
    return fitsOneBlock(count, size) ? std::calloc(count, size) : nullptr;
}

void qaFree(void* block) noexcept { std::free(block); }

namespace matrix::detail {

std::size_t checkedProduct(std::size_t first, std::size_t second) {
    if (second != 0 && first > std::numeric_limits<std::size_t>::max() / second) throw bad_alloc();
    return first * second;
}

std::size_t checkedCount(std::size_t count, std::size_t itemSize) {
    if (!fitsOneBlock(count, itemSize)) throw bad_alloc();
    return count;
}

Block::Block(std::size_t count, std::size_t itemSize) : size_(checkedProduct(count, itemSize)) {
    if (size_ <= sizeof inline_) return;
    data_ = qaCalloc(size_, 1);
    if (!data_) throw bad_alloc();
}

Block::Block(const Block& other) : Block(other.size_, 1) { std::memcpy(data_, other.data_, size_); }

Block::~Block() {
    if (data_ != inline_) qaFree(data_);
}

SparseStorage::SparseStorage(std::size_t rowCount, std::size_t columnCount, std::size_t storedCount,
                             std::size_t elementSize)
    : rows(rowCount),
      columns(checkedCount(columnCount, sizeof(std::size_t))),
      stored(storedCount),
      elements(stored, elementSize),
      rowIndices(stored, sizeof(std::size_t)),
      columnStarts(columns + 1, sizeof(std::size_t)) {}

NestedStorage::NestedStorage(std::size_t count, std::vector<std::string> names)
    : elements(checkedCount(count, sizeof(ArrayPtr))), fieldNames(std::move(names)) {}

NestedStorage::NestedStorage(const NestedStorage& other)
    : Storage(other), fieldNames(other.fieldNames) {
    elements.reserve(other.elements.size());
    for (const auto& element : other.elements) {
        elements.push_back(element ? do_shared_copy(element.get()) : nullptr);
    }
}

NestedStorage::~NestedStorage() {
    if (unfinished) {
        postpone(elements, *unfinished);
        return;
    }
    std::vector<ArrayPtr> pending;
    unfinished = &pending;
    postpone(elements, pending);
    while (!pending.empty()) {
        // Destroying one may add the elements of its storage.
        const ArrayPtr next = std::move(pending.back());
        pending.pop_back();
    }
    unfinished = nullptr;
}

void NestedStorage::deepen(std::vector<qaArray_tag*>& pending) {
    for (auto& element : elements) {
        if (!element) continue;
        // The clone that made this storage left each element sharing the original's.
        element->unshare();
        pending.push_back(element.get());
    }
}

}  // namespace matrix::detail
