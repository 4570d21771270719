#include "vydatatypes/keyword/PrimitiveStyles.h"

#include "vydatatypes/core/ModeProperties.h"

namespace graphics::datatype {

PrimLineStyle convertLineStyleToPrimLineStyle(const LineStyle& style) {
    const int code = style.getIntValue();
    const bool named = code >= LineStyle::kSolid && code <= LineStyle::kNone;
    return named ? PrimLineStyle::value(code) : PrimLineStyle::kSolid;
}

PrimMarkerStyle convertMarkerStyleToPrimMarkerStyle(const MarkerStyle& style) {
    const int code = style.getIntValue();
    const bool named = code >= MarkerStyle::kPlus && code < MarkerStyle::kNone;
    return named ? PrimMarkerStyle::value(code) : PrimMarkerStyle::kNone;
}

void filter_LineStyleToPrimLineStyle(ovos::OvoInterfacePtr object, const LineStyle& style,
                                     const std::string& property) {
    const PrimLineStyle primitive = convertLineStyleToPrimLineStyle(style);
    vy::setInternalPropertyValue(std::move(object), property.c_str(), &primitive);
}

void filter_MarkerStyleToPrimMarkerStyle(ovos::OvoInterfacePtr object, const MarkerStyle& style) {
    const PrimMarkerStyle primitive = convertMarkerStyleToPrimMarkerStyle(style);
    vy::setInternalPropertyValue(std::move(object), "Style", &primitive);
}

}  // namespace graphics::datatype
