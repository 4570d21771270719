#pragma once

#include <cstddef>
#include <iterator>
#include <utility>

#include "vydatatypes/Export.h"
#include "vyhost/array/Array.h"

namespace graphics::datatype {

/// Steps over the numbers of a host array, which must outlive it. The stride is 2 for complex data,
/// whose parts are interleaved; the offset picks the part. Nothing is checked.
template <class T>
class ArrayElementIterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = const T*;
    using reference = const T&;

    ArrayElementIterator() = default;
    explicit ArrayElementIterator(const T* data, std::ptrdiff_t stride = 1,
                                  std::ptrdiff_t offset = 0)
        : data_(data), stride_(stride), offset_(offset) {}
    /// At the real part of the array's first stored element.
    explicit ArrayElementIterator(const qaArray_tag* array)
        : ArrayElementIterator(static_cast<const T*>(qaGetData(array)),
                               qaIsComplex(array) ? 2 : 1) {}

    const T& operator*() const { return data_[offset_]; }
    const T& operator[](std::size_t index) const { return data_[index * stride_ + offset_]; }

    ArrayElementIterator& operator+=(std::size_t count) {
        data_ += count * stride_;
        return *this;
    }
    ArrayElementIterator operator+(std::size_t count) const {
        return ArrayElementIterator(*this) += count;
    }
    ArrayElementIterator& operator++() { return *this += 1; }
    ArrayElementIterator operator++(int) { return std::exchange(*this, *this + 1); }

    std::ptrdiff_t operator-(const ArrayElementIterator& other) const {
        return (data_ - other.data_) / stride_;
    }
    bool operator==(const ArrayElementIterator& other) const { return data_ == other.data_; }

    std::ptrdiff_t stride() const { return stride_; }

private:
    const T* data_ = nullptr;
    std::ptrdiff_t stride_ = 1;
    std::ptrdiff_t offset_ = 0;
};

template <class T>
using RealPartIterator = ArrayElementIterator<T>;

template <class T>
class ArrayElementRange {
public:
    ArrayElementRange(ArrayElementIterator<T> first, ArrayElementIterator<T> last)
        : begin_(first), end_(last) {}

    ArrayElementIterator<T> begin() const { return begin_; }
    ArrayElementIterator<T> end() const { return end_; }
    std::size_t size() const { return static_cast<std::size_t>(end_ - begin_); }
    const T& operator[](std::size_t index) const { return begin_[index]; }

private:
    ArrayElementIterator<T> begin_;
    ArrayElementIterator<T> end_;
};

/// The real parts of an array whose class has elements of type `T`. Of a sparse array these are the
/// stored values only, without the zeros between them.
template <class T>
ArrayElementRange<T> realPartRange(const qaArray_tag* array) {
    const ArrayElementIterator<T> first(array);
    return {first, first + qaGetNumberOfStoredElements(array)};
}

/// The real part of one element of a numeric or logical array, full or sparse. The index counts in
/// storage order, and is less than the number of elements. Allocates nothing.
VYDATATYPES_API double realElement(const qaArray_tag* array, std::size_t index);

}  // namespace graphics::datatype
