#pragma once

#include "vydatatypes/core/DataType.h"
#include "vydatatypes/core/MessageKey.h"
#include "vydatatypes/reference/HeldObjectArray.h"

/// The kind of value, and the class that it must be of.
VY_MESSAGE_KEY(NORVIX::ui::components, invalidClass, "NORVIX:ui:components:invalidClass", 2);

namespace graphics::datatype {

/// The layout options of a component, or none: an object array whose first object is of, or
/// derives from, "norvix.ui.layout.LayoutOptions", kept whole; any empty array gives an empty
/// array of that class. Anything else raises
/// "NORVIX:ui:datatypes:LayoutOptionsDatatype:InvalidClass".
class VYDATATYPES_API LayoutOrEmpty : public HeldObjectValue<LayoutOrEmpty> {
public:
    using HeldObjectValue::HeldObjectValue;
    LayoutOrEmpty(const LayoutOrEmpty&) = default;
    LayoutOrEmpty& operator=(const LayoutOrEmpty&) = default;

    /// The array to hold for the one given.
    static matrix::ArrayPtr chooseArray(const qaArray_tag* array);

    static bool isLayoutOptionsArrayObject(const qaArray_tag* array);
    static bool isLayoutOptionsOvoiObject(ovos::OvoInterfacePtr object);

private:
    static matrix::ArrayPtr createEmptyObject();
};

VY_DATA_TYPE(LayoutOrEmpty, ValueDataType<LayoutOrEmpty>);
VY_CONVERSIONS(LayoutOrEmpty);

}  // namespace graphics::datatype
