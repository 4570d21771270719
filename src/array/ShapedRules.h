#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>

#include "vydatatypes/core/ArrayBase.h"

#include "array/Refusal.h"

namespace graphics::datatype {

class ClassSet {
public:
    constexpr ClassSet(std::initializer_list<qaClassID> classes) {
        for (const qaClassID classId : classes) bits_ |= 1u << classId;
    }
    constexpr ClassSet(qaClassID classId) : ClassSet({classId}) {}

    constexpr ClassSet with(qaClassID classId) const {
        ClassSet more = classId;
        more.bits_ |= bits_;
        return more;
    }
    constexpr bool contains(qaClassID classId) const { return bits_ >> classId & 1; }

private:
    unsigned bits_ = 0;
};

inline constexpr ClassSet floating{qaDOUBLE_CLASS, qaSINGLE_CLASS};
inline constexpr ClassSet numeric{qaDOUBLE_CLASS, qaSINGLE_CLASS, qaINT8_CLASS,  qaUINT8_CLASS,
                                  qaINT16_CLASS,  qaUINT16_CLASS, qaINT32_CLASS, qaUINT32_CLASS,
                                  qaINT64_CLASS,  qaUINT64_CLASS};
inline constexpr ClassSet numericOrLogical = numeric.with(qaLOGICAL_CLASS);

enum class Shape {
    /// Two dimensions.
    Matrix,
    /// Three dimensions.
    Volume,
    /// Two dimensions, one of them 1.
    Vector,
    /// Two elements, in any number of dimensions.
    Pair,
};

enum class Sparse {
    Refused,
    /// Accepted. An element rule sees the stored values, then one zero for all that are not stored.
    Scanned,
    /// Accepted. An element rule sees the full array, or no elements when the shape is wrong.
    Expanded,
};

enum class Complex { Refused, Accepted };

/// Whether the element rule runs after the shape has been refused, and may replace that error.
enum class Scan { Always, OnlyRightShape };

/// Judges the elements of an array of an accepted class; array/ElementRules.h makes them.
using ElementRule = Refusal (*)(const qaArray_tag* array);

/// One predicate. Its tests run in this order: sparse and complex, either of which ends it; the
/// shape (the type's Size error); the class (its Type error, which ends it); the elements. The last
/// test that fails gives the error.
struct ShapeTest {
    static constexpr std::size_t any = static_cast<std::size_t>(-1);

    Shape shape = Shape::Matrix;
    std::size_t rows = any;
    /// All dimensions after the first, multiplied.
    std::size_t columns = any;
    /// The third dimension.
    std::size_t pages = any;
    ClassSet classes = numeric;
    Sparse sparse = Sparse::Refused;
    Complex complex = Complex::Refused;
    ElementRule elements = nullptr;
    Scan scan = Scan::Always;
};

/// Whether null, and an array of any class with neither rows nor columns, skip the predicates.
enum class Empty { Exempt, Tested };

/// Whether an array of objects that is refused is converted to double and tested again.
enum class Objects { Refused, ConvertedToDouble };

/// When an accepted array is held as a row.
enum class AsRow { Never, Always, UnlessEmpty };

/// The dimensions of an empty array; it has a third one only if `pages` is not 1.
struct EmptyShape {
    std::size_t rows = 0;
    std::size_t columns = 0;
    std::size_t pages = 1;
};

/// What sets one shaped type apart, besides its predicates.
struct ShapedRules {
    const char* defaultText = "[]";
    /// The class that text is read into, and that of the empty arrays which the type hands out.
    qaClassID ownClass = qaDOUBLE_CLASS;
    Empty empty = Empty::Exempt;
    Objects objects = Objects::Refused;
    AsRow asRow = AsRow::Never;
    /// What a held 0-by-0 array goes out as. A value without array goes out as 0-by-0.
    EmptyShape emptyShape = {};
};

/// A shaped type: all that its classes do is done here.
struct ShapedType {
    const char* name;
    ShapedRules rules;
    /// An array must pass one of them, if there are any; the last gives the error.
    std::span<const ShapeTest> predicates = {};
    Refusal sizeError = nullptr;
    Refusal typeError = nullptr;

    /// Null is refused as having the wrong size.
    Refusal test(std::size_t predicate, const qaArray_tag* array) const;
    bool test(std::size_t predicate, const qaArray_tag* array, boost::exception_ptr& error) const;
    bool isValid(const qaArray_tag* array, boost::exception_ptr& error) const;

    /// Tests the caller's array before anything is copied or expanded, then gives it to the value.
    /// Raises the error without telling the legacy hook.
    void assign(ArrayBase& value, const qaArray_tag* array) const;

    /// The host array of a value, which may be null.
    qaArray_tag* toArray(const ArrayBase* value) const;
    /// The array that the text writes; null when that has no rows or no columns.
    matrix::ArrayPtr parse(const char* text) const;
};

}  // namespace graphics::datatype
