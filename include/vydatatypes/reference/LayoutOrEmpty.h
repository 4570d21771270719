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
class VYDATATYPES_API LayoutOrEmpty : public HeldObjectArray {
public:
    LayoutOrEmpty(const qaArray_tag* array = nullptr);
    LayoutOrEmpty(const LayoutOrEmpty& other);
    explicit LayoutOrEmpty(ovos::OvoInterfacePtr object);

    /// Does nothing when the two are equal.
    LayoutOrEmpty& operator=(const LayoutOrEmpty& other);
    /// Only the first objects count.
    bool operator==(const LayoutOrEmpty& other) const { return refersToSameAs(other); }

    static bool isLayoutOptionsArrayObject(const qaArray_tag* array);
    static bool isLayoutOptionsOvoiObject(ovos::OvoInterfacePtr object);

protected:
    /// An error leaves the value as it was.
    virtual void setHandle(const qaArray_tag* array);

private:
    static matrix::ArrayPtr createEmptyObject();
};

VY_DATA_TYPE(LayoutOrEmpty, ValueDataType<LayoutOrEmpty>);
VY_CONVERSIONS(LayoutOrEmpty);

}  // namespace graphics::datatype
