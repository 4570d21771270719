/*
 * Reads one element of a numeric or logical array as a double, from full or sparse storage.
 */
#include "vydatatypes/core/ElementView.h"

#include <algorithm>

#include "vyhost/array/ClassDispatch.h"

namespace graphics::datatype {

double realElement(const qaArray_tag* array, std::size_t index) {
    if (qaIsSparse(array)) {
        // Elements count down the columns: with 3 rows, index 7 is row 1 of column 2.
        const std::size_t row = index % qaGetM(array);
        const std::size_t column = index / qaGetM(array);
        const std::size_t* const rows = qaGetIr(array);
        const std::size_t* const end = rows + qaGetJc(array)[column + 1];
        // Binary search relies on each column's row indices being in ascending order.
        const std::size_t* const stored = std::lower_bound(rows + qaGetJc(array)[column], end, row);
        if (stored == end || *stored != row) return 0;
        // From here index is the position among the stored values.
        index = static_cast<std::size_t>(stored - rows);
    }
    return matrix::visitNumericOrLogicalClass(
        qaGetClassID(array), [&]<class T>(std::type_identity<T>) {
            return static_cast<double>(ArrayElementIterator<T>(array)[index]);
        });
}

}  // namespace graphics::datatype
