#pragma once

#include <vector>

#include "vyhost/array/Array.h"
#include "vyhost/objects/Object.h"

namespace vyhost {

/// Whether two arrays, which may be null, have the same class, shape and contents. Numbers are
/// compared bit for bit, references by what they refer to.
bool haveSameContents(const qaArray_tag* first, const qaArray_tag* second);

/// The objects in an array, and in the cells and fields inside it, in storage order.
std::vector<ovos::OvoInterface*> objectsIn(const qaArray_tag* array);

}  // namespace vyhost
