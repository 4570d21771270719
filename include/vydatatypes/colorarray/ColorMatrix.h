#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "vydatatypes/color/ColorBase.h"
#include "vydatatypes/color/StyledColor.h"
#include "vydatatypes/core/MessageKey.h"
#include "vydatatypes/core/SharedErrors.h"
#include "vydatatypes/core/StyledValue.h"

/// The keys of a colour matrix type's own errors.
#define VY_COLOR_MATRIX_KEY(Name, key) \
    VY_MESSAGE_KEY(NORVIX::datatypes::Name, key, "NORVIX:datatypes:" #Name ":" #key, 0)

VY_COLOR_MATRIX_KEY(RGBMatrixColor, InvalidColor);
VY_COLOR_MATRIX_KEY(RGBMatrixColor, isEqual);
VY_COLOR_MATRIX_KEY(RGBMatrixFlatNoneColor, InvalidColor);
VY_COLOR_MATRIX_KEY(RGBMatrixFlatNoneColor, isEqual);
VY_COLOR_MATRIX_KEY(RGBMatrixNoneColor, AmbiguousName);
VY_COLOR_MATRIX_KEY(RGBMatrixNoneColor, ParseError);
VY_COLOR_MATRIX_KEY(RGBMatrixNoneColor, ValueMustBe3ColumnMatrix);
VY_COLOR_MATRIX_KEY(RGBMatrixNoneColor, isEqual);

namespace Quorvane::String {
class String;
}

namespace graphics::datatype {

/// One colour of a matrix: opaque unless it was read from four numbers. The alpha is never handed
/// out, but it counts in equality.
class VYDATATYPES_API RGBMatrixColorTriplet : public ColorBase {
public:
    RGBMatrixColorTriplet() = default;
    /// Raises BadColorValue for a component outside [0, 1].
    RGBMatrixColorTriplet(double red, double green, double blue) : ColorBase(red, green, blue, 1) {}
    RGBMatrixColorTriplet(const RGBMatrixColorTriplet&) = default;
    RGBMatrixColorTriplet& operator=(const RGBMatrixColorTriplet&) = default;
};

using ColorRows = std::vector<RGBMatrixColorTriplet>;

/// The m-by-3 double array of the rows; 0-by-3 without rows.
VYDATATYPES_API qaArray_tag* colorRowsToArray(const ColorRows& rows);
/// "[ r g b ; r g b ]", each number as "%g" writes it; "[]" without rows.
VYDATATYPES_API std::string colorRowsToText(const ColorRows& rows);
/// Row i is (red[i], green[i], blue[i]), each component checked.
VYDATATYPES_API ColorRows colorRowsOf(const double* red, const double* green, const double* blue,
                                      std::size_t count);
/// One colour read from the text by the colour base, whose errors pass.
VYDATATYPES_API ColorRows colorRowsOf(const std::string& text);
/// One colour per element; a missing one raises MissingNotSupported, an empty one `emptyError`.
VYDATATYPES_API ColorRows colorRowsOf(const Quorvane::String::String& strings, Thrower emptyError);

/// A list of opaque colours, or a keyword of the style in their place. The style `colour` means
/// that the rows are the value; a keyword value holds one black row, which nothing looks at.
template <class StyleClass>
class ColorMatrix : public StyledValue<StyleClass, StyleClass::kColor> {
    using Styled = StyledValue<StyleClass, StyleClass::kColor>;

public:
    using typename Styled::Code;

    ColorMatrix() : rows_(1) {}
    /// One colour; the text is not tested for keywords.
    explicit ColorMatrix(const std::string& text) : rows_(colorRowsOf(text)) {}
    /// Unchecked.
    explicit ColorMatrix(const Code& style) : Styled(style), rows_(1) {}
    ColorMatrix(const double* red, const double* green, const double* blue, std::size_t count)
        : rows_(colorRowsOf(red, green, blue, count)) {}
    explicit ColorMatrix(ColorRows rows) : rows_(std::move(rows)) {}

    bool operator==(const ColorMatrix& other) const {
        return this->equalsStyled(other, rows_ == other.rows_);
    }

    const ColorRows& getRows() const { return rows_; }
    std::vector<double> getRed() const { return components(&ColorBase::getRed); }
    std::vector<double> getGreen() const { return components(&ColorBase::getGreen); }
    std::vector<double> getBlue() const { return components(&ColorBase::getBlue); }

    bool isNone() const {
        if constexpr (requires { StyleClass::kNone; }) {
            return this->getStyle() == StyleClass::kNone;
        } else {
            return false;
        }
    }

    qaArray_tag* payloadToArray() const { return colorRowsToArray(rows_); }
    std::string payloadToText() const { return colorRowsToText(rows_); }

private:
    std::vector<double> components(double (ColorBase::*component)() const) const {
        std::vector<double> values;
        values.reserve(rows_.size());
        for (const RGBMatrixColorTriplet& row : rows_) values.push_back((row.*component)());
        return values;
    }

    ColorRows rows_;
};

VY_STYLE(RGBMatrixColorStyle, (Color, 0, "color", hidden));
VY_STYLE(RGBMatrixFlatNoneColorStyle, (Flat, 0, "flat"), (None, 1, "none"),
         (Color, 2, "color", hidden));
VY_STYLE(RGBMatrixNoneColorStyle, (None, 0, "none"), (Color, 1, "color", hidden));

/// Colours only.
class VYDATATYPES_API RGBMatrixColor : public ColorMatrix<RGBMatrixColorStyle> {
public:
    using ColorMatrix::ColorMatrix;
    /// One colour per element; an empty element raises InvalidColor.
    explicit RGBMatrixColor(const Quorvane::String::String& strings);
};

/// Colours, "flat" or "none".
class VYDATATYPES_API RGBMatrixFlatNoneColor : public ColorMatrix<RGBMatrixFlatNoneColorStyle> {
public:
    using ColorMatrix::ColorMatrix;
};

/// Colours or "none".
class VYDATATYPES_API RGBMatrixNoneColor : public ColorMatrix<RGBMatrixNoneColorStyle> {
public:
    using ColorMatrix::ColorMatrix;
};

VY_DATA_TYPE(RGBMatrixColor,
             StyledColorDataType<RGBMatrixColor, NORVIX::datatypes::RGBMatrixColor::isEqual>);
VY_CONVERSIONS(RGBMatrixColor);
VY_DATA_TYPE(RGBMatrixFlatNoneColor,
             StyledColorDataType<RGBMatrixFlatNoneColor,
                                 NORVIX::datatypes::RGBMatrixFlatNoneColor::isEqual>);
VY_CONVERSIONS(RGBMatrixFlatNoneColor);
VY_DATA_TYPE(
    RGBMatrixNoneColor,
    StyledColorDataType<RGBMatrixNoneColor, NORVIX::datatypes::RGBMatrixNoneColor::isEqual>);
VY_CONVERSIONS(RGBMatrixNoneColor);

}  // namespace graphics::datatype
