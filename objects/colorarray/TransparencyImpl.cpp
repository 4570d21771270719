#include "vydatatypes/colorarray/Transparency.h"

#include <cmath>
#include <optional>

#include "vydatatypes/core/TextArrays.h"

#include "frame/TypeDefinition.h"
#include "java/GenericJavaConverter.h"

namespace graphics::datatype {
namespace {

namespace real = NORVIX::vy::dt_conv::Matrix_to_Real;

/// A keyword, or else the number at the start of the text; the hidden "alpha" is no keyword here.
template <class Value>
Value fromText(const char* text) {
    if (const auto style = Value::findStyle(text)) {
        if (*style == Value::payloadStyle) throwError<real::ExpectedNumeric1>();
        return Value(*style, 1);
    }
    const std::optional<double> alpha = readLeadingNumber(text);
    if (!alpha) throwError<real::ExpectedNumeric1>();
    return Value(*alpha);
}

/// One text, or one number of a numeric class, which is not scaled.
template <class Value>
Value fromArray(const qaArray_tag* array) {
    if (const std::optional<std::string> text = scalarTextOf(array)) {
        if (text->empty()) throwError<real::ExpectedNumeric>();
        return fromText<Value>(text->c_str());
    }
    if (!qaIsScalar(array)) throwError<real::ExpectedScalar>();
    if (!qaIsNumericArrayType(array)) throwError<real::ExpectedNumeric>();
    return Value(qaGetScalar(array));
}

/// A value without a keyword for its style goes out as no value does.
template <class Value>
qaArray_tag* toArray(ovos::OvoValue value) {
    qaArray_tag* array = styledToArray(value.as<const Value>());
    return array ? array : qaCreateDoubleMatrix(0, 0, qaREAL);
}

}  // namespace

/// `<Name>MC` and `<Name>SC`; null goes in and out as null.
#define VY_DEFINE_TRANSPARENCY_CONVERSIONS(Name)                                             \
    ovos::OvoValue Name##MC::to(ovos::OvoValue value) const { return toArray<Name>(value); } \
    ovos::OvoValue Name##MC::from(ovos::OvoValue array) const {                              \
        return array.isNull() ? nullptr                                                      \
                              : new Name(fromArray<Name>(array.as<const qaArray_tag>()));    \
    }                                                                                        \
    ovos::OvoValue Name##SC::to(ovos::OvoValue value) const {                                \
        return styledToText(value.as<const Name>());                                         \
    }                                                                                        \
    ovos::OvoValue Name##SC::from(ovos::OvoValue text) const {                               \
        return text.isNull() ? nullptr : new Name(fromText<Name>(text.as<const char>()));    \
    }                                                                                        \
    static_assert(true)

bool isTransparency(double alpha) { return std::isfinite(alpha) && alpha >= 0 && alpha <= 1; }

VY_DEFINE_TRANSPARENCY_CONVERSIONS(MarkerAlpha);
VY_DEFINE_TRANSPARENCY_CONVERSIONS(MeshAlpha);

VY_DEFINE_STYLE(MarkerAlphaStyle);
VY_DEFINE_DATA_TYPE(MarkerAlpha, new MarkerAlpha, .sizeInBits = 128, .valueSizeInBytes = 16);
VY_DEFINE_REGISTRATION(MarkerAlpha, GenericJavaConverter<MarkerAlphaMC>);

VY_DEFINE_STYLE(MeshAlphaStyle);
VY_DEFINE_DATA_TYPE(MeshAlpha, new MeshAlpha, .sizeInBits = 128, .valueSizeInBytes = 16);

}  // namespace graphics::datatype
