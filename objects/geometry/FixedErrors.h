#pragma once

#include "vydatatypes/core/MessageKey.h"

// The errors that several of the fixed-size geometry types raise.

VY_MESSAGE_KEY(NORVIX::vy::dt_conv::Matrix_to_norvixRect, ExpectedNumeric,
               "NORVIX:vy:dt_conv:Matrix_to_norvixRect:ExpectedNumeric", 0);
VY_MESSAGE_KEY(NORVIX::vy::dt_conv::Matrix_to_norvixRect, Expected4ElementVector,
               "NORVIX:vy:dt_conv:Matrix_to_norvixRect:Expected4ElementVector", 0);
/// Raised for crossed corners from Rectangle2's text and Java forms, too.
VY_MESSAGE_KEY(NORVIX::InsetDataType, RectangleCrossedPointsException,
               "NORVIX:InsetDataType:RectangleCrossedPointsException", 0);
