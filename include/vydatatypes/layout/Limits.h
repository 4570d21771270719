#pragma once

#include "vydatatypes/core/ShapedArray.h"
#include "vydatatypes/layout/PointPairJavaConverter.h"

VY_SHAPE_KEYS(Limits);
VY_SHAPE_KEY(LimitsPredicate);
VY_SHAPE_KEYS(LimitsWithInfs);
VY_SHAPE_KEY(LimitsWithInfsPredicate);

namespace graphics::datatype {

// Both limit types hold a real row of two numbers of one numeric class, in that class, the first
// strictly below the second. Sparse arrays are tested as full ones. Any array of another size
// fails the element test and gives the Predicate error, never the Size one.

/// Axis limits, both finite.
class VYDATATYPES_API Limits : public ArrayBase {
    VY_SHAPED_MEMBERS(Limits, isTwoValuesIncreasing);
    /// Two elements, neither NaN nor infinite, the first below the second in their own arithmetic.
    VY_ELEMENT_RULE(isIncreasing);
};
VY_SHAPED_DATA_TYPE(Limits);

/// Axis limits of which either may be infinite.
class VYDATATYPES_API LimitsWithInfs : public ArrayBase {
    VY_SHAPED_MEMBERS(LimitsWithInfs, isTwoValuesIncreasing);
    /// Two elements, neither NaN, the first below the second in their own arithmetic.
    VY_ELEMENT_RULE(isIncreasing);
};
VY_SHAPED_DATA_TYPE(LimitsWithInfs);

/// The Java form of `LimitsWithInfs`, the registered one: a point (lower, upper). A value without
/// limits goes to Java as the point (0, 0).
class VYDATATYPES_API LimitsWithInfsJavaConverter final : public PointPairJavaConverter {
public:
    LimitsWithInfsJavaConverter();
    ovos::OvoValue to(ovos::OvoValue value) const override;
};

/// Limits of any form: every array, unchecked and unchanged.
VY_SHAPED_TYPE(LimitsAny, ArrayBase);

/// Writes the lower and then the upper limit into `limits`, which has room for two, and allocates
/// nothing. A value without a numeric pair gives false and leaves `limits` as it was.
VYDATATYPES_API bool getLim(double* const limits, const Limits& value);
VYDATATYPES_API bool getLim(double* const limits, const LimitsWithInfs& value);

}  // namespace graphics::datatype
