/*
 * Runs the colour filters on made-up primitives and checks what they leave in the internal colour
 * data, type and binding properties. Each test takes a primitive from the fixture, may set a mode
 * to manual, calls filters, and then compares the text that `written` makes of all three
 * properties together, so a partial write shows up as clearly as a wrong one. The fixture's two
 * objects live for one test; a test that needs an untouched primitive for each step makes more
 * with `newGeometry`. Errors for properties a class lacks are checked last, on a class that has
 * none.
 */
#include <string>

#include <gtest/gtest.h>

#include "vydatatypes/color/ColorFilters.h"
#include "vydatatypes/shaped/PrimitiveColors.h"
#include "vyhost/objects/Class.h"
#include "vyhost/objects/Repository.h"

#include "support/Types.h"

namespace vytest {
namespace {

using namespace graphics::datatype;

/// Primitives whose properties have the types of a real primitive's: the modes are auto or
/// manual, the colour type and binding their own keywords. A geometry primitive takes colour data
/// of any shape, a text primitive one colour; both have a second colour of the same kind,
/// "EdgeColor", for the filters that are given their property names.
struct Primitives : testing::Test {
    // `colorData` names the type of both colour data properties and is the one difference between
    // the two kinds of primitive. `newGeometry` calls this for each object, so the same class name
    // is defined repeatedly, with equal properties each time.
    static const ovos::OvoClass& classOf(const char* name, const char* colorData) {
        vyhost::ClassDefinition definition;
        // The modes carry no "_I" because they are the public switches the filters consult, while
        // the values written are in the "_I" properties below.
        for (const char* mode : {"ColorDataMode", "ColorTypeMode", "ColorBindingMode",
                                 "EdgeColorMode", "EdgeTypeMode", "EdgeBindingMode"}) {
            definition.properties.push_back({mode, Type("AutoManual").get()});
        }
        for (const char* data : {"ColorData_I", "EdgeColor_I"})
            definition.properties.push_back({data, Type(colorData).get()});
        for (const char* colorType : {"ColorType_I", "EdgeType_I"})
            definition.properties.push_back({colorType, Type("ColorType").get()});
        for (const char* binding : {"ColorBinding_I", "EdgeBinding_I"})
            definition.properties.push_back({binding, Type("DataBinding").get()});
        return vyhost::defineClass(name, definition);
    }

    // The name must be one that `classOf` has defined, since the found property is dereferenced
    // without a test. It is interned first because the lookup takes an interned string.
    static const ovos::OvoPropInfo& property(const ovos::OvoInterfacePtr& object,
                                             const std::string& name) {
        return *ovos::OvoPropInfoPtrHelper::getObject(
            object->findProperty(ovos::internal::makeInterned(name.c_str())));
    }
    // The keyword is parsed by the AutoManual type and stored through the property itself, so
    // `mode` has to name a property of that type.
    static void setManual(const ovos::OvoInterfacePtr& object, const char* mode) {
        const ovos::OvoPropInfo& info = property(object, mode);
        info.setValue(object, Type("AutoManual").fromText("manual").get());
    }

    /// The colour data ("no data" while it holds none), colour type and binding of the internal
    /// properties that begin with `prefix`, which start as "colormapped" and "none".
    static std::string written(const ovos::OvoInterfacePtr& object,
                               const std::string& prefix = "Color",
                               const std::string& data = "Data") {
        // The data property does not follow one naming pattern, hence the separate `data`
        // argument: the defaults give "ColorData_I", while "Edge" with "Color" gives
        // "EdgeColor_I". The value stays in a variable because `array` is reached through it and
        // is still read by `describe`.
        const ovos::OwnedValue colors = property(object, prefix + data + "_I").getValue(object);
        const qaArray_tag* array = colors.as<const ArrayBase>()->getPtr();
        std::string text = array ? describe(array) : "no data";
        for (const char* name : {"Type_I", "Binding_I"}) {
            // The property's own data type supplies the conversion to text, so one loop serves
            // both the colour type and the binding.
            const ovos::OvoPropInfo& info = property(object, prefix + name);
            text += " " + Type(info.getDataType()->getName()).toText(info.getValue(object).get());
        }
        return text;
    }

    // Static, so that loops can take a fresh primitive whatever has happened to the fixture's own.
    static ovos::OvoInterfacePtr newGeometry() {
        return classOf("test.color.GeometryPrimitive", "PrimitiveColorData").createObject();
    }

