/*
 * Converts a SeriesIndex, which holds either a style or a whole number, to and from arrays and
 * text. Incoming text is tried as a style name first and parsed as a number second, and text held
 * in an array takes the same path. Numbers from either source end in numberOf, which sets the
 * accepted range.
 */
#include "vydatatypes/scalar/SeriesIndex.h"

#include <cmath>

#include "vydatatypes/core/PlainText.h"
#include "vydatatypes/core/SharedErrors.h"
#include "vydatatypes/core/TextArrays.h"
#include "vyhost/gui/NumericParsers.h"

#include "frame/TypeDefinition.h"
#include "java/GenericJavaConverter.h"

namespace graphics::datatype {
namespace {

namespace parsers = gui_objects::convert_from_string_utils;
using Invalid = component_NORVIX::catalog_datatypes::key_InvalidSeriesIndex;

std::uint64_t numberOf(const qaArray_tag* array) {
    if (!array || !qaIsScalar(array)) throwDirectly<Invalid>();
    if (!qaIsNumericArrayType(array))
        throwDirectly<NORVIX::vy::dt_conv::Matrix_to_Real::ExpectedNumeric>();
    const double x = qaGetScalar(array);
    // Written as a negated condition so that NaN is refused too. The upper bound is exclusive: 0
    // and 2147483646 pass, 2147483647 and 2.5 do not.
    if (!(x >= 0 && x == std::floor(x) && x < 2147483647)) throwDirectly<Invalid>();
    return static_cast<std::uint64_t>(x);
}

SeriesIndex fromText(const char* text) {
    // The payload style marks an index that carries a number, so its name alone is not enough and
    // goes on to the number parser.
    if (const auto style = SeriesIndex::findStyle(text);
        style && style != SeriesIndex::payloadStyle)
        return SeriesIndex(*style);
    matrix::ArrayPtr numbers;
    try {
        const parsers::ArrayDimensions size = parsers::parse_array_dimensions(text);
        numbers.reset(parsers::parse_mxn(size.rows, size.columns, qaDOUBLE_CLASS, text));
    } catch (const parsers::ParseException&) {
        // Only parser errors are turned into this one; numberOf runs outside the try block, and
        // its errors pass on unchanged.
        throwDirectly<Invalid>();
    }
    SeriesIndex index;
    index.setNumericValue(numberOf(numbers.get()));
    return index;
}

SeriesIndex fromArray(const qaArray_tag* array) {
    if (const auto text = scalarTextOf(array)) return fromText(text->c_str());
    // Tested ahead of numberOf so that an array of another class raises Invalid here and not
    // ExpectedNumeric.
    if (!qaIsNumericArrayType(array)) throwDirectly<Invalid>();
    SeriesIndex index;
    index.setNumericValue(numberOf(array));
    return index;
}

}  // namespace

qaArray_tag* SeriesIndex::payloadToArray() const {
    return qaCreateDoubleScalar(static_cast<double>(number_));
}

std::string SeriesIndex::payloadToText() const { return std::to_string(number_); }

ovos::OvoValue SeriesIndexMC::to(ovos::OvoValue value) const {
    qaArray_tag* array = styledToArray(value.as<const SeriesIndex>());
    return array ? array : qaCreateDoubleScalar(0);
}

ovos::OvoValue SeriesIndexMC::from(ovos::OvoValue array) const {
    return array.isNull() ? nullptr : new SeriesIndex(fromArray(array.as<const qaArray_tag>()));
}

ovos::OvoValue SeriesIndexSC::to(ovos::OvoValue value) const {
    return styledToText(value.as<const SeriesIndex>());
}

ovos::OvoValue SeriesIndexSC::from(ovos::OvoValue text) const {
    return new SeriesIndex(fromText(orEmpty(text.as<const char>())));
}

VY_DEFINE_STYLE(SeriesIndexStyle);
VY_DEFINE_DATA_TYPE(SeriesIndex, new SeriesIndex, .sizeInBits = 192, .valueSizeInBytes = 24);
VY_DEFINE_REGISTRATION(SeriesIndex, GenericJavaConverter<SeriesIndexMC>);

}  // namespace graphics::datatype
