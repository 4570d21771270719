/*
 * Defines the RGB colour type on the shared styled colour code: its rules, its errors and its
 * conversions for host arrays, text and Java.
 */
#include "vydatatypes/color/RGBColor.h"

#include "StyledColorDefinition.h"
#include "StyledColorJava.h"
#include "java/ValueTester.h"

namespace graphics::datatype {
namespace {

namespace keys = NORVIX::datatypes::RGBColor;

// With `keywords` false, text skips the style lookup and goes straight to `setColorFromString`,
// whose failures end in the two handlers below.
constexpr StyledColorRules rules{
    .keywordIsColorName = hooked<keys::AmbiguousName>,
    .emptyText = hooked<keys::ParseError>,
    .elementCount = hooked<keys::ValueMustBe3ElementVector>,
    .keywords = false,
};

VY_STYLED_JAVA_CONVERTER(RGBColor, "RGB color", false);

}  // namespace

void RGBColor::handleParseError() const { throwError<keys::ParseError>(); }
void RGBColor::handleAmbiguousNameError() const { throwError<keys::AmbiguousName>(); }

VY_DEFINE_STYLED_COLOR_CONVERSIONS(RGBColor, rules);
VY_DEFINE_STYLE(RGBColorStyle);
VY_DEFINE_STYLED_COLOR_DATA_TYPE(RGBColor);
VY_DEFINE_REGISTRATION(RGBColor, RGBColorJavaConverter);
VY_JAVA_TESTER(RGBColor, new RGBColor, RGBColorJavaConverter);

}  // namespace graphics::datatype
