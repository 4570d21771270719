#include "vydatatypes/colorarray/ColorMatrix.h"
#include "vydatatypes/colorarray/ColorOrder.h"
#include "vydatatypes/colorarray/Transparency.h"
#include "vyhost/objects/Conversion.h"

#include "jvm/Jvm.h"
#include "support/Types.h"

namespace {

using graphics::datatype::RGBMatrixColor;
using vytest::describe;

class ColorArraysInJava : public vytest::JvmTest {
protected:
    std::string inJava(const vytest::Type& type, ovos::OvoValue value) {
        return describe(own(type.toJava(value)).get());
    }
};

TEST_F(ColorArraysInJava, AMatrixShowsOnlyItsOnlyColor) {
    const vytest::Type type("RGBMatrixColor");
    const double red[] = {0.2, 1}, green[] = {0.4, 1}, blue[] = {0.6, 1};
    const RGBMatrixColor one(red, green, blue, 1), two(red, green, blue, 2), none(red, red, red, 0);
    EXPECT_EQ(inJava(type, &one), "com.quorvane.vy.types.VYStyledColor [0.2, 0.4, 0.6, 1.0] of []");
    EXPECT_EQ(inJava(type, &two), "com.quorvane.vy.types.VYStyledColor [0.0, 0.0, 0.0, 1.0] of []");
    EXPECT_EQ(inJava(type, &none),
              "com.quorvane.vy.types.VYStyledColor [0.0, 0.0, 0.0, 1.0] of []");
    EXPECT_EQ(inJava(vytest::Type("RGBMatrixFlatNoneColor"),
                     vytest::Type("RGBMatrixFlatNoneColor").fromText("none").get()),
              "com.quorvane.vy.types.VYStyledColor none of [flat, none]");
}

TEST_F(ColorArraysInJava, AColorOrderTravelsAsFloats) {
    const vytest::Type type("ColorOrder");
    const ovos::OwnedValue doubles = type.fromArray(vytest::row({0.1, 0.5, 1}));
    const ovos::OwnedValue singles = type.fromArray(vytest::row<float>({0.1F, 0.5F, 1}));
    const std::string shown = inJava(type, doubles.get());
    EXPECT_EQ(shown.substr(0, shown.find(' ')),
              "com.quorvane.nvwidgets.inspector.types.ColorArray");
    EXPECT_EQ(inJava(type, singles.get()), shown);

    const ovos::OwnedValue back = type.fromJava(own(type.toJava(doubles.get())).get());
    EXPECT_EQ(type.toArray(back.get()), "double 1x3 [0.10000000149011612 0.5 1]");
    EXPECT_EQ(describe(own(type.toJava(type.fromText("[]").get())).get()), "null");

    // A colour array whose colours cannot be read: the call fails in Java.
    const auto broken = own(type.toJava(doubles.get()));
    const auto arrayClass = own(env->GetObjectClass(broken.get()));
    env->SetObjectField(broken.get(),
                        env->GetFieldID(arrayClass.get(), "colors", "[Ljava/awt/Color;"), nullptr);
    EXPECT_EQ(vytest::errorOf([&] { type.fromJava(broken.get()); }).id,
              "NORVIX:JavaConversion:JNIFailedCallingMethod");
}

TEST_F(ColorArraysInJava, AMeshAlphaOfAStyleWithoutKeywordGoesAsNoValue) {
    using graphics::datatype::MeshAlpha;
    using graphics::datatype::MeshAlphaStyle;
    const vytest::Type type("MeshAlpha");
    MeshAlpha unnamed(0.5);
    unnamed.setStyle(static_cast<MeshAlphaStyle::value>(7));
    EXPECT_EQ(inJava(type, &unnamed), "null");
    const MeshAlpha flat(MeshAlphaStyle::kFlat, 1);
    EXPECT_EQ(inJava(type, &flat), "com.quorvane.vy.types.VYAlpha style 0");
}

TEST_F(ColorArraysInJava, TheColorTableGoesBothWaysAsAHostArray) {
    const vytest::Type type("ColorTable");
    const std::string listed = type.toArray(nullptr);
    const std::string shown = inJava(type, nullptr);
    EXPECT_EQ(shown.substr(0, shown.find(' ')), "com.quorvane.kwb.types.NVArrayRef");

    // A name set from Java is read by every colour type; the name is this program's own.
    const ovos::JavaTypeConversion* generic =
        ovos::JavaTypeConversion::getConversion(ovos::internal::makeInterned("any"));
    const vytest::Array added = vytest::structure({{"javaviolet", vytest::row({0.5, 0, 1})}});
    const auto object = own(generic->to(added.get()).as<_jobject>());
    EXPECT_FALSE(type.fromJava(object.get()).get().isNull());
    EXPECT_EQ(vytest::Type("RGBMatrixColor").textToText("javaviolet"), "[ 0.5 0 1 ]");
    EXPECT_NE(type.toArray(nullptr), listed);
}

}  // namespace
