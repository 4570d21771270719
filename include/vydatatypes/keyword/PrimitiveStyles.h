#pragma once

#include <string>

#include "vydatatypes/keyword/LineKeywords.h"
#include "vyhost/objects/Object.h"

// The styles that users write as the graphics primitives take them. The two pairs of types share
// their codes; a code that no keyword names becomes "solid" or "none".

namespace graphics::datatype {

VYDATATYPES_API PrimLineStyle convertLineStyleToPrimLineStyle(const LineStyle& style);
VYDATATYPES_API PrimMarkerStyle convertMarkerStyleToPrimMarkerStyle(const MarkerStyle& style);

/// Set the object's internal property of that name, or its "Style", to the converted style.
/// Both raise ChildModePropNotFound when the object has no such property.
VYDATATYPES_API void filter_LineStyleToPrimLineStyle(ovos::OvoInterfacePtr object,
                                                     const LineStyle& style,
                                                     const std::string& property);
VYDATATYPES_API void filter_MarkerStyleToPrimMarkerStyle(ovos::OvoInterfacePtr object,
                                                         const MarkerStyle& style);

}  // namespace graphics::datatype
