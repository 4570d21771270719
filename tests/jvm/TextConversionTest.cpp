#include "vyhost/java/Bridge.h"

#include "jvm/Jvm.h"
#include "support/Types.h"

namespace {

using namespace vytest;

class TextConversion : public JvmTest {
protected:
    std::string toJava(const Type& type, const Array& array) {
        const ovos::OwnedValue value = type.fromArray(array);
        return describe(own(type.toJava(value.get())).get());
    }
    std::string roundTrip(const Type& type, const std::u16string& text) {
        const auto string = own(nvjCreateStringFromUString(env, text));
        const ovos::OwnedValue value = type.fromJava(string.get());
        return describe(own(type.toJava(value.get())).get());
    }
};

TEST_F(TextConversion, TextPositionsBecomePointsOfThreeNumbers) {
    const Type position("TextPosition");
    EXPECT_EQ(toJava(position, row({1, 2})),
              "com.quorvane.vy.types.VYPoint3 VYPoint3[1.0, 2.0, 0.0]");
    EXPECT_EQ(toJava(position, column({1, 2, 3})),
              "com.quorvane.vy.types.VYPoint3 VYPoint3[1.0, 2.0, 3.0]");
    EXPECT_EQ(toJava(position, row<std::int32_t>({1, 2})), "null");
    EXPECT_EQ(toJava(position, zeros({0, 0})), "null");
    EXPECT_EQ(errorOf([&] {
                  toJava(position, row({1, NaN, 3}));
              }).id,
              "NORVIX:vydatatypes:TextPositionConversionError");
    const Error refused = errorOf([&] { position.fromJava(nullptr); });
    EXPECT_EQ(refused.id, "NORVIX:JavaConversion:InputMustNotBeNull");
    EXPECT_EQ(refused.arguments.at(0), "text postion");
}

TEST_F(TextConversion, OneTextKeepsEveryCharacter) {
    const std::u16string wide{u'G', u'\u00FC', 0xD83D, 0xDE00, 0, u'z'};
    EXPECT_EQ(roundTrip(Type("UTF16String"), wide),
              describe(own(nvjCreateStringFromUString(env, wide)).get()));
    EXPECT_EQ(roundTrip(Type("PrintfFormat"), u"%5.1f \U0001F600"), "java.lang.String %5.1f 😀");
    EXPECT_EQ(errorOf([&] { roundTrip(Type("PrintfFormat"), u"%d%d"); }).id,
              "NORVIX:datatypes:PrintfFormatDataType:InvalidFormat");
    EXPECT_EQ(describe(own(Type("PrintfFormat").toJava(nullptr)).get()), "java.lang.String ");
    const ovos::OwnedValue empty = Type("PrintfFormat").fromJava(nullptr);
    EXPECT_TRUE(empty.get().as<const std::u16string>()->empty());
    EXPECT_EQ(errorOf([&] {
                  Type("PrintfFormat").fromJava(own(nvjCreateDoubleArray(0, nullptr)).get());
              }).id,
              "NORVIX:JavaConversion:InputParameterInstance");
}

TEST_F(TextConversion, TextsWithoutJavaClassesTravelAsArrays) {
    EXPECT_EQ(toJava(Type("UIChar"), chars("x")).substr(0, 33),
              "com.quorvane.kwb.types.NVArrayRef");
    EXPECT_EQ(describe(own(Type("NumericOrString").toJava(nullptr)).get()), "null");
    EXPECT_EQ(toJava(Type("UIStrings"), cell({chars("a"), strings({"é"})})),
              "java.lang.String[] [a, é]");
}

TEST_F(TextConversion, NoStringsFromJavaAreTheDefaultList) {
    const Type list("NStrings");
    const auto stringClass = own(env->FindClass("java/lang/String"));
    const auto none = own(nvjCreateObjectArray(0, stringClass.get(), nullptr));
    for (const jobject object : {static_cast<jobject>(nullptr), none.get()}) {
        const ovos::OwnedValue value = list.fromJava(object);
        EXPECT_TRUE(list->isEqual(value.get(), list->getDefaultValue()));
        EXPECT_EQ(list.toArray(value.get()), list.toArray(list->getDefaultValue()));
    }
}

}  // namespace