    // GoogleTest builds a new fixture for each test, so writes to these two objects do not carry
    // over to the next one.
    const ovos::OvoInterfacePtr geometry = newGeometry();
    const ovos::OvoInterfacePtr text =
        classOf("test.color.TextPrimitive", "PrimitiveRGBAScalar").createObject();
};

// What `written` gives for a primitive that no filter has changed: data, type and binding in that
// order.
constexpr auto nothing = "no data colormapped none";
// How "none" appears on a geometry primitive: it is written as a colour with zero alpha, not left
// out.
constexpr auto transparentBlack = "uint8 4x1 [0;0;0;0] truecoloralpha object";

// Keywords such as auto, flat and interp are no colours, so the filters must leave the primitive
// as it was; "none" and real colours do get written.
TEST_F(Primitives, GeometryGetsColoursAndNoneButNoOtherKeyword) {
    filter_RGBAutoNoneColorToGeometryPrimitive(geometry,
                                               RGBAutoNoneColor(RGBAutoNoneColorStyle::kAuto));
    filter_RGBFlatNoneColorToGeometryPrimitive(geometry,
                                               RGBFlatNoneColor(RGBFlatNoneColorStyle::kFlat));
    filter_RGBInterpColorToGeometryPrimitive(geometry,
                                             RGBInterpColor(RGBInterpColorStyle::kInterp));
    filter_RGBInterpNoneColorToGeometryPrimitive(
        geometry, RGBInterpNoneColor(RGBInterpNoneColorStyle::kInterp));
    // One check is enough for the four calls above, since they act on the same object and none of
    // them may leave a mark.
    EXPECT_EQ(written(geometry), nothing);

    // The filter is a plain function pointer. The lambdas in the table convert to it because they
    // capture nothing, and their `auto` parameter is deduced from the pointer's type.
    struct Case {
        void (*filter)(const ovos::OvoInterfacePtr&);
        const char* expected;
    };
    // Components become bytes by scaling with 255 and rounding: alpha 0.5 is 127.5 and gives 128,
    // alpha 0.25 is 63.75 and gives 64. An opaque colour is expected as "truecolor", a translucent
    // one as "truecoloralpha".
    const Case cases[] = {
        {[](const auto& p) { filter_RGBColorToGeometryPrimitive(p, RGBColor(1, 0, 0)); },
         "uint8 4x1 [255;0;0;255] truecolor object"},
        {[](const auto& p) { filter_RGBAColorToGeometryPrimitive(p, RGBAColor(0, 0, 1, 0.5)); },
         "uint8 4x1 [0;0;255;128] truecoloralpha object"},
        {[](const auto& p) {
             filter_RGBAColorToGeometryPrimitive(p, RGBAColor(RGBAColorStyle::kNone));
         },
         transparentBlack},
        {[](const auto& p) {
             filter_RGBAutoNoneColorToGeometryPrimitive(p, RGBAutoNoneColor(0, 1, 0));
         },
         "uint8 4x1 [0;255;0;255] truecolor object"},
        {[](const auto& p) {
             filter_RGBAutoNoneColorToGeometryPrimitive(
                 p, RGBAutoNoneColor(RGBAutoNoneColorStyle::kNone));
         },
         transparentBlack},
        {[](const auto& p) {
             filter_RGBFlatNoneColorToGeometryPrimitive(
                 p, RGBFlatNoneColor(RGBFlatNoneColorStyle::kNone));
         },
         transparentBlack},
        {[](const auto& p) {
             filter_RGBInterpNoneColorToGeometryPrimitive(
                 p, RGBInterpNoneColor(RGBInterpNoneColorStyle::kNone));
         },
         transparentBlack},
        {[](const auto& p) {
             filter_RGBInterpColorToGeometryPrimitive(p, RGBInterpColor("0 0 1 0.25"));
         },
         "uint8 4x1 [0;0;255;64] truecoloralpha object"},
    };
    for (const Case& c : cases) {
        // Several neighbouring cases expect the same text, so a shared primitive would let a
        // filter that wrote nothing pass on the result of the one before.
        const ovos::OvoInterfacePtr primitive = newGeometry();
        c.filter(primitive);
        EXPECT_EQ(written(primitive), c.expected);
    }
}

// A single manual mode holds back all three properties, not just its own: with only
// "ColorBindingMode" manual, the data and type must stay unchanged too.
TEST_F(Primitives, EachManualModeStopsEveryWrite) {
    for (const char* mode : {"ColorDataMode", "ColorTypeMode", "ColorBindingMode"}) {
        const ovos::OvoInterfacePtr primitive = newGeometry();
        setManual(primitive, mode);
        filter_RGBColorToGeometryPrimitive(primitive, RGBColor(1, 0, 0));
        filter_RGBAColorToGeometryPrimitive(primitive, RGBAColor(1, 0, 0, 1));
        // This "none" would be written as transparent black if the modes were automatic, so it is
        // held back like the colours above it.
        filter_RGBFlatNoneColorToGeometryPrimitive(primitive,
                                                   RGBFlatNoneColor(RGBFlatNoneColorStyle::kNone));
        EXPECT_EQ(written(primitive), nothing) << mode;
    }
}

TEST_F(Primitives, AContainerWritesTheNamesItIsGiven) {
    // Manual on the "Color" side on purpose: the filter is given "Edge" names, so it must consult
    // "EdgeColorMode" and its companions and not be stopped by this one.
    setManual(geometry, "ColorDataMode");
    filter_RGBAColorToPrimitiveContainerPrimitive(geometry, RGBAColor(0, 1, 0, 1), "EdgeColor",
                                                  "EdgeType", "EdgeBinding");
    EXPECT_EQ(written(geometry, "Edge", "Color"), "uint8 4x1 [0;255;0;255] truecolor object");
    EXPECT_EQ(written(geometry), nothing);

    // Empty names are neither read nor written: the manual mode of the type is not asked.
    const ovos::OvoInterfacePtr other = newGeometry();
    setManual(other, "EdgeTypeMode");
    // Only the data name is given, so the data turns to transparent black while type and binding
    // keep their starting values.
    filter_RGBAColorToPrimitiveContainerPrimitive(other, RGBAColor(RGBAColorStyle::kNone),
                                                  "EdgeColor", "", "");
    EXPECT_EQ(written(other, "Edge", "Color"), "uint8 4x1 [0;0;0;0] colormapped none");
    // With no names at all the white goes nowhere. The earlier black must remain, whereas a write
    // would show as 255s.
    filter_RGBAColorToPrimitiveContainerPrimitive(other, RGBAColor(1, 1, 1, 1), "", "", "");
    EXPECT_EQ(written(other, "Edge", "Color"), "uint8 4x1 [0;0;0;0] colormapped none");
}

TEST_F(Primitives, TextGetsColourDataOnly) {
    // A text primitive ignores "none" from these three types, unlike a geometry primitive, which
    // stores it as transparent black.
    filter_RGBAutoNoneColorToTextPrimitive(text, RGBAutoNoneColor(RGBAutoNoneColorStyle::kNone));
    filter_RGBFlatNoneColorToTextPrimitive(text, RGBFlatNoneColor(RGBFlatNoneColorStyle::kNone));
    filter_RGBInterpNoneColorToTextPrimitive(text,
                                             RGBInterpNoneColor(RGBInterpNoneColorStyle::kNone));
    filter_RGBInterpColorToTextPrimitive(text, RGBInterpColor(RGBInterpColorStyle::kInterp));
    EXPECT_EQ(written(text), nothing);

    filter_RGBFlatNoneColorToTextPrimitive(text, RGBFlatNoneColor(1, 0, 1));
    // Only the data changes. Type and binding exist on this class too, but the text filters leave
    // them at their starting values.
    EXPECT_EQ(written(text), "uint8 4x1 [255;0;255;255] colormapped none");
    filter_RGBInterpColorToTextPrimitive(text, RGBInterpColor(0, 1, 1));
    EXPECT_EQ(written(text), "uint8 4x1 [0;255;255;255] colormapped none");

    // The filter for RGBAColor is told which property to fill, and reads the mode named after it,
    // here "EdgeColorMode".
    filter_RGBAColorToTextPrimitive(text, RGBAColor(1, 0, 0, 1), "EdgeColor");
    EXPECT_EQ(written(text, "Edge", "Color"), "uint8 4x1 [255;0;0;255] colormapped none");
    // An RGBAColor's "none" empties the colour data.
    filter_RGBAColorToTextPrimitive(text, RGBAColor(RGBAColorStyle::kNone), "EdgeColor");
    EXPECT_EQ(written(text, "Edge", "Color"), nothing);

    // The black that follows is refused, so the cyan written earlier in this test has to survive.
    setManual(text, "ColorDataMode");
    filter_RGBAutoNoneColorToTextPrimitive(text, RGBAutoNoneColor(0, 0, 0));
    EXPECT_EQ(written(text), "uint8 4x1 [0;255;255;255] colormapped none");
}

TEST_F(Primitives, AMissingPropertyIsNamed) {
    const ovos::OvoInterfacePtr bare = vyhost::defineClass("test.color.Bare").createObject();
    // The mode is looked up before anything is written, so the first name reported is that of the
    // data mode and not of a value property.
    const Error missing = errorOf([&] { filter_RGBColorToGeometryPrimitive(bare, RGBColor()); });
    EXPECT_EQ(missing.id, "NORVIX:vy:ChildModePropNotFound");
    EXPECT_EQ(missing.arguments, (std::vector<std::string>{"ColorDataMode"}));
    // The mode's name is the given name with "Mode" added, so "Missing" is reported as
    // "MissingMode". This text class has properties, but none by that name.
    EXPECT_EQ(
        errorOf([&] { filter_RGBAColorToTextPrimitive(text, RGBAColor(), "Missing"); }).arguments,
        (std::vector<std::string>{"MissingMode"}));
}

}  // namespace
}  // namespace vytest
