/*
 * Defines a list type for the keywords plot, stairs and scatter, which starts as the single
 * keyword plot and whose values are a class of their own rather than a bare `EnumVector`.
 */
#pragma once

#include "vydatatypes/core/MessageKey.h"
#include "vydatatypes/stylelist/EnumVector.h"

/// The refused text, and the possible values.
VY_MESSAGE_KEY(NORVIX::datatypes::StackedPlotType, InvalidString,
               "NORVIX:datatypes:StackedPlotType:InvalidString", 2);
VY_MESSAGE_KEY(NORVIX::datatypes::StackedPlotType, InvalidValue,
               "NORVIX:datatypes:StackedPlotType:InvalidValue", 1);
VY_MESSAGE_KEY(NORVIX::datatypes::StackedPlotType, NonVectorCellArray,
               "NORVIX:datatypes:StackedPlotType:NonVectorCellArray", 0);

namespace graphics::datatype {

VY_STYLE(StackedPlotTypeStyle, (Plot, 0, "plot"), (Stairs, 1, "stairs"), (Scatter, 2, "scatter"));

// Declared ahead because the configuration names this class as its `Value`, while the class itself
// derives from `EnumVector` of that configuration.
class StackedPlotType;
VY_KEYWORD_LIST_CONFIGURATION(StackedPlotType, StackedPlotTypeConfigure, Plot, StackedPlotType);

/// How each variable of a stacked plot is drawn.
class StackedPlotType : public EnumVector<StackedPlotTypeConfigure> {
public:
    using EnumVector::EnumVector;
};

VY_DATA_TYPE(StackedPlotType, StyledDataType<StackedPlotType>);
VY_CONVERSIONS(StackedPlotType);

}  // namespace graphics::datatype
