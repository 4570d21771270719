#pragma once

#include <functional>

#include "vyhost/Export.h"
#include "vyhost/objects/DataType.h"
#include "vyhost/objects/Object.h"

namespace ovos {

/// Describes one property of a class, and reads and writes it on the class's objects. Both raise a
/// user error for a null object and for one of another class. Safe on any thread.
class VYHOST_API OvoPropInfo final : public OvoInterface {
public:
    /// Gives a new value, which the data type's `destroy` will release.
    using Getter = std::function<OvoValue(OvoInterface&)>;
    /// Borrows the value.
    using Setter = std::function<void(OvoInterface&, OvoValue)>;

    const char* getName() const { return name_.c_str(); }
    const OvoDataType* getDataType() const { return type_; }
    /// The name under which the current repository knows the data type, and so its conversions;
    /// empty when it does not.
    OvoId getDataTypeId() const;

    /// The caller's own copy, which outlasts any later change of the property. A stored property
    /// has its type's default before it is first set and after the object's deletion.
    OwnedValue getValue(const OvoInterfacePtr& object) const;
    /// Borrows the value: has the data type check it, then stores the type's `copy` of it. The null
    /// handle is stored, and read back, as it is. Raises a user error for a deleted object and for
    /// a read-only property; after any error the old value stands.
    void setValue(const OvoInterfacePtr& object, OvoValue value) const;

private:
    friend OvoClass;
    OvoPropInfo(OvoId name, const OvoDataType& type, Getter getter, Setter setter);

    void requireOwner(const OvoInterfacePtr& object) const;
    OwnedValue copyOf(OvoValue value) const;

    const OvoId name_;
    const OvoDataType* const type_;
    const Getter getter_;
    const Setter setter_;
};

struct VYHOST_API OvoPropInfoPtrHelper {
    /// Null unless the pointer holds a property's description.
    static OvoPropInfo* getObject(const OvoInterfacePtr& description);
};

}  // namespace ovos
