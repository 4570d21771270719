/*
 * Data type for a resolution limit that is either a keyword style or a positive whole number. Host
 * arrays go through `fromArray`, which sends text to `parse` and numbers to `resolutionOf`; text
 * input uses `parse` directly, and Java objects have a converter of their own. Zero is refused on
 * each of these paths, at the latest by `checked` in the constructor. Text stops at the signed
 * 32-bit maximum, whereas numeric arrays may use the full unsigned range.
 */
#include "vydatatypes/scalar/MaxRenderedResolution.h"

#include <cmath>
#include <limits>

#include "vydatatypes/core/PlainText.h"
#include "vydatatypes/core/TextArrays.h"
#include "vyhost/array/ClassDispatch.h"

#include "frame/TypeDefinition.h"
#include "java/JavaErrors.h"
#include "java/JavaInput.h"
#include "java/JavaOutput.h"
#include "java/ValueTester.h"

namespace graphics::datatype {
namespace {

using Invalid = NORVIX::datatypes::MaxRenderedResolutionDataType::InvalidValue;
using Style = MaxRenderedResolutionStyle;

constexpr JavaClass javaClass{"com.quorvane.vy.types.VYMaxRenderedResolution"};

/// Decimal digits after blanks and a sign, as far as they go, within the range of `int`.
MaxRenderedResolution parse(const char* text) {
    // Keywords are tried before digits, on the text exactly as given.
    if (const auto style = MaxRenderedResolution::findStyle(text))
        return MaxRenderedResolution(*style);
    std::string_view rest = text;
    while (!rest.empty() && isAsciiSpace(rest.front())) rest.remove_prefix(1);
    // The sign is remembered instead of failing at once; a minus is refused after the digits are
    // read, so "-5" is an error and "+5" gives 5.
    const bool negative = rest.starts_with('-');
    if (negative || rest.starts_with('+')) rest.remove_prefix(1);
    std::int64_t number = 0;
    std::size_t digits = 0;
    // Stops at the first character that is not a digit and ignores the rest: " +300dpi" gives 300
    // and "300.9" also gives 300.
    for (; digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9'; ++digits) {
        number = number * 10 + (rest[digits] - '0');
        // Testing after each digit keeps `number` far from overflowing 64 bits, however long the
        // text. "2147483647" passes, while "2147483648" throws on its last digit.
        if (number > std::numeric_limits<std::int32_t>::max()) throwError<Invalid>();
    }
    // No digits at all, a minus sign and zero share one error.
    if (digits == 0 || negative || number < 1) throwError<Invalid>();
    return MaxRenderedResolution(static_cast<unsigned int>(number));
}

/// The one element as a resolution; nothing above what 32 bits hold.
unsigned int resolutionOf(const qaArray_tag* array) {
    if (!qaIsNumericArrayType(array) || qaGetNumberOfElements(array) != 1) throwError<Invalid>();
    const double x = qaGetScalar(array);
    const bool whole =
        qaGetClassID(array) != qaDOUBLE_CLASS && qaGetClassID(array) != qaSINGLE_CLASS;
    // Written as a negated `>=` so that NaN fails too. The test precedes truncation, so 0.5 is
    // refused and 1.9 becomes 1.
    if (!(x >= 1) || !std::isfinite(x)) throwError<Invalid>();
    const double resolution = whole ? x : std::trunc(x);
    // Guards the cast below, which is undefined for a double outside the target's range. It looks
    // at the truncated number, so 4294967295.5 is accepted as 4294967295.
    if (resolution > std::numeric_limits<std::uint32_t>::max()) throwError<Invalid>();
    return static_cast<unsigned int>(resolution);
}

MaxRenderedResolution fromArray(const qaArray_tag* array) {
    if (!array) throwError<Invalid>();
    // Text is checked before numbers, and empty text is an error rather than a default.
    if (const auto text = scalarTextOf(array)) {
        if (text->empty()) throwError<Invalid>();
        return parse(text->c_str());
    }
    return MaxRenderedResolution(resolutionOf(array));
}

class MaxRenderedResolutionJavaConverter : public AbstractJavaConverter {
public:
    ovos::OvoValue to(ovos::OvoValue value) const override {
        const auto* resolution = value.as<const MaxRenderedResolution>();
        if (!resolution) return nullptr;
        JavaOutput java(getEnv());
        if (resolution->isNumeric()) {
            return java
                .callStatic(javaClass, "newInstance",
                            "(I)Lcom/quorvane/vy/types/VYMaxRenderedResolution;",
                            {static_cast<int>(resolution->getValue())})
                .release();
        }
        return java
            .callStatic(javaClass, "newInstance",
                        "(Ljava/lang/String;)Lcom/quorvane/vy/types/VYMaxRenderedResolution;",
                        {java.newString(std::string_view(resolution->keyword()))})
            .release();
    }

