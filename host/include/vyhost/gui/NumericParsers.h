#pragma once

#include <cstddef>

#include "vyhost/Export.h"
#include "vyhost/array/Array.h"
#include "vyhost/gui/BoundingVolume.h"
#include "vyhost/gui/Exceptions.h"
#include "vyhost/gui/Matrix4x4.h"
#include "vyhost/gui/Point.h"

/// All of these read one grammar, the same under every locale, and throw `ParseException` for any
/// other text:
///
///     matrix = rows | "[" rows "]"
///     rows   = nothing | row { ";" row } [ ";" ]        all of one length
///     row    = number { ( "," | blank ) number }
///
/// A number is decimal, with optional sign, fraction and exponent, or inf or nan in either case;
/// one beyond the range becomes infinite or zero. Blanks may stand around everything, and null is
/// the empty text.
namespace gui_objects::convert_from_string_utils {

struct ArrayDimensions {
    std::size_t rows = 0;
    std::size_t columns = 0;

    bool operator==(const ArrayDimensions&) const = default;
};

/// 0-by-0 for a text without numbers.
VYHOST_API ArrayDimensions parse_array_dimensions(const char* text);

/// A new array, never null, of a numeric class; the text must have these dimensions. Into an
/// integer class numbers round and saturate, and NaN gives 0.
VYHOST_API qaArray_tag* parse_mxn(std::size_t rows, std::size_t columns, qaClassID classId,
                                  const char* text);

// These take the shape in their name, or as many numbers in one row or one column.

VYHOST_API double parse_double_scalar(const char* text);
VYHOST_API Point2d parse_1x2_double(const char* text);
VYHOST_API Point3d parse_1x3_double(const char* text);
VYHOST_API Point4d parse_1x4_double(const char* text);
/// The minimum corner, then the maximum; crossed ones throw `InvalidWidthException`.
VYHOST_API BoundingVolume parse_2x3_double(const char* text);
VYHOST_API Matrix4x4d parse_4x4_double(const char* text);

}  // namespace gui_objects::convert_from_string_utils
