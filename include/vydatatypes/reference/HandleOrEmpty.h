#pragma once

#include "vydatatypes/core/DataType.h"
#include "vydatatypes/core/MessageKey.h"
#include "vydatatypes/reference/HeldObjectArray.h"

VY_MESSAGE_KEY(NORVIX::datatypes::handleoremptydatatype, InvalidVYHandle,
               "NORVIX:datatypes:handleoremptydatatype:InvalidVYHandle", 0);
VY_MESSAGE_KEY(NORVIX::datatypes::handleoremptydatatype, IsEqualException,
               "NORVIX:datatypes:handleoremptydatatype:IsEqualException", 0);
VY_MESSAGE_KEY(NORVIX::datatypes::handleoremptydatatype, StringToDataType,
               "NORVIX:datatypes:handleoremptydatatype:StringToDataType", 0);
VY_MESSAGE_KEY(NORVIX::datatypes::handleoremptydatatype, DataTypeToString,
               "NORVIX:datatypes:handleoremptydatatype:DataTypeToString", 0);

namespace graphics::datatype {

/// One graphics object or none. An object array is kept whole; a double array names the object of
/// its first number; any empty array gives an empty "norvix.graphics.GraphicsPlaceholder" array.
/// Anything else raises InvalidVYHandle.
class VYDATATYPES_API HandleOrEmpty : public HeldObjectValue<HandleOrEmpty> {
public:
    using HeldObjectValue::HeldObjectValue;
    HandleOrEmpty(const HandleOrEmpty&) = default;
    HandleOrEmpty& operator=(const HandleOrEmpty&) = default;

    /// The array to hold for the one given.
    static matrix::ArrayPtr chooseArray(const qaArray_tag* array);

private:
    static matrix::ArrayPtr convertDoubleToHandle(const qaArray_tag* array);
    static matrix::ArrayPtr createEmptyObject();
};

class VYDATATYPES_API HandleOrEmptyDataType : public ValueDataType<HandleOrEmpty> {
public:
    VY_DATA_TYPE_MEMBERS(HandleOrEmpty, ValueDataType<HandleOrEmpty>);

    /// A comparison that fails raises IsEqualException.
    bool isEqual(ovos::OvoValue first, ovos::OvoValue second) const override;
    bool canContainInterfaces() const override { return true; }
    ovos::Enumeration<ovos::OvoInterface*> getInterfaces(ovos::OvoValue value) const override;
    /// None.
    ovos::Enumeration<qaArray_tag*> getNVArrays(ovos::OvoValue value) const;
};

VY_CONVERSIONS(HandleOrEmpty);

/// The value that the Java test hook converts: first a handle of no array, made once, and after
/// each `set` that succeeds the value it made, the value it replaced being destroyed, so that a
/// pointer given before then is no longer valid. The value held is freed when the library is
/// unloaded.
VYDATATYPES_API HandleOrEmpty* getTesterDefaultHandleOrEmpty();

[[noreturn]] VYDATATYPES_API void throwInvalidVYHandle();
[[noreturn]] VYDATATYPES_API void throwIsEqualException(
    const NORVIX::datatypes::handleoremptydatatype::IsEqualException& key);

}  // namespace graphics::datatype