    ovos::OvoValue from(ovos::OvoValue object) const override {
        const jobject input = javaObjectOf(object);
        requireJavaObject(input, "MaxRenderedResolution");
        requireJavaInstance(getEnv(), input, javaClass);
        const JavaInput java(getEnv(), input, javaClass);
        // Asks for the keyword state first; the number is read only when the Java value is not
        // "none". A Java zero then throws in the constructor.
        if (java.callBoolean("isNone")) return new MaxRenderedResolution(Style::kNone);
        // As Java gives it: a negative number becomes a large resolution.
        return new MaxRenderedResolution(static_cast<unsigned int>(java.callInt("getResolution")));
    }

    const char* getJavaTypeName() const override { return javaClass.dotted; }
};

}  // namespace

MaxRenderedResolution::MaxRenderedResolution(unsigned int resolution)
    : StyledValue(Style::kNumeric), resolution_(checked(resolution)) {}

// Starts from the default and changes the style only for a known keyword. An unknown one leaves
// the default in place without an error, unlike `parse`.
MaxRenderedResolution::MaxRenderedResolution(const std::string& keyword) : MaxRenderedResolution() {
    if (const auto style = findStyle(keyword.c_str())) setStyle(*style);
}

// Runs inside the constructor's initialiser and before the assignment in `setValue`, so a refused
// zero never reaches the member.
std::uint32_t MaxRenderedResolution::checked(unsigned int resolution) {
    if (resolution == 0) throwError<Invalid>();
    return resolution;
}

void MaxRenderedResolution::setValue(unsigned int resolution) { resolution_ = checked(resolution); }

qaArray_tag* MaxRenderedResolution::payloadToArray() const {
    return qaCreateDoubleScalar(resolution_);
}

std::string MaxRenderedResolution::payloadToText() const { return std::to_string(resolution_); }

ovos::OvoValue MaxRenderedResolutionMC::to(ovos::OvoValue value) const {
    qaArray_tag* array = styledToArray(value.as<const MaxRenderedResolution>());
    // When there is no array to give, the host receives a 0-by-0 double instead of null.
    return array ? array : qaCreateDoubleMatrix(0, 0, qaREAL);
}

ovos::OvoValue MaxRenderedResolutionMC::from(ovos::OvoValue array) const {
    return new MaxRenderedResolution(fromArray(array.as<const qaArray_tag>()));
}

ovos::OvoValue MaxRenderedResolutionSC::to(ovos::OvoValue value) const {
    return styledToText(value.as<const MaxRenderedResolution>());
}

ovos::OvoValue MaxRenderedResolutionSC::from(ovos::OvoValue text) const {
    // Null text gives a null value, whereas a null array in the converter above is an error.
    if (text.isNull()) return nullptr;
    return new MaxRenderedResolution(parse(text.as<const char>()));
}

VY_DEFINE_STYLE(MaxRenderedResolutionStyle);
VY_DEFINE_DATA_TYPE(MaxRenderedResolution, new MaxRenderedResolution, .sizeInBits = 64,
                    .valueSizeInBytes = 8);
VY_DEFINE_REGISTRATION(MaxRenderedResolution, MaxRenderedResolutionJavaConverter);
VY_JAVA_TESTER(MaxRenderedResolution, new MaxRenderedResolution,
               MaxRenderedResolutionJavaConverter);

}  // namespace graphics::datatype
