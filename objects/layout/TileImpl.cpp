#include "vydatatypes/layout/Tile.h"

#include <cmath>
#include <string>

#include "vydatatypes/core/ElementView.h"
#include "vydatatypes/core/TextArrays.h"
#include "vyhost/gui/NumericParsers.h"

#include "frame/TypeDefinition.h"
#include "java/GenericJavaConverter.h"

namespace graphics::datatype {
namespace {

namespace keys = NORVIX::datatypes::TileDataType;

/// The first element of a numeric row or column, which must be a whole number from 1 to
/// 2147483646.
int getTileNumber(const qaArray_tag* array) {
    if (qaGetN(array) != 1 && qaGetM(array) != 1) throwError<keys::ValueNumber>();
    if (qaGetNumberOfElements(array) == 0) throwError<keys::ValueNumber>();
    const double x = realElement(array, 0);
    if (!(x > 0 && x == std::floor(x) && x < 2147483647.0)) throwError<keys::ValueNumber>();
    return static_cast<int>(x);
}

Tile parseTile(const char* text) {
    if (const auto style = Tile::findStyle(text); style && *style != Tile::payloadStyle)
        return Tile(*style);

    namespace parsers = gui_objects::convert_from_string_utils;
    matrix::ArrayPtr array;
    try {
        const auto [rows, columns] = parsers::parse_array_dimensions(text);
        if (rows == 0 || columns == 0) throwError<keys::ValueNumber>();
        array.reset(parsers::parse_mxn(rows, columns, qaDOUBLE_CLASS, text));
    } catch (const parsers::ParseException&) {
        throwError<keys::ValueString>();
    }
    if (!array) throwError<keys::ValueNumber>();
    Tile tile;
    tile.setIntValue(getTileNumber(array.get()));
    return tile;
}

Tile tileOfArray(const qaArray_tag* array) {
    if (const std::optional<std::string> text = scalarTextOf(array)) {
        if (text->empty()) throwError<keys::ParseError>();
        return parseTile(text->c_str());
    }
    if (!qaIsNumericArrayType(array)) throwError<keys::ParseError>();
    Tile tile;
    tile.setIntValue(getTileNumber(array));
    return tile;
}

}  // namespace

qaArray_tag* Tile::payloadToArray() const { return qaCreateDoubleScalar(intValue_); }
std::string Tile::payloadToText() const { return std::to_string(intValue_); }

ovos::OvoValue TileMC::to(ovos::OvoValue value) const {
    qaArray_tag* array = styledToArray(value.as<const Tile>());
    return array ? array : qaCreateDoubleMatrix(0, 0, qaREAL);
}

ovos::OvoValue TileMC::from(ovos::OvoValue array) const {
    return array.isNull() ? nullptr : new Tile(tileOfArray(array.as<const qaArray_tag>()));
}

ovos::OvoValue TileSC::to(ovos::OvoValue value) const {
    const auto* tile = value.as<const Tile>();
    return tile && (tile->hasPayload() || tile->keyword()) ? styledToText(tile) : nullptr;
}

ovos::OvoValue TileSC::from(ovos::OvoValue text) const {
    return text.isNull() ? nullptr : new Tile(parseTile(text.as<const char>()));
}

VY_DEFINE_STYLE(TileStyle);
VY_DEFINE_DATA_TYPE(Tile, new Tile, .sizeInBits = 192, .valueSizeInBytes = 24);
VY_DEFINE_REGISTRATION(Tile, GenericJavaConverter<TileMC>);

}  // namespace graphics::datatype
