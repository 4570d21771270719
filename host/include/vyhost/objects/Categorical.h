#pragma once

#include <cstddef>
#include <vector>

#include "vyhost/Export.h"
#include "vyhost/array/Array.h"
#include "vyhost/array/Strings.h"

namespace vyhost {

/// An opaque array of class "categorical" from each element's category, in storage order; those
/// missing or not given are undefined. The class's method "string", called with `omCallMethod`,
/// gives the categories back as a string array of the same shape, missing where undefined.
VYHOST_API matrix::ArrayPtr createCategoricalArray(
    const std::vector<std::size_t>& dimensions,
    const std::vector<Quorvane::String::Element>& categories);

}  // namespace vyhost
