#pragma once

#include <cstdint>

#include "vyhost/Export.h"
#include "vyhost/objects/Object.h"

// The table of numeric handles. Each engine has its own, named by its context index; numbers name
// records, which the table keeps. Safe on any thread.

/// What a number names. The kind tells what `object` is.
struct ZQObject {
    std::int32_t kind;
    /// Held without a reference.
    ovos::OvoInterface* object;
};

/// The kind of a record whose object belongs to the object system. The table forgets the number of
/// such an object when the object is deleted, and frees its record.
inline constexpr std::int32_t ZQ_OVOS_OBJECT = 5;

namespace graphics_util {

/// The current engine's.
VYHOST_API unsigned long getContextIndex();

}  // namespace graphics_util

/// The record that the number names in that context; null when there is none.
VYHOST_API ZQObject* handle2pointer(double number, unsigned long context);

// These take a record of the current engine's table, unless they say otherwise. A record that is
// not taken stays the caller's, who can tell by looking the number up.

/// A new number that is not an integer, or the number that the record's object has already, in
/// which case the record is not taken. -1, not taking it, for a null record or one of a deleted
/// object.
VYHOST_API double new_handle(ZQObject* record);
/// The least positive integer that names nothing, or the object's own number as above.
VYHOST_API double new_figure_handle(ZQObject* record);
/// Gives the record the integer `number`, forgetting any other number of its object. False, not
/// taking it, when the number is negative or names another object, or the object is deleted.
VYHOST_API bool assign_figure_handle(ZQObject* record, int number);
/// Forgets the number; its record is the caller's from then on.
VYHOST_API void destroy_handle(double number);
/// Points the number at another record, which it takes, and frees the record it had; null, or a
/// record of a deleted object, forgets the number.
VYHOST_API void rebind_handle(double number, ZQObject* record);
