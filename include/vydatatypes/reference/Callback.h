#pragma once

#include "vydatatypes/core/DataType.h"
#include "vydatatypes/core/MessageKey.h"
#include "vyhost/gui/Callback.h"
#include "vyhost/objects/Events.h"

VY_MESSAGE_KEY(NORVIX::datatypes::callback, CreateCallback,
               "NORVIX:datatypes:callback:CreateCallback", 0);

namespace graphics::datatype {

/// Code to run when something happens to an object: the host's `NvCallback`, owned by the value,
/// or null for none. Which arrays and texts make a callback is the host's affair; what it refuses
/// raises CreateCallback. There is no text form.
class VYDATATYPES_API CallbackDataType : public DataTypeBase {
public:
    VY_DATA_TYPE_MEMBERS(Callback, DataTypeBase);

    /// Null equals every callback that the host finds equal to the empty text.
    bool isEqual(ovos::OvoValue first, ovos::OvoValue second) const override;
    ovos::OvoValue copy(ovos::OvoValue value) const override;
    void destroy(ovos::OvoValue value) const override;
    bool canContainInterfaces() const override { return true; }
    /// The objects in the callback's arrays. The enumeration borrows them from the value.
    ovos::Enumeration<ovos::OvoInterface*> getInterfaces(ovos::OvoValue value) const override;
    /// The callback's arrays that are not empty, its code first; borrowed likewise.
    ovos::Enumeration<qaArray_tag*> getNVArrays(ovos::OvoValue value) const;
};

VY_CONVERSIONS(Callback);

[[noreturn]] VYDATATYPES_API void throwCreateCallback();

/// A listener that, for each event, runs the callback that the event's source holds in the named
/// property. `checkBusy`: whether a running callback that may not be interrupted queues or drops
/// this one; `passEventData`: whether the callback gets the event's data, or else an empty
/// array. The caller owns the listener.
VYDATATYPES_API ovos::OvoListener* createListener(const char* propertyName, bool checkBusy,
                                                  bool passEventData);
/// The same for class events, whose instance is the object.
VYDATATYPES_API ovos::OvoListener* createClassListener(const char* propertyName, bool checkBusy,
                                                       bool passEventData);

}  // namespace graphics::datatype
