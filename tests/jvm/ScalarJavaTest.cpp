#include "vyhost/java/Bridge.h"

#include "jvm/Jvm.h"
#include "support/Types.h"

namespace vytest {
namespace {

using ovos::OvoValue;

class ScalarsInJava : public JvmTest {
protected:
    vyhost::LocalRef<> newObject(const char* type, const char* signature, jvalue argument) const {
        const auto found = own(nvjFindClass(type));
        return own(env->NewObjectA(found.get(), env->GetMethodID(found.get(), "<init>", signature),
                                   &argument));
    }
    vyhost::LocalRef<> vyDouble(double value) const {
        return newObject("com/quorvane/vy/types/VYDouble", "(D)V", {.d = value});
    }
    /// What the Java object becomes, as text, or the error.
    std::string fromJava(const Type& type, jobject object) const {
        std::string text;
        const Error error = errorOf([&] { text = type.toText(type.fromJava(object).get()); });
        return error.id.empty() ? text : error.id;
    }
    std::string toJava(const Type& type, const char* text) const {
        return describe(own(type.toJava(type.fromText(text).get())).get());
    }
};

TEST_F(ScalarsInJava, FiniteTravelsAsAVYDouble) {
    const Type type("Finite");
    EXPECT_EQ(toJava(type, "7"), "com.quorvane.vy.types.VYDouble 7.0");
    EXPECT_EQ(fromJava(type, vyDouble(-2.5).get()), "[-2.5]");
    EXPECT_EQ(fromJava(type, vyDouble(NaN).get()), "NORVIX:datatypes:InvalidFiniteValue");
    EXPECT_EQ(fromJava(type, nullptr), "NORVIX:JavaConversion:InvalidValue");
    EXPECT_EQ(fromJava(type, newObject("java/lang/Double", "(D)V", {.d = 1}).get()),
              "NORVIX:JavaConversion:InputParameterInstance");
    EXPECT_EQ(describe(own(type.toJava(nullptr)).get()), "null");
}

TEST_F(ScalarsInJava, RangedScalarsTravelAsVYDoublesOrArrays) {
    EXPECT_EQ(toJava(Type("ZeroToOne"), "0.5"), "com.quorvane.vy.types.VYDouble 0.5");
    const Type lighting("LightingStrength");
    const auto quarter = own(lighting.toJava(lighting.fromText("0.25").get()));
    EXPECT_EQ(fromJava(lighting, quarter.get()), "[0.25]");
    const auto* generic =
        ovos::JavaTypeConversion::getConversion(ovos::internal::makeInterned("any"));
    const auto twoInJava = own(generic->to(scalar(2).get()).as<_jobject>());
    EXPECT_EQ(fromJava(lighting, twoInJava.get()), "NORVIX:datatypes:OutsideRange0to1");
    EXPECT_EQ(fromJava(Type("PositiveWithZero"), vyDouble(-1).get()),
              "NORVIX:datatypes:PositiveWithZeroDataType:MustBeNotNegative");
}

TEST_F(ScalarsInJava, EveryScalarMadeInJavaIsALocalReference) {
    // The first conversion of a kind loads its classes, which the virtual machine and the bridge
    // keep for good; what counts is that no conversion after it leaves a reference behind.
    const auto globalsLeftBySecond = [this](const char* name, const char* expected) {
        const Type type(name);
        EXPECT_EQ(toJava(type, "1").find(expected), 0U);
        const int globals = globalReferenceCount();
        EXPECT_EQ(toJava(type, "1").find(expected), 0U);
        return globalReferenceCount() - globals;
    };
    for (const char* name : {"NoNaN", "Positive", "PositiveInteger", "PositiveIntegerWithZero",
                             "PositiveWithZero", "RealWithNoInfs", "ZeroToOne", "Finite"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(globalsLeftBySecond(name, "com.quorvane.vy.types.VYDouble 1.0"), 0);
    }
    EXPECT_EQ(globalsLeftBySecond("LightingStrength", "com.quorvane.kwb.types.NVArrayRef"), 0);
}

TEST_F(ScalarsInJava, SeriesIndexTravelsAsAnArray) {
    const Type type("SeriesIndex");
    for (const char* text : {"42", "none"}) {
        const auto object = own(type.toJava(type.fromText(text).get()));
        EXPECT_EQ(fromJava(type, object.get()), text);
    }
}

TEST_F(ScalarsInJava, OnOffTravelsAsABoolean) {
    const Type type("on_off");
    EXPECT_EQ(describe(own(type.toJava(OvoValue::fromInteger(1))).get()), "java.lang.Boolean true");
    EXPECT_EQ(describe(own(type.toJava(nullptr)).get()), "java.lang.Boolean false");
    EXPECT_EQ(fromJava(type, newObject("java/lang/Boolean", "(Z)V", {.z = JNI_TRUE}).get()), "on");
    EXPECT_EQ(fromJava(type, vyDouble(1).get()), "NORVIX:JavaConversion:InputParameterInstance");
}

}  // namespace
}  // namespace vytest
