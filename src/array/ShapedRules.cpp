/*
 * Decides whether a host array fits a shaped type, and moves arrays and text in and out of the
 * type's values. `assign` and `isValid` both go through `judge`, which tries the predicates in
 * order until one passes. Each predicate runs in `ShapedType::test`, which checks sparsity,
 * complexity, class, shape and then elements. Failures travel as `Refusal` values, and the
 * exception is built only when a caller asks for it by calling the refusal. `toArray` and `parse`
 * go the other way and run no predicates.
 */
#include "array/ShapedRules.h"

#include "vydatatypes/core/SharedErrors.h"
#include "vyhost/array/Errors.h"
#include "vyhost/gui/NumericParsers.h"

namespace graphics::datatype {
namespace {

namespace shared = NORVIX::vy::shaped_arrays;

// Both must be zero: a 0-by-0 array qualifies, a 0-by-5 one does not and is tested like other
// arrays.
bool hasNoRowsOrColumns(const qaArray_tag* array) {
    return qaGetM(array) == 0 && qaGetN(array) == 0;
}

bool hasShape(const ShapeTest& test, const qaArray_tag* array) {
    const std::size_t dimensions = qaGetNumberOfDimensions(array);
    const auto fits = [](std::size_t wanted, std::size_t actual) {
        return wanted == ShapeTest::any || wanted == actual;
    };
    // The column count is the product of all dimensions after the first, so a 2-by-3-by-4 array
    // has 12 columns here.
    if (!fits(test.rows, qaGetM(array)) || !fits(test.columns, qaGetN(array))) return false;

    switch (test.shape) {
        case Shape::Matrix:
            return dimensions == 2;
        case Shape::Volume:
            // The dimension count must be tested first, because a two-dimensional array has no
            // entry at index 2.
            return dimensions == 3 && fits(test.pages, qaGetDimensions(array)[2]);
        case Shape::Vector:
            return qaIsVector(array);
        case Shape::Pair:
            return qaGetNumberOfElements(array) == 2;
    }
    return false;
}

/// Never expands an array whose shape has been refused, which may be huge.
Refusal testElements(const ShapeTest& test, const qaArray_tag* array, bool rightShape) {
    if (!qaIsSparse(array)) return test.elements(array);

    // Runs the element rule on a full, real 1-by-`count` array of zeros in the array's own class.
    // With a count of 0 the rule sees the class but no elements.
    const auto testZeros = [&](std::size_t count) {
        return test.elements(
            matrix::ArrayPtr(qaCreateNumericMatrix(1, count, qaGetClassID(array), qaREAL)).get());
    };
    if (test.sparse == Sparse::Expanded) {
        return rightShape ? test.elements(matrix::ArrayPtr(qaMustBeFull(array)).get())
                          : testZeros(0);
    }
    // Stored values go first, so their error wins. A 3-by-3 array with 2 stored values has 2 < 9,
    // so a single zero then stands for the other seven; with all 9 stored no zero is tested.
    if (const Refusal stored = test.elements(array)) return stored;
    return qaGetNumberOfStoredElements(array) < qaGetNumberOfElements(array) ? testZeros(1)
                                                                             : accepted;
}

struct Verdict {
    bool passed;
    /// Of the last predicate that failed, even when a later one passed.
    Refusal lastRefusal;
};

Verdict judge(const ShapedType& type, const qaArray_tag* array) {
    // Null must be ruled out before the dimensions are read. An exempt array, or a type without
    // predicates, starts as passed and skips the loop.
    const bool exempt = type.rules.empty == Empty::Exempt && (!array || hasNoRowsOrColumns(array));
    Verdict verdict{exempt || type.predicates.empty(), accepted};
    for (std::size_t i = 0; i < type.predicates.size() && !verdict.passed; ++i) {
        const Refusal refused = type.test(i, array);
        // An earlier refusal is kept when a later predicate passes. A verdict that did not pass
        // therefore has a refusal that can be called.
        verdict = {!refused, refused ? refused : verdict.lastRefusal};
    }
    return verdict;
}

/// Null when the array is not one of objects, or the host cannot convert it.
matrix::ArrayPtr objectsAsDoubles(const qaArray_tag* array) {
    if (!array || !ClassSet{qaOPAQUE_CLASS, qaOBJECT_CLASS}.contains(qaGetClassID(array)))
        return nullptr;
    try {
        return matrix::ArrayPtr(qaMustBe(array, qaDOUBLE_CLASS));
    } catch (const foundation::core::except::IUserException&) {
        return nullptr;
    }
}

}  // namespace

Refusal ShapedType::test(std::size_t predicate, const qaArray_tag* array) const {
    const ShapeTest& test = predicates[predicate];
    // Null is settled before the host functions below read the array.
    if (!array) return sizeError;
    if (test.sparse == Sparse::Refused && qaIsSparse(array)) return refusal<shared::Sparse>;
    if (test.complex == Complex::Refused && qaIsComplex(array)) return refusal<shared::Complex>;
    if (!test.classes.contains(qaGetClassID(array))) return typeError;

    const bool rightShape = hasShape(test, array);
    // Under `Scan::Always` the elements are tested even in a wrong shape, and their refusal
    // replaces the size error. Under `OnlyRightShape` the size error stands and no element is
    // read.
    if (test.elements && (rightShape || test.scan == Scan::Always)) {
        if (const Refusal refused = testElements(test, array, rightShape)) return refused;
    }
    return rightShape ? accepted : sizeError;
}

bool ShapedType::test(std::size_t predicate, const qaArray_tag* array,
                      boost::exception_ptr& error) const {
    const Refusal refused = test(predicate, array);
    // `error` is left untouched when the predicate passes.
    if (refused) error = refused();
    return !refused;
}

bool ShapedType::isValid(const qaArray_tag* array, boost::exception_ptr& error) const {
    const Verdict verdict = judge(*this, array);
    // The error can be set although the result is true: if the first predicate refuses and the
    // second passes, the caller gets true and the first one's error.
    if (verdict.lastRefusal) error = verdict.lastRefusal();
    return verdict.passed;
}

void ShapedType::assign(ArrayBase& value, const qaArray_tag* array) const {
    Verdict verdict = judge(*this, array);
    // Conversion is tried only after a refusal, so accepted objects are held as they are. If it
    // gives null, the first verdict stands and its error is raised.
    const matrix::ArrayPtr converted =
        !verdict.passed && rules.objects == Objects::ConvertedToDouble ? objectsAsDoubles(array)
                                                                       : nullptr;
    if (converted) {
        // `array` now points into `converted`, which must live until the end of the function.
        array = converted.get();
        verdict = judge(*this, array);
    }
    if (!verdict.passed) qaReThrowException(verdict.lastRefusal());

    value.setPtr(array);
    if (array && (rules.asRow == AsRow::Always ||
                  (rules.asRow == AsRow::UnlessEmpty && !qaIsEmpty(array)))) {
        // The element count stays the same: a 3-by-2 array is held as 1-by-6.
        qaSetM(value.getPtr(), 1);
        qaSetN(value.getPtr(), qaGetNumberOfElements(array));
    }
}

qaArray_tag* ShapedType::toArray(const ArrayBase* value) const {
    const qaArray_tag* held = value ? value->getPtr() : nullptr;
    // Only a two-dimensional 0-by-0 array is replaced by the type's empty shape; other empty ones,
    // such as 0-by-5, go out as they are. The caller owns the result.
    if (held && !(qaGetNumberOfDimensions(held) == 2 && hasNoRowsOrColumns(held)))
        return value->getSharedDataCopy().release();

    const EmptyShape shape = held ? rules.emptyShape : EmptyShape();
    const std::size_t dimensions[] = {shape.rows, shape.columns, shape.pages};
    // With one page the third entry of `dimensions` is not read, so rows 0 and columns 3 give a
    // two-dimensional 0-by-3 array.
    return qaCreateNumericArray(shape.pages == 1 ? 2 : 3, dimensions, rules.ownClass, qaREAL);
}

matrix::ArrayPtr ShapedType::parse(const char* text) const {
    namespace parsers = gui_objects::convert_from_string_utils;
    try {
        const auto [rows, columns] = parsers::parse_array_dimensions(text);
        if (rows == 0 || columns == 0) return nullptr;
        return matrix::ArrayPtr(parsers::parse_mxn(rows, columns, rules.ownClass, text));
    } catch (const parsers::ParseException&) {
        throwError(component_NORVIX::catalog_datatypes::key_ParseException(name));
    }
}

}  // namespace graphics::datatype
