/*
 * Writes the colour of a value into the internal properties of a graphics primitive. Each exported
 * filter finds the kind of its value with `kindOf` and passes it to `writeGeometryColor`, which
 * sets colour data, type and binding, or to `writeTextColor`, which sets the colour data alone.
 * Both writers first ask whether the modes of those properties are auto, and leave the primitive
 * as it is if one is not. A value that is neither a colour nor "none" writes nothing.
 */
#include "vydatatypes/color/ColorFilters.h"

#include <optional>

#include "vydatatypes/core/ModeProperties.h"
#include "vydatatypes/shaped/PrimitiveColors.h"

namespace graphics::datatype {
namespace {

/// What a value gives a primitive.
struct PrimitiveColor {
    gui_objects::AutoPtr<qaArray_tag, gui_objects::QaArrayDtor> bytes;
    /// "truecolor" 1 or "truecoloralpha" 2.
    signed char colorType;
};

/// The value's style, as far as a primitive cares.
enum class Kind { color, none, other };

// One template serves types with and without `isNone`: where a type lacks it, the inner test is
// dropped at compile time, and a value that is no colour is `other`.
template <class Value>
Kind kindOf(const Value& value) {
    if (value.isColor()) return Kind::color;
    if constexpr (requires { value.isNone(); }) {
        if (value.isNone()) return Kind::none;
    }
    return Kind::other;
}

std::optional<PrimitiveColor> primitiveColorOf(const ColorBase& color, Kind kind) {
    if (kind == Kind::color) {
        // Alpha decides the type: 0.5 gives 2, while 1 gives 1.
        const signed char type = color.getAlpha() < 1 ? 2 : 1;
        return PrimitiveColor{color.getColorAsArray(), type};
    }
    // "None" still has bytes, those of transparent black, and needs type 2 so that its alpha of 0
    // counts.
    if (kind == Kind::none) return PrimitiveColor{RGBAColor(0, 0, 0, 0).getColorAsArray(), 2};
    return std::nullopt;
}

// The mode's name is the property's with "Mode" added: "ColorData" is asked for as
// "ColorDataMode".
bool isModeAuto(const ovos::OvoInterfacePtr& primitive, const std::string& property) {
    return vy::isModeAuto(primitive, (property + "Mode").c_str());
}

/// The names of the internal properties to write, of which an empty one is skipped.
struct GeometryProperties {
    std::string colorData = "ColorData";
    std::string colorType = "ColorType";
    std::string colorBinding = "ColorBinding";
};

void writeGeometryColor(const ovos::OvoInterfacePtr& primitive, const ColorBase& color, Kind kind,
                        const GeometryProperties& names = {}) {
    // The modes are all tested before the first write, so that one property whose mode is not auto
    // keeps the others from being written too, and the set is not changed in part.
    for (const std::string* name : {&names.colorData, &names.colorType, &names.colorBinding}) {
        if (!name->empty() && !isModeAuto(primitive, *name)) return;
    }
    const std::optional<PrimitiveColor> written = primitiveColorOf(color, kind);
    if (!written) return;
    if (!names.colorData.empty()) {
        // `written` owns the array and lives until the function returns; `data` is given the bare
        // pointer.
        const PrimitiveColorData data(written->bytes.get());
        vy::setInternalPropertyValue(primitive, names.colorData.c_str(), &data);
    }
    if (!names.colorType.empty()) {
        vy::setInternalPropertyValue(primitive, names.colorType.c_str(), &written->colorType);
    }
    if (!names.colorBinding.empty()) {
        const signed char object = 1;
        vy::setInternalPropertyValue(primitive, names.colorBinding.c_str(), &object);
    }
}

/// `noneIsEmpty`: whether "none" writes empty colour data rather than nothing.
void writeTextColor(const ovos::OvoInterfacePtr& primitive, const ColorBase& color, Kind kind,
                    const std::string& name = "ColorData", bool noneIsEmpty = false) {
    if (!isModeAuto(primitive, name)) return;
    if (kind == Kind::color) {
        const PrimitiveRGBAScalar data(color.getColorAsArray().get());
        vy::setInternalPropertyValue(primitive, name.c_str(), &data);
    } else if (kind == Kind::none && noneIsEmpty) {
        // Data made from a null array stands for "none" here. Without `noneIsEmpty` the primitive
        // keeps the colour data it had.
        const PrimitiveRGBAScalar empty(nullptr);
        vy::setInternalPropertyValue(primitive, name.c_str(), &empty);
    }
}

}  // namespace

void filter_RGBAColorToGeometryPrimitive(ovos::OvoInterfacePtr primitive, const RGBAColor& color) {
    writeGeometryColor(primitive, color, kindOf(color));
}

void filter_RGBAColorToPrimitiveContainerPrimitive(ovos::OvoInterfacePtr primitive,
                                                   const RGBAColor& color,
                                                   const std::string& colorData,
                                                   const std::string& colorType,
                                                   const std::string& colorBinding) {
    // The braces fill `GeometryProperties` by position, so these arguments must keep the order of
    // its fields.
    writeGeometryColor(primitive, color, kindOf(color), {colorData, colorType, colorBinding});
}

void filter_RGBAColorToTextPrimitive(ovos::OvoInterfacePtr primitive, const RGBAColor& color,
                                     const std::string& colorData) {
    writeTextColor(primitive, color, kindOf(color), colorData, true);
}

// Defines the geometry and the text filter of one type. The text filter takes the defaults of
// `writeTextColor`, so that "none" leaves "ColorData" alone. The closing `static_assert` takes the
// semicolon after each use.
#define VY_DEFINE_COLOR_FILTERS(Name)                                                             \
    void filter_##Name##ToGeometryPrimitive(ovos::OvoInterfacePtr primitive, const Name& color) { \
        writeGeometryColor(primitive, color, kindOf(color));                                      \
    }                                                                                             \
    void filter_##Name##ToTextPrimitive(ovos::OvoInterfacePtr primitive, const Name& color) {     \
        writeTextColor(primitive, color, kindOf(color));                                          \
    }                                                                                             \
    static_assert(true)

VY_DEFINE_COLOR_FILTERS(RGBAutoNoneColor);
VY_DEFINE_COLOR_FILTERS(RGBFlatNoneColor);
VY_DEFINE_COLOR_FILTERS(RGBInterpColor);
VY_DEFINE_COLOR_FILTERS(RGBInterpNoneColor);

// Written out because the macro would define a text filter for the type as well.
void filter_RGBColorToGeometryPrimitive(ovos::OvoInterfacePtr primitive, const RGBColor& color) {
    writeGeometryColor(primitive, color, kindOf(color));
}

}  // namespace graphics::datatype
