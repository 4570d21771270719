#pragma once

#include "vydatatypes/core/KeywordType.h"

namespace graphics::datatype {

// clang-format off

VY_KEYWORD_TYPE(ActivePosition, /*default*/ Position,
    (Position, 0, "position"), (Outerposition, 1, "outerposition"));

VY_KEYWORD_TYPE(PositionConstraint, /*default*/ Innerposition,
    (Innerposition, 0, "innerposition"), (Outerposition, 1, "outerposition"));

/// A mode property is automatic when it holds the code 0.
VY_KEYWORD_TYPE(AutoManual, /*default*/ Auto,
    (Auto, 0, "auto"), (Manual, 1, "manual"));

/// A callback is queued while its object's busy action holds the code 0.
VY_KEYWORD_TYPE(BusyAction, /*default*/ Queue,
    (Queue, 0, "queue"), (Cancel, 1, "cancel"));

VY_KEYWORD_TYPE(HandleVisibility, /*default*/ On,
    (On, 0, "on"), (Callback, 1, "callback"), (Off, 2, "off"));

VY_KEYWORD_TYPE(PickableParts, /*default*/ Visible,
    (Visible, 0, "visible"), (None, 1, "none"), (All, 2, "all"));

VY_KEYWORD_TYPE(NextPlot, /*default*/ New,
    (New, 0, "new"), (Add, 1, "add"), (Replace, 2, "replace"),
    (Replacechildren, 3, "replacechildren"));

VY_KEYWORD_TYPE(AxesNextPlot, /*default*/ Add,
    (Add, 0, "add"), (Replace, 1, "replace"), (Replacechildren, 2, "replacechildren"),
    (Replaceall, 3, "replaceall"));

VY_KEYWORD_TYPE(OrderLayer, /*default*/ Middle,
    (Middle, 0, "middle"), (Back, 1, "back"), (Front, 2, "front"));

// clang-format on

}  // namespace graphics::datatype
