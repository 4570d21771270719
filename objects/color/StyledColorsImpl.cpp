/*
 * Sets up five single-colour types by giving each its reading rules, its parse error and its Java
 * converter, and then expanding the macros that define the rest. RGBAColor has rules and a Java
 * converter of its own, since it keeps its alpha and sends no keywords. The other four cross to
 * Java through `StyledColorJavaConverter`, and three of them take their rules from the
 * `borrowedRules` template. The rule constants and converters come first because the macros
 * further down name them.
 */
#include "vydatatypes/color/StyledColors.h"

#include <vector>

#include "StyledColorDefinition.h"
#include "StyledColorJava.h"
#include "java/JavaInput.h"
#include "java/JavaOutput.h"
#include "java/ValueTester.h"

namespace graphics::datatype {
namespace {

namespace rgba = NORVIX::datatypes::RGBAColor;
namespace autoNone = NORVIX::datatypes::RGBAutoNoneColor;

// Handed by `borrowedRules` to `reportedAs` beside the type's own parse error. RGBAutoNoneColor
// itself does not need it, as its rules hook its parse error directly.
constexpr auto autoNoneParseError = "NORVIX:datatypes:RGBAutoNoneColor:ParseError";

// These are the only rules here that turn on `takesAlpha` and `blackForNoValue`, which is why the
// element count error speaks of three or four elements.
constexpr StyledColorRules rgbaRules{
    .keywordIsColorName = hooked<rgba::AmbiguousName>,
    .emptyText = hooked<rgba::ParseError>,
    .elementCount = hooked<rgba::ValueMustBe3or4ElementVector>,
    .takesAlpha = true,
    .blackForNoValue = true,
};

// Alpha and black for no value are left at their defaults, so the count error asks for exactly
// three elements.
constexpr StyledColorRules autoNoneRules{
    .keywordIsColorName = hooked<autoNone::AmbiguousName>,
    .emptyText = hooked<autoNone::ParseError>,
    .elementCount = hooked<autoNone::ValueMustBe3ElementVector>,
};

/// The rules of the types that report RGBAutoNoneColor's errors, but for their own parse error
/// `EmptyText`. With `anyText`, char and string arrays of any size are text.
template <class EmptyText, bool anyText>
constexpr StyledColorRules borrowedRules{
    .keywordIsColorName = hooked<autoNone::AmbiguousName>,
    .emptyText = reportedAs<EmptyText, autoNoneParseError>,
    .elementCount = hooked<autoNone::ValueMustBe3ElementVector>,
    .anyText = anyText,
};

// An RGBAColor crosses as a `VYColor` of four components, and "none" as null.

constexpr JavaClass javaColor{"com.quorvane.vy.types.VYColor"};

// Stands apart from `StyledColorJavaConverter` because no keyword list crosses: a value is four
// components or null. A missing value and "none" both go out as null, so either comes back as a
// "none" colour.
class RGBAColorJavaConverter final : public AbstractJavaConverter {
public:
    ovos::OvoValue to(ovos::OvoValue value) const override {
        const auto* color = value.as<const RGBAColor>();
        // The pointer is tested before `isColor` is called on it.
        if (!color || !color->isColor()) return nullptr;
        return JavaOutput(getEnv())
            .newObject(javaColor, "(DDDD)V",
                       {color->getRed(), color->getGreen(), color->getBlue(), color->getAlpha()})
            .release();
    }
    ovos::OvoValue from(ovos::OvoValue object) const override {
        // Null has to be handled before `JavaInput` is built, since here it is a valid value and
        // not an error.
        if (object.isNull()) return new RGBAColor(RGBAColorStyle::kNone);
        const std::optional<std::vector<double>> components =
            JavaInput(getEnv(), javaObjectOf(object), javaColor).callDoubles("getComponents");
        // Alpha is required here, unlike in the converters below: three components are refused,
        // while any beyond the fourth are ignored.
        if (!components || components->size() < 4) ColorBase::throwBadColorValue();
        const std::vector<double>& c = *components;
        return new RGBAColor(c[0], c[1], c[2], c[3]);
    }
    const char* getJavaTypeName() const override { return javaColor.dotted; }
};

// Each line makes a rules constant and a converter that keeps a reference to it, so the constant
// must live as long as the converter; at namespace scope it does. The `false` concerns the way in:
// alpha is still sent to Java, but a colour from Java becomes opaque.
VY_STYLED_JAVA_CONVERTER(RGBAutoNoneColor, "RGB color", false);
VY_STYLED_JAVA_CONVERTER(RGBFlatNoneColor, "RGB color", false);
VY_STYLED_JAVA_CONVERTER(RGBInterpColor, "RGB color", false);
VY_STYLED_JAVA_CONVERTER(RGBInterpNoneColor, "RGB color", false);

}  // namespace

// This and the three handlers below pair the type's own parse error with the shared
// `rgbaParseError`. That differs from the borrowed conversion rules, which use
// `autoNoneParseError`.
void RGBAutoNoneColor::handleParseError() const {
    throwWithIdentifier<autoNone::ParseError>(rgbaParseError);
}
void RGBFlatNoneColor::handleParseError() const {
    throwWithIdentifier<NORVIX::datatypes::RGBFlatNoneColor::ParseError>(rgbaParseError);
}
void RGBInterpColor::handleParseError() const {
    throwWithIdentifier<NORVIX::datatypes::RGBInterpColor::ParseError>(rgbaParseError);
}
void RGBInterpNoneColor::handleParseError() const {
    throwWithIdentifier<NORVIX::datatypes::RGBInterpNoneColor::ParseError>(rgbaParseError);
}

// A further type needs a line in each of the five groups from here down: conversions, style, data
// type, registration and tester.
VY_DEFINE_STYLED_COLOR_CONVERSIONS(RGBAColor, rgbaRules);
VY_DEFINE_STYLED_COLOR_CONVERSIONS(RGBAutoNoneColor, autoNoneRules);
// The extra parentheses keep the comma between the template arguments from splitting the macro
// argument in two.
VY_DEFINE_STYLED_COLOR_CONVERSIONS(
    RGBFlatNoneColor, (borrowedRules<NORVIX::datatypes::RGBFlatNoneColor::ParseError, false>));
// Both Interp types set `anyText`, where RGBFlatNoneColor above does not.
VY_DEFINE_STYLED_COLOR_CONVERSIONS(
    RGBInterpColor, (borrowedRules<NORVIX::datatypes::RGBInterpColor::ParseError, true>));
VY_DEFINE_STYLED_COLOR_CONVERSIONS(
    RGBInterpNoneColor, (borrowedRules<NORVIX::datatypes::RGBInterpNoneColor::ParseError, true>));

VY_DEFINE_STYLE(RGBAColorStyle);
VY_DEFINE_STYLE(RGBAutoNoneColorStyle);
VY_DEFINE_STYLE(RGBFlatNoneColorStyle);
VY_DEFINE_STYLE(RGBInterpColorStyle);
VY_DEFINE_STYLE(RGBInterpNoneColorStyle);

VY_DEFINE_STYLED_COLOR_DATA_TYPE(RGBAColor);
VY_DEFINE_STYLED_COLOR_DATA_TYPE(RGBAutoNoneColor);
VY_DEFINE_STYLED_COLOR_DATA_TYPE(RGBFlatNoneColor);
VY_DEFINE_STYLED_COLOR_DATA_TYPE(RGBInterpColor);
VY_DEFINE_STYLED_COLOR_DATA_TYPE(RGBInterpNoneColor);

// RGBAColor names the class written out above; the other four name converters that
// `VY_STYLED_JAVA_CONVERTER` generated.
VY_DEFINE_REGISTRATION(RGBAColor, RGBAColorJavaConverter);
VY_DEFINE_REGISTRATION(RGBAutoNoneColor, RGBAutoNoneColorJavaConverter);
VY_DEFINE_REGISTRATION(RGBFlatNoneColor, RGBFlatNoneColorJavaConverter);
VY_DEFINE_REGISTRATION(RGBInterpColor, RGBInterpColorJavaConverter);
VY_DEFINE_REGISTRATION(RGBInterpNoneColor, RGBInterpNoneColorJavaConverter);

VY_JAVA_TESTER(RGBAColor, new RGBAColor, RGBAColorJavaConverter);
VY_JAVA_TESTER(RGBAutoNoneColor, new RGBAutoNoneColor, RGBAutoNoneColorJavaConverter);
VY_JAVA_TESTER(RGBFlatNoneColor, new RGBFlatNoneColor, RGBFlatNoneColorJavaConverter);
VY_JAVA_TESTER(RGBInterpColor, new RGBInterpColor, RGBInterpColorJavaConverter);
VY_JAVA_TESTER(RGBInterpNoneColor, new RGBInterpNoneColor, RGBInterpNoneColorJavaConverter);

}  // namespace graphics::datatype
