#pragma once

#include "vydatatypes/core/DataType.h"

namespace graphics::datatype {

/// The name of a graphics type, short ("axes") or dotted ("norvix.graphics.axis.Axes"), held as a
/// C string; null is the empty value. Names compare without regard to case, and a name equals any
/// longer one that begins with it, unless it is a short type name, which must match whole. So the
/// test is not symmetric: the longer name must come first.
class VYDATATYPES_API TypeNameDataType : public DataTypeBase,
                                         public ovos::RegexpComparison,
                                         public ovos::CaseInsensitiveComparison {
public:
    VY_DATA_TYPE_MEMBERS(TypeName, DataTypeBase);

    bool isEqual(ovos::OvoValue first, ovos::OvoValue second) const override;
    std::size_t getValueSizeInBytes(ovos::OvoValue value) const override;
    ovos::OvoValue copy(ovos::OvoValue value) const override;
    void destroy(ovos::OvoValue value) const override;

    bool isRegexpMatch(ovos::OvoValue text, ovos::OvoValue pattern) const override;
    bool isCaseInsensitiveMatch(ovos::OvoValue first, ovos::OvoValue second) const override;
};

/// Unsuitable input gives the empty value, never an error. The text form of a value is null.
VY_CONVERSIONS(TypeName);

}  // namespace graphics::datatype
