#pragma once

#include "vydatatypes/core/DataType.h"
#include "vyhost/objects/Object.h"

namespace graphics::datatype {

/// A reference to an object of the object system: the value is the `ovos::OvoInterface*` itself,
/// holding one reference, or null. Host arrays give it as an object array or as the number of a
/// graphics object; text never gives one, and nothing raises an error.
class VYDATATYPES_API OvoInterfaceDataType : public DataTypeBase {
public:
    VY_DATA_TYPE_MEMBERS(OvoInterface, DataTypeBase);

    /// The same object.
    bool isEqual(ovos::OvoValue first, ovos::OvoValue second) const override;
    /// Takes a reference.
    ovos::OvoValue copy(ovos::OvoValue value) const override;
    /// Releases one.
    void destroy(ovos::OvoValue value) const override;
    bool canContainInterfaces() const override { return true; }
    /// The object, once.
    ovos::Enumeration<ovos::OvoInterface*> getInterfaces(ovos::OvoValue value) const override;
    /// None.
    ovos::Enumeration<qaArray_tag*> getNVArrays(ovos::OvoValue value) const;
};

VY_CONVERSIONS(OvoInterface);

}  // namespace graphics::datatype
