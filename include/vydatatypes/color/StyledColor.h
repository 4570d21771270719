#pragma once

#include <string>

#include "vydatatypes/color/ColorBase.h"
#include "vydatatypes/core/StyledValue.h"

namespace graphics::datatype {

/// The 1-by-3 double array [red green blue].
VYDATATYPES_API qaArray_tag* colorToArray(const ColorBase& color);
/// "[ red green blue ]", each number as "%g" writes it.
VYDATATYPES_API std::string colorToText(const ColorBase& color);

/// Base of a colour that a keyword of its style may replace; the style `colour` means that the
/// components hold the value. A keyword value keeps its components, but nothing looks at them.
template <class StyleClass, typename StyleClass::value colour>
class StyledColor : public ColorBase, public StyledValue<StyleClass, colour> {
    using Styled = StyledValue<StyleClass, colour>;

public:
    using typename Styled::Code;

    /// The styles agree, and when they are the colour so do the components, alpha included.
    bool operator==(const StyledColor& other) const {
        return this->equalsStyled(other, ColorBase::operator==(other));
    }

    bool isColor() const { return this->hasPayload(); }
    /// False for "none" and for a colour without opacity.
    bool isVisible() const {
        if constexpr (requires { StyleClass::kNone; }) {
            if (this->getStyle() == StyleClass::kNone) return false;
        }
        return !this->hasPayload() || getAlpha() > 0;
    }

    qaArray_tag* payloadToArray() const { return colorToArray(*this); }
    std::string payloadToText() const { return colorToText(*this); }

protected:
    StyledColor() = default;
    /// Opaque black with that style, which is not checked.
    explicit StyledColor(Code style) : Styled(style) {}
    StyledColor(double red, double green, double blue, double alpha)
        : ColorBase(red, green, blue, alpha) {}
};

/// The data type of a colour value; any fault while comparing raises `EqualityError`.
template <class Value, class EqualityError>
class StyledColorDataType : public StyledDataType<Value> {
public:
    bool isEqual(ovos::OvoValue first, ovos::OvoValue second) const override {
        try {
            return StyledDataType<Value>::isEqual(first, second);
        } catch (...) {
            throwError<EqualityError>();
        }
    }

protected:
    using StyledDataType<Value>::StyledDataType;
};

}  // namespace graphics::datatype

/// The constructors that every styled colour `Name` has, on the style `<Name>Style`. Those from
/// text read a colour only, and keywords fail as text that is no colour does.
#define VY_STYLED_COLOR_CONSTRUCTORS(Name)                                 \
    Name() = default;                                                      \
    explicit Name(const Name##Style::value& style) : StyledColor(style) {} \
    explicit Name(const std::string& text) : Name(text.c_str()) {}         \
    explicit Name(const char* text) { setColorFromString(text); }          \
    static_assert(true)
