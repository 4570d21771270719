#pragma once

#include "vydatatypes/core/JavaConverter.h"
#include "vydatatypes/core/ShapedArray.h"

VY_SHAPE_KEYS(TickLength);

namespace graphics::datatype {

/// Two tick lengths: a real, full numeric array of two elements in a row or a column, held as a
/// row in its own class. Double and single ones must be finite; there is no range.
VY_SHAPED_TYPE(TickLength, ArrayBase, isTwoValues);

/// The Java form of `TickLength`, the registered one: a `double[]` of two. Only values held as
/// doubles go to Java; any other gives null.
class VYDATATYPES_API TickLengthJavaConverter final : public AbstractJavaConverter {
public:
    ovos::OvoValue to(ovos::OvoValue value) const override;
    ovos::OvoValue from(ovos::OvoValue object) const override;
    const char* getJavaTypeName() const override;
};

}  // namespace graphics::datatype
