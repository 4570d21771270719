/*
 * Builds arrays from a header and separately installed storage, and keeps a shape's row count,
 * column product and element count in step. createHeader leaves the storage null; createFull
 * installs it too, unless the array is empty. Storage may be shared between arrays, so code that
 * changes it calls unshare first.
 */
#include "array/Header.h"

#include <utility>

#include "vyhost/array/ClassDispatch.h"

namespace matrix::detail {
namespace {

std::size_t elementSize(qaClassID classId, bool complex) {
    const std::size_t part =
        visitDataClass(classId, []<class T>(std::type_identity<T>) { return sizeof(T); });
    return complex ? 2 * part : part;
}

}  // namespace

Shape::Shape(std::size_t rows, std::size_t columns)
    : plane_{rows, columns}, count_(checkedProduct(rows, columns)) {}

Shape::Shape(std::span<const std::size_t> dimensions) : Shape(0, 0) {
    if (dimensions.empty()) return;
    while (dimensions.size() > 2 && dimensions.back() == 1) {
        dimensions = dimensions.first(dimensions.size() - 1);
    }
    // For {2, 3, 4, 1} the trailing 1 is gone by now: the loop gives 12 columns, all_ keeps {2, 3,
    // 4} and setRows makes the count 24. A single extent {5} becomes 5 by 1.
    plane_[1] = 1;
    for (const auto extent : dimensions.subspan(1)) plane_[1] = checkedProduct(plane_[1], extent);
    if (dimensions.size() > 2) all_.assign(dimensions.begin(), dimensions.end());
    setRows(dimensions[0]);
}

void Shape::setRows(std::size_t rows) {
    // Computed before any member changes, so that an overflow throws and leaves the shape as it
    // was.
    count_ = checkedProduct(rows, columns());
    plane_[0] = rows;
    if (!all_.empty()) all_[0] = rows;
}

ArrayPtr createHeader(qaClassID classId, Layout layout, Shape shape, bool complex) {
    return ArrayPtr(new qaArray_tag{classId, layout, complex, std::move(shape)});
}

ArrayPtr createFull(qaClassID classId, Shape shape, bool complex) {
    const bool plain = classId == qaLOGICAL_CLASS || classId == qaCHAR_CLASS;
    if (!isNumericClass(classId) && (!plain || complex)) raiseError("NORVIX:array:WrongClass");
    auto array = createHeader(classId, Layout::Full, std::move(shape), complex);
    // An empty array gets no storage, so both its pointers stay null.
    if (const auto count = array->shape.count()) {
        array->install(new FullStorage(count, elementSize(classId, complex)));
    }
    return array;
}

const char* nameOf(qaClassID classId) {
    static constexpr const char* names[] = {
        "unknown", "cell",  "struct", "logical", "char",  "unknown", "double", "single",
        "int8",    "uint8", "int16",  "uint16",  "int32", "uint32",  "int64",  "uint64"};
    // Higher class numbers would index past the table, so they share the entry of qaUNKNOWN_CLASS.
    return names[classId <= qaUINT64_CLASS ? classId : qaUNKNOWN_CLASS];
}

}  // namespace matrix::detail

void qaArray_tag::install(matrix::detail::Storage* contents) noexcept {
    // Assigning the storage below may destroy the old one, so data must move to the new values
    // along with it.
    data = contents->values();
    storage = contents;
}

void qaArray_tag::unshare() {
    // A clone moves the values, so a data pointer taken before this call may no longer belong to
    // this array.
    if (storage && storage->isShared()) install(storage->clone());
}

std::size_t qaGetElementSize(const qaArray_tag* array) {
    return array->hasValues() ? matrix::detail::elementSize(array->classId, array->complex) : 0;
}
