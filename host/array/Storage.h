#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "vyhost/array/Array.h"
#include "vyhost/array/References.h"
#include "vyhost/array/Strings.h"

namespace matrix::detail {

/// Throws the out-of-memory error on overflow.
std::size_t checkedProduct(std::size_t first, std::size_t second);
/// Gives `count`, or throws the out-of-memory error when so many items are more than one block may
/// hold. The allocator is not asked: it might grant the block and fail when it is touched.
std::size_t checkedCount(std::size_t count, std::size_t itemSize);

/// Zero-filled bytes, never at null. A colour or a position fits without a further allocation.
class Block {
public:
    Block(std::size_t count, std::size_t itemSize);
    Block(const Block& other);
    Block& operator=(const Block&) = delete;
    ~Block();

    template <class T = void>
    T* data() const {
        return static_cast<T*>(data_);
    }

private:
    alignas(double) std::byte inline_[32]{};
    std::size_t size_;
    void* data_ = inline_;
};

/// The contents of an array, which its shared-data copies hold in common.
class Storage {
public:
    Storage() = default;
    Storage(const Storage&) {}
    virtual ~Storage() = default;

    virtual Storage* clone() const = 0;
    /// What `qaGetData` gives.
    virtual void* values() const { return nullptr; }
    /// Replaces the arrays inside by copies that share nothing at this level, and lists them so
    /// that the caller makes them deep in turn: a call per level would overflow the stack.
    virtual void deepen(std::vector<qaArray_tag*>&) {}

    bool isShared() const { return owners_.load(std::memory_order_acquire) > 1; }

    friend void intrusive_ptr_add_ref(Storage* storage) {
        storage->owners_.fetch_add(1, std::memory_order_relaxed);
    }
    friend void intrusive_ptr_release(Storage* storage) {
        if (storage->owners_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete storage;
    }

private:
    std::atomic<std::size_t> owners_ = 0;
};

struct FullStorage final : Storage {
    FullStorage(std::size_t count, std::size_t elementSize) : elements(count, elementSize) {}
    Storage* clone() const override { return new FullStorage(*this); }
    void* values() const override { return elements.data(); }

    Block elements;
};

/// Compressed columns.
struct SparseStorage final : Storage {
    SparseStorage(std::size_t rowCount, std::size_t columnCount, std::size_t storedCount,
                  std::size_t elementSize);
    Storage* clone() const override { return new SparseStorage(*this); }
    void* values() const override { return elements.data(); }

    /// The shape for which the indices were made.
    std::size_t rows;
    std::size_t columns;
    std::size_t stored;
    Block elements;
    Block rowIndices;
    Block columnStarts;
};

/// The elements of a cell array, or the fields of each element of a structure in turn.
struct NestedStorage final : Storage {
    explicit NestedStorage(std::size_t count, std::vector<std::string> names = {});
    NestedStorage(const NestedStorage& other);
    /// Destroys the arrays inside after this returns, when it is the outermost destruction on the
    /// thread, so that nesting of any depth takes a bounded stack.
    ~NestedStorage() override;
    Storage* clone() const override { return new NestedStorage(*this); }
    void deepen(std::vector<qaArray_tag*>& pending) override;

    std::vector<ArrayPtr> elements;
    std::vector<std::string> fieldNames;
};

struct StringStorage final : Storage {
    Storage* clone() const override { return new StringStorage(*this); }

    std::vector<Quorvane::String::Element> elements;
};

struct ReferenceStorage final : Storage {
    Storage* clone() const override { return new ReferenceStorage(*this); }

    std::vector<std::shared_ptr<Referent>> elements;
    std::string className;
    DoubleConversion toDouble;
};

}  // namespace matrix::detail
