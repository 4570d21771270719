/*
 * Presents the shared table of colour names as a property value. Reading it builds a structure
 * with one field per name, holding that colour as a 1-by-3 double; writing a structure adds its
 * fields to the table. The state lives in the `ColorNameTable` singleton, so the value handed
 * around is just an empty array, and the conversion to the host ignores its argument. The text
 * conversions give null in both directions.
 */
#include "vydatatypes/colorarray/ColorTable.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "vydatatypes/color/ColorNameTable.h"
#include "vydatatypes/color/RGBColor.h"
#include "vyhost/array/Struct.h"

#include "frame/TypeDefinition.h"
#include "java/GenericJavaConverter.h"

namespace graphics::datatype {
namespace {

// A colour read from a structure but not yet stored in the table.
struct NewColor {
    std::string name;
    NamedColor color;
};

/// The colours of the structure's first element; a field without value is skipped. Any other
/// field must hold a full, real double array of at least three elements.
std::vector<NewColor> colorsOf(const qaArray_tag* structure) {
    std::vector<NewColor> colors;
    // An empty structure has no first element to read, so it adds nothing.
    if (qaIsEmpty(structure)) return colors;
    for (int field = 0; field < qaGetNumberOfFields(structure); ++field) {
        const qaArray_tag* value = qaGetFieldByNumber(structure, 0, field);
        if (!value) continue;
        // These tests make the cast and the three reads below valid. Elements after the third are
        // ignored: [0.1 0.2 0.3 0.9] gives 0.1, 0.2, 0.3.
        if (!qaIsDouble(value) || qaIsSparse(value) || qaIsComplex(value) ||
            qaGetNumberOfElements(value) < 3) {
            throwError<NORVIX::datatypes::RGBColor::ValueMustBe3ElementVector>();
        }
        const auto* rgb = static_cast<const double*>(qaGetData(value));
        colors.push_back({qaGetFieldNameByNumber(structure, field), {rgb[0], rgb[1], rgb[2]}});
    }
    return colors;
}

// The host takes the number of fields as an int. A count above 2147483647 raises an error here
// instead of turning into a wrong number in the cast.
int fieldCount(std::size_t count) {
    if (count > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        throwDirectly<NORVIX::legacy_two_part::p64bitsize>();
    }
    return static_cast<int>(count);
}

}  // namespace

/// The values carry nothing of the table, so each is only itself: a copy, or an array that holds
/// the same, is another value.
bool ColorTableDataType::isEqual(ovos::OvoValue first, ovos::OvoValue second) const {
    return first == second;
}

ovos::OvoValue ColorTableDataType::copy(ovos::OvoValue value) const {
    // A null value is passed on as null and not given to the host's copy function.
    return value.isNull() ? nullptr : qaCreateSharedDataCopy(value.as<const qaArray_tag>());
}

void ColorTableDataType::destroy(ovos::OvoValue value) const {
    // The temporary holder takes the array and frees it at the end of the statement.
    matrix::ArrayPtr(value.as<qaArray_tag>());
}

ovos::OvoValue ColorTableMC::to(ovos::OvoValue) const {
    // The names below are pointers into the keys of this map, so it must stay alive and unchanged
    // until the structure has been made.
    const ColorNameTable::ColorMap rows = ColorNameTable::getInstance().getColorMap();
    std::vector<const char*> names;
    names.reserve(rows.size());
    for (const auto& row : rows) names.push_back(row.first.c_str());
    matrix::ArrayPtr structure(qaCreateStructMatrix(1, 1, fieldCount(names.size()), names.data()));
    int field = 0;
    // Walks the map in the same order as the loop that collected the names, which is what keeps
    // field number and name in step.
    for (const auto& [name, color] : rows) {
        qaArray_tag* rgb = qaCreateDoubleMatrix(1, 3, qaREAL);
        auto* data = static_cast<double*>(qaGetWritableData(rgb));
        data[0] = color.red;
        data[1] = color.green;
        data[2] = color.blue;
        qaSetFieldByNumber(structure.get(), 0, field++, rgb);
    }
    qaSetArrayScope(structure.get(), 0);
    return structure.release();
}

/// Every field is checked before any colour is stored.
ovos::OvoValue ColorTableMC::from(ovos::OvoValue handle) const {
    ColorNameTable& table = ColorNameTable::getInstance();
    const auto* array = handle.as<const qaArray_tag>();
    // Null or an array that is not a structure leaves the table as it is, without an error.
    if (array && qaIsStruct(array)) {
        // The whole list is complete before the first addition: if the third field is invalid, the
        // first two are not added either.
        for (const NewColor& added : colorsOf(array)) {
            table.addNamedColor(added.name, added.color.red, added.color.green, added.color.blue,
                                true);
        }
    }
    // The result is the same empty array as the type's default value, whatever was written.
    return qaCreateDoubleMatrix(0, 0, qaREAL);
}

ovos::OvoValue ColorTableSC::to(ovos::OvoValue) const { return nullptr; }
ovos::OvoValue ColorTableSC::from(ovos::OvoValue) const { return nullptr; }

VY_DEFINE_DATA_TYPE(ColorTable, qaCreateDoubleMatrix(0, 0, qaREAL), .sizeInBits = 0,
                    .valueSizeInBytes = 0);
VY_DEFINE_REGISTRATION(ColorTable, GenericJavaConverter<ColorTableMC>);

}  // namespace graphics::datatype
