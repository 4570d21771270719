#pragma once

#include <complex>
#include <cstddef>
#include <initializer_list>
#include <iosfwd>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "vyhost/array/Array.h"
#include "vyhost/array/ClassDispatch.h"
#include "vyhost/array/Describe.h"
#include "vyhost/array/Sparse.h"

/// Arrays for tables of cases. Values are given row by row, as they are written.
namespace vytest {

inline constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double Inf = std::numeric_limits<double>::infinity();
inline constexpr std::nullopt_t missing = std::nullopt;

/// A copyable owner of an array; null by default.
class Array {
public:
    Array() = default;
    Array(std::nullptr_t) {}
    /// Takes the array.
    explicit Array(qaArray_tag* array) : array_(array, matrix::destroyArray) {}
    Array(matrix::ArrayPtr array) : Array(array.release()) {}

    const qaArray_tag* get() const { return array_.get(); }
    operator const qaArray_tag*() const { return get(); }
    /// A shared-data copy for a function that takes its argument; null gives null.
    qaArray_tag* copy() const { return array_ ? qaCreateSharedDataCopy(get()) : nullptr; }

private:
    std::shared_ptr<const qaArray_tag> array_;
};

using matrix::describe;
inline std::string describe(const matrix::ArrayPtr& array) { return describe(array.get()); }
std::ostream& operator<<(std::ostream& stream, const Array& array);

/// Of a numeric class, logical or char; a cell array has unset elements.
Array zeros(const std::vector<std::size_t>& dimensions, qaClassID classId = qaDOUBLE_CLASS);
/// A full array's elements, in their storage order, under other dimensions.
Array reshaped(const Array& array, const std::vector<std::size_t>& dimensions);
/// Converted to a numeric class.
Array cast(const Array& array, qaClassID classId);

namespace detail {
/// Where in storage the value at `index` of a list of `count`, given row by row, belongs.
std::size_t storageIndex(const qaArray_tag* array, std::size_t index, std::size_t count);
}  // namespace detail

template <class T>
using Values = std::vector<std::type_identity_t<T>>;

template <class T = double>
Array mat(std::size_t rows, std::size_t columns, const Values<T>& values) {
    auto array = matrix::detail::do_create_numeric(rows, columns, matrix::classIdOf<T>, qaREAL);
    auto* data = static_cast<T*>(qaGetWritableData(array.get()));
    for (std::size_t i = 0; i < values.size(); ++i) {
        data[detail::storageIndex(array.get(), i, values.size())] = values[i];
    }
    return array;
}
template <class T = double>
Array row(const Values<T>& values) {
    return mat<T>(1, values.size(), values);
}
template <class T = double>
Array column(const Values<T>& values) {
    return mat<T>(values.size(), 1, values);
}
template <class T = double>
Array scalar(std::type_identity_t<T> value) {
    return row<T>({value});
}
/// A row; `mat<bool>` and the others give more shapes.
inline Array logical(const std::vector<bool>& values) { return row<bool>(values); }

/// Complex double: `complex({{1, 2}, {3, 0}})` is the row [1+2i 3+0i].
Array complex(std::size_t rows, std::size_t columns,
              const std::vector<std::complex<double>>& values);
Array complex(std::initializer_list<std::complex<double>> values);

/// The sparse form of a double or logical array, real or complex.
Array sparse(const Array& full);
/// A sparse double array of any size, zero but for the entries {row, column, value}.
Array hugeSparse(std::size_t rows = 1'000'000, std::size_t columns = 1'000'000,
                 std::vector<matrix::SparseEntry> entries = {});

/// A char row of UTF-8 text; 0-by-0 when it is empty.
Array chars(const std::string& text);
/// Padded with blanks.
Array charMatrix(const std::vector<std::string>& rows);

using Texts = std::vector<std::optional<std::string>>;
/// A string row, such as `strings({"a", missing})`.
Array strings(const Texts& texts);
Array strings(std::size_t rows, std::size_t columns, const Texts& texts);

/// A cell row; a null element stays unset.
Array cell(const std::vector<Array>& elements);
Array cell(std::size_t rows, std::size_t columns, const std::vector<Array>& elements);
/// 1-by-1.
Array structure(const std::vector<std::pair<std::string, Array>>& fields = {});

/// A 1-by-1 array of class "TestObject" that converts to the given numbers; without any it does
/// not convert.
Array object(const Array& numbers = {}, qaClassID classId = qaOBJECT_CLASS);
/// A handle of a function that does nothing.
Array functionHandle(const std::string& name);

}  // namespace vytest
