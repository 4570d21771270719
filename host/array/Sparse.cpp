/*
 * Builds, reads and reshapes sparse arrays held as compressed columns, with lists of SparseEntry
 * as the form in between. Both creators and reindexSparse end in store, which sorts and merges the
 * list, so entries may come in any order and repeat a place. getSparseEntries and qaMustBeFull
 * read back through forEachStored, which relies on the column order that store leaves.
 */
#include "vyhost/array/Sparse.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <utility>

#include "array/Header.h"

using namespace matrix::detail;

namespace matrix {
namespace {

/// Sorts the entries by column and row, adds up those of one place and drops the zeros.
void normalise(std::vector<SparseEntry>& entries, bool complex) {
    const auto place = [](const SparseEntry& entry) { return std::pair(entry.column, entry.row); };
    // Sorting brings entries of one place next to each other, which the merge below needs, and
    // gives the column order that the storage needs.
    std::ranges::sort(entries, {}, place);
    std::size_t kept = 0;
    for (const SparseEntry& entry : entries) {
        if (kept > 0 && place(entries[kept - 1]) == place(entry)) {
            entries[kept - 1].real += entry.real;
            entries[kept - 1].imaginary += entry.imaginary;
        } else {
            // Writing into the list being read works because kept never passes the entry at hand.
            entries[kept++] = entry;
        }
    }
    entries.resize(kept);
    // Zeros go last because sums can make them: 2 and -2 at one place merge to 0 and leave no
    // entry.
    std::erase_if(entries, [&](const SparseEntry& entry) {
        return entry.real == 0 && (!complex || entry.imaginary == 0);
    });
}

/// Gives the array new storage of its present shape.
void store(qaArray_tag& array, std::vector<SparseEntry> entries) {
    const std::size_t rows = array.shape.rows();
    const std::size_t columns = array.shape.columns();
    // All places are checked before the install, so a bad one raises the error while the array
    // still has its former storage.
    for (const auto& entry : entries) {
        if (entry.row >= rows || entry.column >= columns)
            raiseError("NORVIX:array:IndexOutOfRange");
    }
    normalise(entries, array.complex);

    auto* sparse = new SparseStorage(rows, columns, entries.size(), qaGetElementSize(&array));
    array.install(sparse);
    // The blocks start zero-filled, so the column starts of an array without entries are already
    // right.
    if (entries.empty()) return;

    auto* starts = sparse->columnStarts.data<std::size_t>();
    auto* numbers = sparse->elements.data<double>();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        sparse->rowIndices.data<std::size_t>()[i] = entries[i].row;
        // Counting one place to the right lets the sum at the end turn counts into starts. Entries
        // in columns 0, 0 and 2 of three give {0, 2, 0, 1}, then {0, 2, 2, 3}: column c occupies
        // positions starts[c] up to, but not including, starts[c + 1].
        ++starts[entries[i].column + 1];
        if (qaIsLogical(&array)) {
            // Zeros were dropped, so what is left counts as true, including a sum such as 1 + 1.
            sparse->elements.data<bool>()[i] = true;
        } else {
            *numbers++ = entries[i].real;
            if (array.complex) *numbers++ = entries[i].imaginary;
        }
    }
    std::partial_sum(starts, starts + columns + 1, starts);
}

/// Calls `visit` with the row, the column and the position in storage of each stored value.
template <class Visit>
void forEachStored(const SparseStorage& sparse, Visit visit) {
    const auto* starts = sparse.columnStarts.data<std::size_t>();
    // The column moves only forward, past empty ones as well: with starts {0, 2, 2, 3}, position 2
    // skips columns 0 and 1 and lands in 2.
    std::size_t column = 0;
    for (std::size_t i = 0; i < sparse.stored; ++i) {
        while (starts[column + 1] <= i) ++column;
        visit(sparse.rowIndices.data<std::size_t>()[i], column, i);
    }
}

}  // namespace

ArrayPtr createSparse(std::size_t rows, std::size_t columns, std::vector<SparseEntry> entries,
                      qaComplexity complexity) {
    auto array =
        createHeader(qaDOUBLE_CLASS, Layout::Sparse, {rows, columns}, complexity == qaCOMPLEX);
    store(*array, std::move(entries));
    return array;
}

ArrayPtr createSparseLogical(std::size_t rows, std::size_t columns,
                             std::vector<SparseEntry> entries) {
    auto array = createHeader(qaLOGICAL_CLASS, Layout::Sparse, {rows, columns});
    store(*array, std::move(entries));
    return array;
}

std::vector<SparseEntry> getSparseEntries(const qaArray_tag* array) {
    const auto& sparse = array->contents<SparseStorage>(Layout::Sparse);
    const auto* numbers = sparse.elements.data<double>();
    std::vector<SparseEntry> entries;
    entries.reserve(sparse.stored);
    forEachStored(sparse, [&](std::size_t row, std::size_t column, std::size_t i) {
        if (qaIsLogical(array)) {
            entries.push_back({row, column, sparse.elements.data<bool>()[i] ? 1.0 : 0.0});
        } else if (array->complex) {
            // Complex values lie in pairs, the real part first, as store wrote them.
            entries.push_back({row, column, numbers[2 * i], numbers[2 * i + 1]});
        } else {
            entries.push_back({row, column, numbers[i]});
        }
    });
    return entries;
}

void detail::reindexSparse(qaArray_tag& array) {
    const auto& sparse = array.contents<SparseStorage>(Layout::Sparse);
    const Shape& shape = array.shape;
    // While the counts differ, the indices keep describing the old shape, which the storage
    // records in its own rows and columns.
    if (shape.count() != sparse.rows * sparse.columns) return;
    if (shape.rows() == sparse.rows && shape.columns() == sparse.columns) return;

    // The entries are copied out because store replaces the storage that `sparse` refers to.
    auto entries = getSparseEntries(&array);
    for (auto& entry : entries) {
        // The column-major position stays the same across the change. From 2 by 3 to 3 by 2, row 1
        // of column 2 has index 2 * 2 + 1 = 5 and moves to row 5 % 3 = 2 of column 5 / 3 = 1. With
        // zero rows there are no entries, so nothing is divided by zero.
        const std::size_t index = entry.column * sparse.rows + entry.row;
        entry.row = index % shape.rows();
        entry.column = index / shape.rows();
    }
    store(array, std::move(entries));
}

}  // namespace matrix

qaArray_tag* qaMustBeFull(const qaArray_tag* array) {
    // An array that is not sparse comes back as a shared-data copy, so in both cases the caller
    // owns the result.
    if (!qaIsSparse(array)) return qaCreateSharedDataCopy(array);
    const auto& sparse = array->contents<SparseStorage>(Layout::Sparse);
    // createFull fills with zeros, so just the stored values need copying. The shape is the one
    // for which the indices were made.
    auto full = createFull(array->classId, {sparse.rows, sparse.columns}, array->complex);
    const std::size_t size = qaGetElementSize(array);
    matrix::forEachStored(sparse, [&](std::size_t row, std::size_t column, std::size_t i) {
        // The offset counts whole elements down the columns: with 3 rows, row 1 of column 2 is
        // element 2 * 3 + 1 = 7. The size covers both parts of a complex value.
        std::memcpy(static_cast<std::byte*>(full->data) + (column * sparse.rows + row) * size,
                    sparse.elements.data<std::byte>() + i * size, size);
    });
    return full.release();
}
