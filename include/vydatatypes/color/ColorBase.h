#pragma once

#include <cstddef>

#include "vydatatypes/core/Allocation.h"
#include "vydatatypes/core/MessageKey.h"
#include "vyhost/array/Array.h"
#include "vyhost/gui/AutoPtr.h"
#include "vyhost/gui/Color.h"

VY_MESSAGE_KEY(NORVIX::vy::ColorBase, BadColorValue, "NORVIX:vy:ColorBase:BadColorValue", 0);
/// The errors of colour text that every colour type may raise.
VY_MESSAGE_KEY(NORVIX::datatypes::RGBAColor, ParseError, "NORVIX:datatypes:RGBAColor:ParseError",
               0);
VY_MESSAGE_KEY(NORVIX::datatypes::RGBAColor, AmbiguousName,
               "NORVIX:datatypes:RGBAColor:AmbiguousName", 0);

namespace graphics::datatype {

/// One colour as red, green, blue and alpha (1 is opaque), each in [0, 1] and never NaN. Every
/// write is checked and raises BadColorValue, leaving the component as it was; a copy is not.
class VYDATATYPES_API ColorBase : public HostAllocation {
public:
    virtual ~ColorBase() = default;

    double getRed() const { return red_; }
    double getGreen() const { return green_; }
    double getBlue() const { return blue_; }
    double getAlpha() const { return alpha_; }
    void setRed(double red) { red_ = checked(red); }
    void setGreen(double green) { green_ = checked(green); }
    void setBlue(double blue) { blue_ = checked(blue); }
    void setAlpha(double alpha) { alpha_ = checked(alpha); }

    /// Exact: two colours that differ in the last bit of alpha differ.
    bool operator==(const ColorBase& other) const;

    gui_objects::Color4d getAsColor4d() const;
    gui_objects::Color4b getAsColor4b() const;
    /// A 4-by-1 uint8 array of the byte colour: red, green, blue, alpha.
    gui_objects::AutoPtr<qaArray_tag, gui_objects::QaArrayDtor> getColorAsArray() const;

    /// Reads, from trimmed text, a colour name (which leaves alpha as it is), a "#" code of three
    /// or six hexadecimal digits, three numbers (alpha 1) or four. Text that fits none goes to
    /// `handleParseError`, a name that could be several to `handleAmbiguousNameError`; a failure
    /// leaves the components before the failing one changed. Null text is read as empty.
    void setColorFromString(const char* text);

    /// Raises BadColorValue unless the component lies in [0, 1].
    static void checkComponent(double component) { checked(component); }
    static double checked(double component) {
        // NaN fails both comparisons.
        if (!(component >= 0 && component <= 1)) throwBadColorValue();
        return component;
    }
    [[noreturn]] static void throwBadColorValue();

protected:
    ColorBase() = default;
    /// Checks all four before it stores any.
    ColorBase(double red, double green, double blue, double alpha);
    ColorBase(const ColorBase&) = default;
    ColorBase& operator=(const ColorBase&) = default;

    /// Each raises its error and never returns: by default the RGBAColor ones.
    virtual void handleParseError() const;
    virtual void handleAmbiguousNameError() const;

private:
    void setComponents(const gui_objects::Color4d& color);

    double red_ = 0;
    double green_ = 0;
    double blue_ = 0;
    double alpha_ = 1;
};

/// The colour of a numeric array of 3 elements, or of 4 with alpha, in storage order; the caller
/// has counted them. Integer classes map their whole range onto [0, 1]; double and single values
/// are checked. A complex array gives its real parts, a sparse one its full form. Any other class
/// raises ExpectedNumeric.
VYDATATYPES_API gui_objects::Color4d getColorFromArray(const qaArray_tag* array);

/// One component of a numeric array: element `index` in storage order, normalised and checked as
/// `getColorFromArray` does. It allocates nothing, so a matrix of colours can be read in place.
VYDATATYPES_API double getColorComponentFromArray(const qaArray_tag* array, std::size_t index);

/// "#" and three or six hexadecimal digits; any other text raises RGBAColor's ParseError.
VYDATATYPES_API gui_objects::Color4d hexColorFromString(std::string_view code);

}  // namespace graphics::datatype
