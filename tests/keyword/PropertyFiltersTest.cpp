/*
 * Checks how style codes are converted, how values reach a property stored under an internal name,
 * and how a mode property is read as automatic. A small helper class defines a fresh host class
 * for the properties a test asks for, creates one object of it, and reads or writes those
 * properties as text. The tests pass that object to the library functions and then look at the
 * stored text. Failed lookups are checked by error identifier and by the property name the error
 * carries.
 */
#include <gtest/gtest.h>

#include "vydatatypes/core/ModeProperties.h"
#include "vydatatypes/keyword/Keywords.h"
#include "vydatatypes/keyword/PrimitiveStyles.h"
#include "vyhost/objects/Class.h"
#include "vyhost/objects/Repository.h"

#include "support/Types.h"

namespace vytest {
namespace {

using namespace graphics::datatype;
using ovos::OvoInterfacePtr;

/// A host type, or else one of the library's.
const ovos::OvoDataType* typeNamed(const char* name) {
    // The host repository is asked first, and the library's wrapper is used when that gives null,
    // so one list of properties can mix both kinds, such as asciiString and AutoManual.
    const ovos::OvoDataType* type =
        ovos::OvoTypeRepository::getType(ovos::internal::makeInterned(name));
    return type ? type : Type(name).get();
}

/// An object of a class of its own, with stored properties of the given names and types.
class Primitive {
public:
    Primitive(std::initializer_list<std::pair<const char*, const char*>> properties)
        : class_(defineClass(properties)), object_(class_.createObject()) {}
    ~Primitive() { object_->deleteObject(); }

    const OvoInterfacePtr& object() const { return object_; }
    const ovos::OvoPropInfo& property(const char* name) const {
        // The search result is dereferenced without a test, so the name must be one of those
        // passed to the constructor.
        return *class_.findProperty(ovos::internal::makeInterned(name));
    }
    /// The property's value as its text conversion shows it.
    std::string text(const char* name) const {
        const ovos::OvoPropInfo& info = property(name);
        return Type(info.getDataType()->getName()).toText(info.getValue(object_).get());
    }
    void set(const char* name, const char* text) const {
        const ovos::OvoPropInfo& info = property(name);
        // The text is parsed by the property's own type, so it must be a text that type can read.
        // The parsed value is a temporary that lives until setValue returns.
        info.setValue(object_, Type(info.getDataType()->getName()).fromText(text).get());
    }

private:
    static const ovos::OvoClass& defineClass(
        std::initializer_list<std::pair<const char*, const char*>> properties) {
        // The counter gives every instance a class name of its own, test.Primitive1, then
        // test.Primitive2, so two tests can define different properties without meeting under one
        // name.
        static int classes = 0;
        vyhost::ClassDefinition definition;
        for (const auto& [name, type] : properties)
            definition.properties.push_back({name, typeNamed(type)});
        return vyhost::defineClass("test.Primitive" + std::to_string(++classes), definition);
    }

