#pragma once

#include "vydatatypes/core/JavaConverter.h"
#include "vydatatypes/core/MessageKey.h"
#include "vydatatypes/core/ShapedArray.h"

VY_SHAPE_KEYS(TickLength);
/// The length that the Java array has.
VY_MESSAGE_KEY(component_NORVIX::catalog_JavaConversion, key_ArraySizeMustEqual2,
               "NORVIX:JavaConversion:ArraySizeMustEqual2", 1);
VY_MESSAGE_KEY(component_NORVIX::catalog_JavaConversion, key_EmptyArrayInvalid,
               "NORVIX:JavaConversion:EmptyArrayInvalid", 0);
VY_MESSAGE_KEY(component_NORVIX::catalog_JavaConversion, key_InvalidTickLength,
               "NORVIX:JavaConversion:InvalidTickLength", 0);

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

// The refusals of the Java form; each hands the error to the legacy hook, then throws it.
[[noreturn]] VYDATATYPES_API void throwArraySizeMustEqual2(
    const component_NORVIX::catalog_JavaConversion::key_ArraySizeMustEqual2& key);
[[noreturn]] VYDATATYPES_API void throwEmptyArrayInvalid(
    const component_NORVIX::catalog_JavaConversion::key_EmptyArrayInvalid& key =
        component_NORVIX::catalog_JavaConversion::key_EmptyArrayInvalid());
[[noreturn]] VYDATATYPES_API void throwInvalidTickLength(
    const component_NORVIX::catalog_JavaConversion::key_InvalidTickLength& key =
        component_NORVIX::catalog_JavaConversion::key_InvalidTickLength());

}  // namespace graphics::datatype
