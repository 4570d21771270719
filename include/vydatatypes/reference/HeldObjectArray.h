#pragma once

#include "vydatatypes/Export.h"
#include "vydatatypes/core/Allocation.h"
#include "vyhost/array/Array.h"
#include "vyhost/objects/Enumeration.h"
#include "vyhost/objects/Object.h"
#include "vyhost/objects/Property.h"

namespace graphics::datatype {

/// Base of the values that refer to an object through an object array, which they own through the
/// object system's data type of "any". Between construction and destruction the array is never
/// null: an empty one of the type's placeholder class stands for no object.
class VYDATATYPES_API HeldObjectArray : public ZeroFilledAllocation {
public:
    HeldObjectArray& operator=(const HeldObjectArray&) = delete;
    virtual ~HeldObjectArray();

    /// Still owned by the value.
    qaArray_tag* getHandle() const { return held_.as<qaArray_tag>(); }
    /// A new array, as host-language code sees it.
    qaArray_tag* getSharedObjectCopy() const;
    /// Null for an empty array.
    ovos::OvoInterfacePtr getOvoReference() const;
    /// The first object of the host array that the property's conversion from "any" makes of the
    /// value; null for none.
    static ovos::OvoInterfacePtr convertValue(ovos::OvoPropInfo* property, ovos::OvoValue value);

    /// The objects of the held array.
    ovos::Enumeration<ovos::OvoInterface*> getInterfaces() const;

protected:
    HeldObjectArray() = default;
    HeldObjectArray(const HeldObjectArray&) = delete;

    /// Holds a copy of the array in place of the one held, which is released after.
    void store(matrix::ArrayPtr chosen);
    /// The same array, both empty, or the same first object.
    bool refersToSameAs(const HeldObjectArray& other) const;

    /// A new 1-by-1 object array; null for a null object.
    static matrix::ArrayPtr arrayOf(ovos::OvoInterfacePtr object);
    /// Not null, and empty.
    static bool isArrayEmpty(const qaArray_tag* array);

private:
    /// The object system's data type of "any", through which the array is owned.
    static const ovos::OvoDataType& getQaArrayDataType();

    ovos::OvoValue held_;
};

/// The constructors, assignment and equality of a value whose `Self::chooseArray` tells which
/// array it holds for a given one, raising its error for an unsuitable one.
template <class Self>
class HeldObjectValue : public HeldObjectArray {
public:
    HeldObjectValue(const qaArray_tag* array = nullptr) { HeldObjectValue::setHandle(array); }
    HeldObjectValue(const HeldObjectValue& other) : HeldObjectArray() {
        HeldObjectValue::setHandle(other.getHandle());
    }
    /// Null gives the empty value.
    explicit HeldObjectValue(ovos::OvoInterfacePtr object) {
        HeldObjectValue::setHandle(arrayOf(std::move(object)).get());
    }

    /// Does nothing when the two are equal.
    HeldObjectValue& operator=(const HeldObjectValue& other) {
        if (!(*this == other)) setHandle(other.getHandle());
        return *this;
    }
    /// Only the first objects count.
    bool operator==(const HeldObjectValue& other) const { return refersToSameAs(other); }

protected:
    /// An error leaves the value as it was.
    virtual void setHandle(const qaArray_tag* array) { store(Self::chooseArray(array)); }
};

}  // namespace graphics::datatype