    // Must stay declared before object_, because members are initialised in declaration order and
    // the object is created from this class.
    const ovos::OvoClass& class_;
    OvoInterfacePtr object_;
};

constexpr auto notFound = "NORVIX:vy:ChildModePropNotFound";

TEST(PrimitiveStyles, ShareTheirCodesAndMapTheRestToSolidOrNone) {
    // The loop relies on the codes from kSolid to kNone being consecutive. Codes outside them,
    // such as 7 and -1 below, become solid.
    for (int code = LineStyle::kSolid; code <= LineStyle::kNone; ++code)
        EXPECT_EQ(convertLineStyleToPrimLineStyle(LineStyle::value(code)).getIntValue(), code);
    EXPECT_TRUE(convertLineStyleToPrimLineStyle(LineStyle::value(7)).isSolid());
    EXPECT_TRUE(convertLineStyleToPrimLineStyle(LineStyle::value(-1)).isSolid());

    for (int code = MarkerStyle::kPlus; code <= MarkerStyle::kNone; ++code)
        EXPECT_EQ(convertMarkerStyleToPrimMarkerStyle(MarkerStyle::value(code)).getIntValue(),
                  code);
    EXPECT_TRUE(convertMarkerStyleToPrimMarkerStyle(MarkerStyle::kTriangle).isTriangle());
    // Unlike line styles, an unknown marker code such as 20 falls back to none.
    EXPECT_TRUE(convertMarkerStyleToPrimMarkerStyle(MarkerStyle::value(20)).isNone());

    // The text names differ from the enumerators: kTriangle reads as downtriangle, while kPyramid
    // reads as triangle.
    const Type prim("PrimMarkerStyle");
    const PrimMarkerStyle down = convertMarkerStyleToPrimMarkerStyle(MarkerStyle::kTriangle);
    const PrimMarkerStyle up = convertMarkerStyleToPrimMarkerStyle(MarkerStyle::kPyramid);
    EXPECT_EQ(prim.toText(&down), "downtriangle");
    EXPECT_EQ(prim.toText(&up), "triangle");
}

TEST(PrimitiveStyles, FiltersWriteTheInternalProperty) {
    const Primitive line({{"LineStyle_I", "PrimLineStyle"}, {"Style_I", "PrimMarkerStyle"}});
    // The name may come with or without the _I suffix; both calls write LineStyle_I. Different
    // styles are used so that the second check cannot pass on the first call's value.
    filter_LineStyleToPrimLineStyle(line.object(), LineStyle::kDashdot, "LineStyle");
    EXPECT_EQ(line.text("LineStyle_I"), "dashdot");
    filter_LineStyleToPrimLineStyle(line.object(), LineStyle::kDotted, "LineStyle_I");
    EXPECT_EQ(line.text("LineStyle_I"), "dotted");
    filter_MarkerStyleToPrimMarkerStyle(line.object(), MarkerStyle::kVbar);
    EXPECT_EQ(line.text("Style_I"), "vbar");

    // With only the public property present the filter throws, names Style without the suffix, and
    // leaves the stored value at none.
    const Primitive bare({{"Style", "PrimMarkerStyle"}});
    const Error error =
        errorOf([&] { filter_MarkerStyleToPrimMarkerStyle(bare.object(), MarkerStyle()); });
    EXPECT_EQ(error.id, notFound);
    EXPECT_EQ(error.arguments, std::vector<std::string>{"Style"});
    EXPECT_EQ(bare.text("Style"), "none");
}

TEST(ModeProperties, SetTheInternalFormByItsSuffix) {
    // A_I and _I probe the suffix test on short names: A is shorter than the suffix, and _I is the
    // suffix with nothing before it.
    const Primitive object(
        {{"ColorBinding_I", "DataBinding"}, {"A_I", "DataBinding"}, {"_I", "DataBinding"}});
    const DataBinding discrete = DataBinding::kDiscrete;
    for (const char* name : {"ColorBinding", "ColorBinding_I"}) {
        // Resetting to none makes each pass prove its own write.
        object.set("ColorBinding_I", "none");
        vy::setInternalPropertyValue(object.object(), name, &discrete);
        EXPECT_EQ(object.text("ColorBinding_I"), "discrete") << name;
    }
    vy::setInternalPropertyValue(object.object(), "A", &discrete);
    vy::setInternalPropertyValue(object.object(), "_I", &discrete);
    EXPECT_EQ(object.text("A_I"), "discrete");
    EXPECT_EQ(object.text("_I"), "discrete");

    const Primitive other({{"ColorBinding", "DataBinding"}});
    // A property without the suffix is not accepted in place of the internal one. Null and empty
    // names give the same error, with an empty string as its argument.
    for (const char* name : {"ColorBinding", "", static_cast<const char*>(nullptr)}) {
        const Error error =
            errorOf([&] { vy::setInternalPropertyValue(other.object(), name, &discrete); });
        EXPECT_EQ(error.id, notFound);
        EXPECT_EQ(error.arguments, std::vector<std::string>{name ? name : ""});
    }
    EXPECT_EQ(other.text("ColorBinding"), "none");
}

TEST(ModeProperties, AutoIsTheCodeZeroOfAKeywordValue) {
    const Primitive object({{"ColorDataMode", "AutoManual"}, {"Name", "asciiString"}});
    EXPECT_TRUE(vy::isModeAuto(object.object(), "ColorDataMode"));
    object.set("ColorDataMode", "manual");
    EXPECT_FALSE(vy::isModeAuto(object.object(), "ColorDataMode"));
    // A property holding null is not automatic, although no manual value is stored either.
    object.property("ColorDataMode").setValue(object.object(), nullptr);
    EXPECT_FALSE(vy::isModeAuto(object.object(), "ColorDataMode"));

    // An empty text also begins with a zero byte.
    object.property("Name").setValue(object.object(), "");
    EXPECT_FALSE(vy::isModeAuto(object.object(), "Name"));

    const Error error = errorOf([&] { vy::isModeAuto(object.object(), "ColorTypeMode"); });
    EXPECT_EQ(error.id, notFound);
    EXPECT_EQ(error.arguments, std::vector<std::string>{"ColorTypeMode"});
    // A null object is reported with the same identifier as an unknown property.
    EXPECT_EQ(errorOf([] { vy::isModeAuto(nullptr, "ColorDataMode"); }).id, notFound);
}

}  // namespace
}  // namespace vytest
