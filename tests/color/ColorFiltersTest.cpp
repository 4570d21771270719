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

const ovos::OvoDataType* typeNamed(const std::string& name) { return Type(name).get(); }

/// A primitive whose mode properties are of a keyword type, in which the code 0 stands for "auto"
/// as it does in every mode type, and whose colour type and binding hold such codes too.
struct Primitive : testing::Test {
    static const ovos::OvoClass& primitiveClass() {
        const ovos::OvoDataType* code = typeNamed("LineStyle");
        return vyhost::defineClass("test.color.Primitive",
                                   {.properties = {
                                        {"ColorDataMode", code},
                                        {"ColorTypeMode", code},
                                        {"ColorBindingMode", code},
                                        {"ColorData_I", typeNamed("PrimitiveColorData")},
                                        {"ColorType_I", code},
                                        {"ColorBinding_I", code},
                                        {"TextColor_I", typeNamed("PrimitiveRGBAScalar")},
                                        {"TextColorMode", code},
                                    }});
    }

    const ovos::OvoPropInfo& property(const char* name) const {
        return *ovos::OvoPropInfoPtrHelper::getObject(
            object->findProperty(ovos::internal::makeInterned(name)));
    }
    void setCode(const char* name, signed char code) const {
        property(name).setValue(object, &code);
    }
    void setManual(const char* mode) const { setCode(mode, 1); }

    /// The colour data, as "empty" before any is written, and the codes of the colour type and
    /// binding, 9 when they were not written.
    std::string written(const char* data = "ColorData_I") const {
        const ovos::OwnedValue value = property(data).getValue(object);
        const auto* colors = value.as<const ArrayBase>();
        std::string text =
            colors ? (colors->getPtr() ? describe(colors->getPtr()) : "empty") : "none";
        for (const char* code : {"ColorType_I", "ColorBinding_I"}) {
            text += " " + std::to_string(*property(code).getValue(object).as<const signed char>());
        }
        return text;
    }

    void SetUp() override {
        for (const char* name :
             {"ColorDataMode", "ColorTypeMode", "ColorBindingMode", "TextColorMode"}) {
            setCode(name, 0);
        }
        setCode("ColorType_I", 9);
        setCode("ColorBinding_I", 9);
    }

    const ovos::OvoInterfacePtr object = primitiveClass().createObject();
};

TEST_F(Primitive, ColoursAndNoneAreWrittenOtherKeywordsNot) {
    filter_RGBAutoNoneColorToGeometryPrimitive(object,
                                               RGBAutoNoneColor(RGBAutoNoneColorStyle::kAuto));
    filter_RGBFlatNoneColorToGeometryPrimitive(object,
                                               RGBFlatNoneColor(RGBFlatNoneColorStyle::kFlat));
    filter_RGBInterpColorToGeometryPrimitive(object, RGBInterpColor(RGBInterpColorStyle::kInterp));
    filter_RGBInterpNoneColorToGeometryPrimitive(
        object, RGBInterpNoneColor(RGBInterpNoneColorStyle::kInterp));
    EXPECT_EQ(written(), "empty 9 9");

    filter_RGBFlatNoneColorToGeometryPrimitive(object,
                                               RGBFlatNoneColor(RGBFlatNoneColorStyle::kNone));
    EXPECT_EQ(written(), "uint8 4x1 [0;0;0;0] 2 1");
    filter_RGBColorToGeometryPrimitive(object, RGBColor(1, 0, 0));
    EXPECT_EQ(written(), "uint8 4x1 [255;0;0;255] 1 1");
    filter_RGBAColorToGeometryPrimitive(object, RGBAColor(0, 0, 1, 0.5));
    EXPECT_EQ(written(), "uint8 4x1 [0;0;255;128] 2 1");
}

TEST_F(Primitive, OneManualModeStopsEveryWrite) {
    setManual("ColorBindingMode");
    filter_RGBColorToGeometryPrimitive(object, RGBColor(1, 0, 0));
    filter_RGBAColorToGeometryPrimitive(object, RGBAColor(1, 0, 0, 1));
    EXPECT_EQ(written(), "empty 9 9");

    // A container names its own properties, and skips those it leaves empty.
    filter_RGBAColorToPrimitiveContainerPrimitive(object, RGBAColor(0, 1, 0, 1), "ColorData", "",
                                                  "");
    EXPECT_EQ(written(), "uint8 4x1 [0;255;0;255] 9 9");
    filter_RGBAColorToPrimitiveContainerPrimitive(object, RGBAColor(1, 1, 1, 1), "", "", "");
    EXPECT_EQ(written(), "uint8 4x1 [0;255;0;255] 9 9");
}

TEST_F(Primitive, TextGetsColourDataOnly) {
    filter_RGBAutoNoneColorToTextPrimitive(object, RGBAutoNoneColor(RGBAutoNoneColorStyle::kNone));
    filter_RGBInterpNoneColorToTextPrimitive(object,
                                             RGBInterpNoneColor(RGBInterpNoneColorStyle::kNone));
    EXPECT_EQ(written(), "empty 9 9");
    filter_RGBInterpColorToTextPrimitive(object, RGBInterpColor(0, 1, 1));
    EXPECT_EQ(written(), "uint8 4x1 [0;255;255;255] 9 9");

    filter_RGBAColorToTextPrimitive(object, RGBAColor(1, 0, 0, 1), "TextColor");
    EXPECT_EQ(written("TextColor_I"), "uint8 4x1 [255;0;0;255] 9 9");
    filter_RGBAColorToTextPrimitive(object, RGBAColor(RGBAColorStyle::kNone), "TextColor");
    EXPECT_EQ(written("TextColor_I"), "empty 9 9");
}

TEST_F(Primitive, AMissingPropertyIsNamed) {
    const ovos::OvoInterfacePtr bare = vyhost::defineClass("test.color.Bare").createObject();
    const Error missing = errorOf([&] { filter_RGBColorToGeometryPrimitive(bare, RGBColor()); });
    EXPECT_EQ(missing.id, "NORVIX:vy:ChildModePropNotFound");
    EXPECT_EQ(missing.arguments, (std::vector<std::string>{"ColorDataMode"}));
    EXPECT_EQ(
        errorOf([&] { filter_RGBAColorToTextPrimitive(object, RGBAColor(), "Missing"); }).arguments,
        (std::vector<std::string>{"MissingMode"}));
}

}  // namespace
}  // namespace vytest
