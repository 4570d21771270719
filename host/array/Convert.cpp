/*
 * Converts arrays to a numeric class and swaps their rows with their columns. Both public
 * functions raise an error for arrays without values, and otherwise return a new array that the
 * caller owns. Conversion first replaces references by the numbers they stand for, then makes the
 * array full, and casts the elements only if the class still differs.
 */
#include <algorithm>
#include <cstring>
#include <utility>

#include "vyhost/array/ClassDispatch.h"
#include "vyhost/array/Sparse.h"

#include "array/Header.h"

using namespace matrix;
using namespace matrix::detail;

namespace {

/// The numbers that an array of references stands for; null when it has none.
ArrayPtr numbersOf(const qaArray_tag* array) {
    if (!holdsReferences(array)) return nullptr;
    const auto& convert = array->contents<ReferenceStorage>(Layout::References).toDouble;
    return convert ? convert(array) : nullptr;
}

ArrayPtr castElements(const qaArray_tag& full, qaClassID classId) {
    auto result = createFull(classId, full.shape, full.complex);
    // Complex elements are pairs of numbers in one buffer, so 2 by 3 complex elements make 12
    // casts.
    const std::size_t count = full.shape.count() * (full.complex ? 2 : 1);
    visitDataClass(full.classId, [&]<class From>(std::type_identity<From>) {
        visitNumericClass(classId, [&]<class To>(std::type_identity<To>) {
            const auto* from = static_cast<const From*>(full.data);
            std::transform(from, from + count, static_cast<To*>(result->data),
                           saturateCast<To, From>);
        });
    });
    return result;
}

ArrayPtr transposeSparse(const qaArray_tag* array) {
    auto entries = getSparseEntries(array);
    // A 3 by 2 array with an entry at row 2, column 0 becomes a 2 by 3 one with it at row 0,
    // column 2.
    for (auto& entry : entries) std::swap(entry.row, entry.column);
    const std::size_t rows = qaGetN(array);
    const std::size_t columns = qaGetM(array);
    if (qaIsLogical(array)) return createSparseLogical(rows, columns, std::move(entries));
    return createSparse(rows, columns, std::move(entries), array->complex ? qaCOMPLEX : qaREAL);
}

}  // namespace

qaArray_tag* qaMustBe(const qaArray_tag* array, qaClassID classId) {
    const ArrayPtr numbers = numbersOf(array);
    // May point into the array that numbers owns, so numbers has to live until the conversion is
    // done.
    const qaArray_tag* source = numbers ? numbers.get() : array;
    if (!source->hasValues() || !isNumericClass(classId)) {
        raiseError("NORVIX:array:CannotConvert", {qaGetClassName(array), nameOf(classId)});
    }
    auto full = convert_to_full_if_needed(source);
    return full->classId == classId ? full.release() : castElements(*full, classId).release();
}

qaArray_tag* qaTranspose(const qaArray_tag* array) {
    if (!array->hasValues() || !array->shape.isPlane()) raiseError("NORVIX:array:CannotTranspose");
    // Has to be settled before the loop below, which reads one number for each element, while
    // sparse data holds the stored entries only.
    if (qaIsSparse(array)) return transposeSparse(array).release();

    const std::size_t rows = qaGetM(array);
    const std::size_t columns = qaGetN(array);
    const std::size_t size = qaGetElementSize(array);
    auto result = createFull(array->classId, {columns, rows}, array->complex);
    for (std::size_t i = 0; i < array->shape.count(); ++i) {
        // Elements lie column by column. In a 2 by 3 array, i = 4 is row 0, column 2, and goes to
        // 0 * 3 + 2 = 2. With no rows the loop never runs, so nothing is divided by zero.
        std::memcpy(static_cast<std::byte*>(result->data) + (i % rows * columns + i / rows) * size,
                    static_cast<const std::byte*>(array->data) + i * size, size);
    }
    return result.release();
}
