#pragma once

#include <cstddef>

#include "vyhost/Export.h"
#include "vyhost/array/Array.h"
#include "vyhost/objects/Class.h"
#include "vyhost/objects/Object.h"

// An object array holds one reference to each of its elements. Its class is only a name: the engine
// need not know it, and the elements need not be of it.

/// Whether the array is an object array; false for null and for a string array.
VYHOST_API bool omIsOVOS(const qaArray_tag* array);

/// New arrays that the caller owns. The scalar has its object's class, and raises a user error for
/// null; the empty one is 0-by-0; the elements of the matrix are unset.
VYHOST_API qaArray_tag* omCreateOVOSScalar(const ovos::OvoInterfacePtr& object);
VYHOST_API qaArray_tag* omCreateOVOSEmpty(ovos::OvoId className);
VYHOST_API qaArray_tag* omCreateOVOSMatrix(std::size_t rows, std::size_t columns,
                                           ovos::OvoId className);

/// Null for an unset element, past the end and for what is no object array.
VYHOST_API ovos::OvoInterfacePtr omGetArrayElement(const qaArray_tag* array, std::size_t index);
/// Leaves the arrays that shared this one's data as they were. Raises a user error unless it is an
/// object array with such an element.
VYHOST_API void omSetArrayElement(qaArray_tag* array, std::size_t index,
                                  const ovos::OvoInterfacePtr& object);

/// The plain array that the first element stands for, borrowed from it; null unless that element is
/// the member of an enumeration.
VYHOST_API const qaArray_tag* omGetUnderlyingArray(const qaArray_tag* array);

/// The array as host-language code sees it: a new one that the caller owns; null gives null.
VYHOST_API qaArray_tag* ovosConvertArrayToExternal(const qaArray_tag* array);
/// The array as the object system holds it, borrowed; null unless it is an object array.
VYHOST_API const qaArray_tag* ovosConvertArrayToInternal(const qaArray_tag* array, bool);

/// On whose behalf a method is called. Every method is public.
enum class OvoClient { Public };
constexpr OvoClient OvoGetPublicClient() { return OvoClient::Public; }

/// Calls a method of the first input's class, which is its first element's if it has one, and gives
/// the output or null. Raises a user error when there is no such method.
VYHOST_API matrix::ArrayPtr omCallMethod(OvoClient client, const char* method,
                                         ovos::OvoMethodInputs inputs);

namespace ovos {

/// The native instance behind a 1-by-1 object array, if its object is of exactly that class and
/// not deleted; else null.
VYHOST_API void* ovosGetScalarObjectValue(const qaArray_tag* array, OvoId className);

}  // namespace ovos
