#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include "vyhost/array/Array.h"

#include "array/Raise.h"
#include "array/Storage.h"

namespace matrix::detail {

/// Which storage an array has.
enum class Layout : std::uint8_t { Full, Sparse, Nested, Strings, References };

/// Dimensions, with their products at hand. Two of them need no allocation.
class Shape {
public:
    Shape(std::size_t rows, std::size_t columns);
    explicit Shape(std::span<const std::size_t> dimensions);

    std::size_t rows() const { return plane_[0]; }
    std::size_t columns() const { return plane_[1]; }
    std::size_t count() const { return count_; }
    std::span<const std::size_t> dimensions() const {
        if (all_.empty()) return plane_;
        return all_;
    }
    bool isPlane() const { return all_.empty(); }

    void setRows(std::size_t rows);

private:
    /// The first dimension and the product of the others.
    std::size_t plane_[2];
    std::size_t count_;
    /// Empty unless there are more than two dimensions.
    std::vector<std::size_t> all_;
};

}  // namespace matrix::detail

struct qaArray_tag {
    qaClassID classId;
    matrix::detail::Layout layout;
    bool complex;
    matrix::detail::Shape shape;
    boost::intrusive_ptr<matrix::detail::Storage> storage;
    /// The storage's values; null for an empty full array.
    void* data = nullptr;
    int scope = 1;

    /// Takes the storage.
    void install(matrix::detail::Storage* contents) noexcept;
    /// Makes the storage this array's alone, before it is changed.
    void unshare();

    /// The storage of an array that must have the given layout; raises a user error otherwise.
    template <class S>
    S& contents(matrix::detail::Layout expected) const {
        if (layout != expected) matrix::detail::raiseError("NORVIX:array:WrongClass");
        return static_cast<S&>(*storage);
    }
    bool hasValues() const {
        return layout == matrix::detail::Layout::Full || layout == matrix::detail::Layout::Sparse;
    }
};

namespace matrix::detail {

/// An array that has yet to be given its storage.
ArrayPtr createHeader(qaClassID classId, Layout layout, Shape shape, bool complex = false);
/// A zero-filled numeric, logical or char array.
ArrayPtr createFull(qaClassID classId, Shape shape, bool complex = false);

/// The name of a class that has only one.
const char* nameOf(qaClassID classId);

/// Raises a user error for an index past the end.
template <class T>
T& elementAt(std::vector<T>& elements, std::size_t index) {
    if (index >= elements.size()) raiseError("NORVIX:array:IndexOutOfRange");
    return elements[index];
}

/// Renews the indices of a sparse array whose shape has changed, once it has as many elements as
/// before.
void reindexSparse(qaArray_tag& array);

}  // namespace matrix::detail
