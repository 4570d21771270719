/*
 * Implements the C-style functions that create, copy, query and reshape arrays, all on one header
 * that joins a class, a layout and a shape to storage and a data pointer. The creating functions
 * build a full array and release it as a bare pointer, which the caller then owns. Shared copies
 * point to the same elements, so writers must take their pointer from qaGetWritableData, which
 * unshares first. The sparse queries go through sparseOf, whose null result marks an array of
 * another layout.
 */
#include "vyhost/array/Array.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "vyhost/array/ClassDispatch.h"

#include "array/Header.h"

using namespace matrix::detail;

namespace {

template <class T>
qaArray_tag* createScalar(T value) {
    // The value can be written directly, without unsharing, because no other header refers to the
    // new array yet.
    auto array = createFull(matrix::classIdOf<T>, {1, 1});
    *static_cast<T*>(array->data) = value;
    return array.release();
}

const SparseStorage* sparseOf(const qaArray_tag* array) {
    return qaIsSparse(array) ? &array->contents<SparseStorage>(Layout::Sparse) : nullptr;
}

}  // namespace

void matrix::destroyArray(qaArray_tag* array) noexcept { delete array; }

qaArray_tag* qaCreateNumericMatrix(std::size_t rows, std::size_t columns, qaClassID classId,
                                   qaComplexity complexity) {
    return createFull(classId, {rows, columns}, complexity == qaCOMPLEX).release();
}

qaArray_tag* qaCreateNumericArray(std::size_t count, const std::size_t* dimensions,
                                  qaClassID classId, qaComplexity complexity) {
    return createFull(classId, Shape(std::span(dimensions, count)), complexity == qaCOMPLEX)
        .release();
}

qaArray_tag* qaCreateDoubleMatrix(std::size_t rows, std::size_t columns, qaComplexity complexity) {
    return qaCreateNumericMatrix(rows, columns, qaDOUBLE_CLASS, complexity);
}

qaArray_tag* qaCreateLogicalMatrix(std::size_t rows, std::size_t columns) {
    return qaCreateNumericMatrix(rows, columns, qaLOGICAL_CLASS, qaREAL);
}

qaArray_tag* qaCreateCharArray(std::size_t count, const std::size_t* dimensions) {
    return qaCreateNumericArray(count, dimensions, qaCHAR_CLASS, qaREAL);
}

qaArray_tag* qaCreateDoubleScalar(double value) { return createScalar(value); }
qaArray_tag* qaCreateLogicalScalar(bool value) { return createScalar(value); }

// Copies the header but no elements: both arrays read the same data until one of them is unshared.
// The scope is not among the values passed on, so the copy starts with the header's default.
qaArray_tag* qaCreateSharedDataCopy(const qaArray_tag* array) {
    return new qaArray_tag{array->classId, array->layout,  array->complex,
                           array->shape,   array->storage, array->data};
}

qaArray_tag* qaCreateSharedCopyNotOnArrayList(const qaArray_tag* array) {
    // Null is passed through here, whereas qaCreateSharedDataCopy reads its argument at once and
    // needs a real array.
    if (!array) return nullptr;
    qaArray_tag* copy = qaCreateSharedDataCopy(array);
    copy->scope = 0;
    return copy;
}

matrix::ArrayPtr matrix::detail::do_shared_copy(const qaArray_tag* array) {
    return ArrayPtr(qaCreateSharedDataCopy(array));
}

matrix::ArrayPtr matrix::detail::do_deep_copy(const qaArray_tag* array) {
    auto copy = do_shared_copy(array);
    // The top level gets storage of its own before anything is deepened, so that the changes made
    // below do not reach the original.
    copy->unshare();
    // Nested arrays wait in a list instead of being visited by recursion, so deep nesting uses
    // heap memory and not the call stack. Each storage is handed the list to add the arrays that
    // still need deepening.
    std::vector<qaArray_tag*> pending{copy.get()};
    while (!pending.empty()) {
        qaArray_tag* next = pending.back();
        pending.pop_back();
        if (next->storage) next->storage->deepen(pending);
    }
    return copy;
}

qaClassID qaGetClassID(const qaArray_tag* array) { return array->classId; }

const char* qaGetClassName(const qaArray_tag* array) {
    // The layout decides before the class does: arrays of strings and of references have names
    // that their class identifier does not give. For references the pointer leads into the
    // storage, so it must not be used after that storage is gone.
    if (array->layout == Layout::Strings) return "string";
    if (array->layout != Layout::References) return nameOf(array->classId);
    return array->contents<ReferenceStorage>(Layout::References).className.c_str();
}

