/*
 * Implements cell arrays and structures over one NestedStorage, a flat list of owned arrays in
 * which an unset element is null. Readers return pointers that the containing array still owns,
 * while setters take over the array passed in. Access goes through nestedOf, which checks the
 * class, and structure fields through fieldAt, which turns an element and a field number into one
 * position.
 */
#include <algorithm>
#include <utility>

#include "vyhost/array/Struct.h"

#include "array/Header.h"

using namespace matrix;
using namespace matrix::detail;

namespace {

NestedStorage& nestedOf(const qaArray_tag* array, qaClassID classId) {
    // Cells and structures have the same layout, so the layout check below could not tell them
    // apart.
    if (array->classId != classId) raiseError("NORVIX:array:WrongClass");
    return array->contents<NestedStorage>(Layout::Nested);
}

qaArray_tag* createCell(Shape shape) {
    auto array = createHeader(qaCELL_CLASS, Layout::Nested, std::move(shape));
    array->install(new NestedStorage(array->shape.count()));
    return array.release();
}

ArrayPtr& fieldAt(const qaArray_tag* array, std::size_t index, int field) {
    auto& nested = nestedOf(array, qaSTRUCT_CLASS);
    // A negative field turns into a huge number here and fails the range check.
    const auto number = static_cast<std::size_t>(field);
    const std::size_t fields = nested.fieldNames.size();
    // Both parts are checked on their own because the combined position could be valid yet wrong:
    // with 2 fields, element 0 and field 2 would give 0 * 2 + 2 = 2, which is field 0 of element
    // 1.
    if (number >= fields || index >= array->shape.count())
        raiseError("NORVIX:array:IndexOutOfRange");
    return elementAt(nested.elements, index * fields + number);
}

}  // namespace

qaArray_tag* qaCreateCellArray(std::size_t count, const std::size_t* dimensions) {
    return createCell(Shape(std::span(dimensions, count)));
}

qaArray_tag* qaCreateCellMatrix(std::size_t rows, std::size_t columns) {
    return createCell({rows, columns});
}

const qaArray_tag* qaGetCell(const qaArray_tag* array, std::size_t index) {
    return elementAt(nestedOf(array, qaCELL_CLASS).elements, index).get();
}

void qaSetCell(qaArray_tag* array, std::size_t index, qaArray_tag* element) {
    // Ownership is taken first, so the element is destroyed if a later check throws.
    ArrayPtr owned(element);
    // This must precede the lookup: the slot has to be found in the storage that the array ends up
    // with, not in one still shared.
    array->unshare();
    elementAt(nestedOf(array, qaCELL_CLASS).elements, index) = std::move(owned);
}

qaArray_tag* qaCreateStructMatrix(std::size_t rows, std::size_t columns, int fieldCount,
                                  const char* const* fieldNames) {
    // A negative field count is treated as no fields.
    std::vector<std::string> names(fieldNames, fieldNames + std::max(fieldCount, 0));
    auto array = createHeader(qaSTRUCT_CLASS, Layout::Nested, {rows, columns});
    // Each element has a slot per field, so 2 by 3 elements with 4 fields need 24. The count is
    // taken before the names are moved away.
    const std::size_t count = checkedProduct(array->shape.count(), names.size());
    array->install(new NestedStorage(count, std::move(names)));
    return array.release();
}

int qaGetNumberOfFields(const qaArray_tag* array) {
    return static_cast<int>(nestedOf(array, qaSTRUCT_CLASS).fieldNames.size());
}

const char* qaGetFieldNameByNumber(const qaArray_tag* array, int field) {
    return elementAt(nestedOf(array, qaSTRUCT_CLASS).fieldNames, static_cast<std::size_t>(field))
        .c_str();
}

int qaGetFieldNumber(const qaArray_tag* array, const char* name) {
    const auto& names = nestedOf(array, qaSTRUCT_CLASS).fieldNames;
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

const qaArray_tag* qaGetFieldByNumber(const qaArray_tag* array, std::size_t index, int field) {
    return fieldAt(array, index, field).get();
}

void qaSetFieldByNumber(qaArray_tag* array, std::size_t index, int field, qaArray_tag* value) {
    ArrayPtr owned(value);
    // As in qaSetCell, ownership comes first and unsharing precedes the lookup.
    array->unshare();
    fieldAt(array, index, field) = std::move(owned);
}
