#include "vyhost/gui/Exceptions.h"

#include "jvm/Jvm.h"
#include "support/Types.h"

namespace {

using namespace vytest;

class GeometryJava : public JvmTest {
protected:
    /// The text of the value that the type makes of the Java object that it makes of `text`.
    std::string roundTrip(const Type& type, const char* text) {
        const ovos::OwnedValue value = type.fromText(text);
        const auto object = own(type.toJava(value.get()));
        return type.toText(type.fromJava(object.get()).get());
    }
};

TEST_F(GeometryJava, CarriesEveryFixedSizeValueThereAndBack) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"Point2", "[7 -2]"},
        {"Point2d", "[0.5 -2]"},
        {"Point3", "[1 0.5 -2]"},
        {"PositivePoint3", "[1 0.5 2]"},
        {"Position", "[0.5 0.25 100 1e+06]"},
        {"ScreenPosition", "[10 20 300 400]"},
        {"Rectangle2", "[1 2 4 6]"},
        {"Inset", "[1 2 3 4]"},
        {"Matrix4x4", "[1 2 3 4;5 6 7 8;9 10 11 12;13 14 15 16]"},
        {"BoundingVolume", "[ 0 0 0 ; 1 2 3 ]"},
    };
    for (const auto& [name, text] : cases) {
        EXPECT_EQ(roundTrip(name, text), text) << name;
    }
}

TEST_F(GeometryJava, MakesComponentsPositiveForThePositivePointOnly) {
    const Type point3("Point3");
    const auto object = own(point3.toJava(point3.fromText("[0 -1 2]").get()));
    EXPECT_EQ(point3.toText(point3.fromJava(object.get()).get()), "[0 -1 2]");
    const Type positive("PositivePoint3");
    EXPECT_EQ(positive.toText(positive.fromJava(object.get()).get()), "[1 1 2]");
    EXPECT_TRUE(positive.fromJava(nullptr).get().isNull());
}

TEST_F(GeometryJava, RefusesARectangleTooWideForJava) {
    const Type type("Rectangle2");
    const ovos::OwnedValue wide = type.fromText("[-2000000000 0 2000000000 1]");
    EXPECT_THROW(type.toJava(wide.get()), gui_objects::IntOverflowException);
}

}  // namespace