bool qaIsA(const qaArray_tag* array, const char* className) {
    // Compares the exact name only; base classes are not considered.
    return std::strcmp(qaGetClassName(array), className) == 0;
}

bool qaIsNumericArrayType(const qaArray_tag* array) {
    return matrix::isNumericClass(array->classId);
}
bool qaIsComplex(const qaArray_tag* array) { return array->complex; }
bool qaIsSparse(const qaArray_tag* array) { return array->layout == Layout::Sparse; }

bool qaIsRealScalar(const qaArray_tag* array) {
    return qaIsNumericArrayType(array) && !array->complex && qaIsScalar(array);
}

bool qaIsFinite(double value) { return std::isfinite(value); }

std::size_t qaGetNumberOfDimensions(const qaArray_tag* array) {
    return array->shape.dimensions().size();
}
const std::size_t* qaGetDimensions(const qaArray_tag* array) {
    return array->shape.dimensions().data();
}
std::size_t qaGetM(const qaArray_tag* array) { return array->shape.rows(); }
std::size_t qaGetN(const qaArray_tag* array) { return array->shape.columns(); }
std::size_t qaGetNumberOfElements(const qaArray_tag* array) { return array->shape.count(); }
bool qaIsEmpty(const qaArray_tag* array) { return array->shape.count() == 0; }
bool qaIsScalar(const qaArray_tag* array) { return array->shape.count() == 1; }

bool qaIsVector(const qaArray_tag* array) {
    const Shape& shape = array->shape;
    // One side must be exactly 1: 1 by 1 and 1 by 0 pass this test, 0 by 0 does not.
    return shape.isPlane() && (shape.rows() == 1 || shape.columns() == 1);
}

bool qaIsVector2D(const qaArray_tag* array) { return qaIsVector(array); }

// For a full array only the shape changes and the data is not resized, so the caller must keep the
// element count within what is stored. A sparse array's index depends on its shape and is rebuilt.
void qaSetM(qaArray_tag* array, std::size_t rows) {
    array->shape.setRows(rows);
    if (qaIsSparse(array)) reindexSparse(*array);
}

void qaSetN(qaArray_tag* array, std::size_t columns) {
    // Builds a new shape of two dimensions, so any further dimensions are dropped.
    array->shape = Shape(array->shape.rows(), columns);
    if (qaIsSparse(array)) reindexSparse(*array);
}

const void* qaGetData(const qaArray_tag* array) { return array->data; }

void* qaGetWritableData(qaArray_tag* array) {
    // Must come before the data pointer is read, since unsharing may move the elements. For the
    // same reason, a pointer taken earlier from qaGetData may no longer be this array's.
    array->unshare();
    return array->data;
}

const bool* qaGetLogicals(const qaArray_tag* array) {
    return qaIsLogical(array) ? static_cast<const bool*>(array->data) : nullptr;
}

std::size_t qaGetNumberOfStoredElements(const qaArray_tag* array) {
    const auto* sparse = sparseOf(array);
    // Every element of a full array counts as stored: a full 3 by 4 array gives 12 even if it
    // holds only zeros.
    return sparse ? sparse->stored : array->shape.count();
}

const std::size_t* qaGetIr(const qaArray_tag* array) {
    const auto* sparse = sparseOf(array);
    return sparse ? sparse->rowIndices.data<std::size_t>() : nullptr;
}

const std::size_t* qaGetJc(const qaArray_tag* array) {
    const auto* sparse = sparseOf(array);
    return sparse ? sparse->columnStarts.data<std::size_t>() : nullptr;
}

double qaGetScalar(const qaArray_tag* array) {
    if (!array->data || qaIsEmpty(array)) return 0;
    // Sparse data holds stored entries only, so its first number is the array's first element only
    // if column 0 has an entry and that entry is in row 0. With a single 7 in row 2 of column 0,
    // the column start is 1 but the row index is 2, and the result is 0, not 7.
    if (qaIsSparse(array) && (qaGetJc(array)[1] == 0 || qaGetIr(array)[0] != 0)) return 0;
    // 64-bit integers beyond 2^53 may be rounded on the way to double.
    return matrix::visitDataClass(array->classId, [&]<class T>(std::type_identity<T>) {
        return static_cast<double>(*static_cast<const T*>(array->data));
    });
}

void qaSetArrayScope(qaArray_tag* array, int scope) { array->scope = scope; }
int qaGetArrayScope(const qaArray_tag* array) { return array->scope; }
