#pragma once

#include <cstddef>
#include <vector>

#include "vyhost/Export.h"
#include "vyhost/array/Array.h"

namespace matrix {

/// One element of a sparse array; rows and columns count from 0.
struct SparseEntry {
    std::size_t row = 0;
    std::size_t column = 0;
    double real = 0;
    double imaginary = 0;
};

/// A sparse double array, whose cost grows with its columns and entries only. The entries may come
/// in any order; those of one place are added up and zeros are not stored. An entry outside the
/// array raises a user error.
VYHOST_API ArrayPtr createSparse(std::size_t rows, std::size_t columns,
                                 std::vector<SparseEntry> entries = {},
                                 qaComplexity complexity = qaREAL);
/// The same of class logical: true where the real part is not zero.
VYHOST_API ArrayPtr createSparseLogical(std::size_t rows, std::size_t columns,
                                        std::vector<SparseEntry> entries = {});

/// The stored values of a sparse array, column by column.
VYHOST_API std::vector<SparseEntry> getSparseEntries(const qaArray_tag* array);

}  // namespace matrix
