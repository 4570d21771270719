#pragma once

#include <string>

#include "vydatatypes/color/MarkerMeshPatchColors.h"
#include "vydatatypes/color/RGBColor.h"
#include "vydatatypes/color/StyledColors.h"
#include "vyhost/objects/Object.h"

// Hand a colour to a graphics primitive. Only while the mode property of each internal property
// ("ColorDataMode" for "ColorData") is "auto" are the internal properties ("ColorData_I") written,
// and then all of them or none. A colour gives its bytes, with the colour type 1 when it is opaque
// and 2 when it is not, and the binding 1 ("object"); "none" gives transparent black; other
// keywords give nothing. Text primitives take the colour data only. A missing property raises
// ChildModePropNotFound.

namespace graphics::datatype {

VYDATATYPES_API void filter_RGBAColorToGeometryPrimitive(ovos::OvoInterfacePtr primitive,
                                                         const RGBAColor& color);
/// Empty names are skipped.
VYDATATYPES_API void filter_RGBAColorToPrimitiveContainerPrimitive(ovos::OvoInterfacePtr primitive,
                                                                   const RGBAColor& color,
                                                                   const std::string& colorData,
                                                                   const std::string& colorType,
                                                                   const std::string& colorBinding);
/// "none" gives empty colour data.
VYDATATYPES_API void filter_RGBAColorToTextPrimitive(ovos::OvoInterfacePtr primitive,
                                                     const RGBAColor& color,
                                                     const std::string& colorData);

VYDATATYPES_API void filter_RGBColorToGeometryPrimitive(ovos::OvoInterfacePtr primitive,
                                                        const RGBColor& color);

/// `filter_<Name>ToGeometryPrimitive` and `filter_<Name>ToTextPrimitive`.
#define VY_COLOR_FILTERS(Name)                                                               \
    VYDATATYPES_API void filter_##Name##ToGeometryPrimitive(ovos::OvoInterfacePtr primitive, \
                                                            const Name& color);              \
    VYDATATYPES_API void filter_##Name##ToTextPrimitive(ovos::OvoInterfacePtr primitive,     \
                                                        const Name& color)

VY_COLOR_FILTERS(RGBAutoNoneColor);
VY_COLOR_FILTERS(RGBFlatNoneColor);
VY_COLOR_FILTERS(RGBInterpColor);
VY_COLOR_FILTERS(RGBInterpNoneColor);

#undef VY_COLOR_FILTERS

}  // namespace graphics::datatype
