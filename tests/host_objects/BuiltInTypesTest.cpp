/*
 * Checks the built-in types asciiString and any through the repository, as other code reaches
 * them. The first accepts one piece of text and refuses the rest; the second holds an arbitrary
 * array, so its copying, comparing and search for objects are tried on many classes, shapes and
 * depths. Values made by a type are held in OwnedValue, which is given the type together with the
 * value.
 */
#include <vector>

#include <gtest/gtest.h>

#include "vyhost/objects/Engine.h"
#include "vyhost/objects/ObjectArray.h"

#include "host_objects/Fixtures.h"
#include "support/Arrays.h"
#include "support/Errors.h"
#include "support/SmallStack.h"

namespace {

using namespace ovos;
using namespace vytest;

TEST(BuiltInTypes, OnlyOneTextConvertsToAsciiString) {
    const auto* conversion = OvoTypeRepository::getConversion(id("any"), id("asciiString"));
    const std::pair<Array, const char*> texts[] = {{chars("grün"), "grün"},
                                                   {chars(""), ""},
                                                   {zeros({0, 3}, qaCHAR_CLASS), ""},
                                                   {strings({"one"}), "one"}};
    // An empty char array counts as text whatever its shape, so 0x3 gives an empty string, while
    // the empty double array in the next list is refused.
    for (const auto& [array, text] : texts) {
        const OwnedValue value(typeNamed("asciiString"), conversion->from(array.get()));
        EXPECT_STREQ(value.as<char>(), text);
    }
    for (const Array& array : {Array(), scalar(65), zeros({0, 0}), charMatrix({"a", "b"}),
                               strings({missing}), strings({"a", "b"}), cell({chars("a")})}) {
        EXPECT_EQ(errorOf([&] { conversion->from(array.get()); }).id, "NORVIX:class:RequireString")
            << array;
    }
    EXPECT_EQ(describe(Array(conversion->to("abc").as<qaArray_tag>())), "char 1x3 'abc'");
}

TEST(BuiltInTypes, AnyTellsArraysApartByClassShapeAndContents) {
    const vyhost::Engine engine;
    const OvoClass& thing = vyhost::defineClass("Thing");
    const OvoInterfacePtr first = thing.createObject(), second = thing.createObject();
    // Builds a fresh set on each call, so equal entries in left and right are separate arrays and
    // must be compared by contents. The two objects are shared between the sets, because objects
    // are equal by identity: first and second have the same class and still differ.
    const auto distinct = [&] {
        return std::vector{Array(),
                           zeros({0, 0}),
                           row({0, 1}),
                           row({1, 0}),
                           column({1, 0}),
                           sparse(row({0, 1})),
                           sparse(row({1, 0})),
                           scalar<std::uint8_t>(1),
                           logical({true}),
                           complex({{1, 0}}),
                           strings({""}),
                           strings({missing}),
                           cell({scalar(1)}),
                           cell({scalar(2)}),
                           structure({{"a", scalar(1)}}),
                           structure({{"b", scalar(1)}}),
                           Array(omCreateOVOSScalar(first)),
                           Array(omCreateOVOSScalar(second))};
    };
    const OvoDataType* any = typeNamed("any");
    const auto left = distinct(), right = distinct();
    for (std::size_t i = 0; i < left.size(); ++i) {
        const OwnedValue copy(any, any->copyInternal(left[i].get()));
        for (std::size_t j = 0; j < right.size(); ++j) {
            // Neighbouring entries differ in little: a row and its sparse form, an empty string
            // and a missing one, the same value under two field names. Only the entry at the same
            // index may match.
            EXPECT_EQ(any->isEqual(copy.get(), right[j].get()), i == j) << left[i] << right[j];
        }
    }
}

// With 200,000 levels, one stack frame per level would overflow the small stack, so comparing,
// copying, searching and also destroying such arrays have to work without recursion.
TEST(BuiltInTypes, AnyComparesArraysNestedToAnyDepthOnASmallStack) {
    const vyhost::Engine engine;
    const OvoClass& thing = vyhost::defineClass("Thing");
    const OvoInterfacePtr object = thing.createObject();
    const OvoDataType* any = typeNamed("any");
    runOnStack(smallStack, [&] {
        constexpr std::size_t deep = 200'000;
        for (const auto nested : {nestedCells, nestedStructures}) {
            const Array held(omCreateOVOSScalar(object));
            const Array original = nested(deep, held);
            const OwnedValue copy(any, any->copyInternal(original.get()));
            // The other side is built anew around the same object, so the answer depends on
            // walking down to the innermost element. The next two checks differ only at the very
            // bottom, in the value held or in one level of depth.
            EXPECT_TRUE(any->isEqual(copy.get(), nested(deep, held).get()));
            EXPECT_FALSE(any->isEqual(copy.get(), nested(deep, scalar(1)).get()));
            EXPECT_FALSE(any->isEqual(copy.get(), nested(deep - 1, held).get()));
            // The search must come back with the one object at the bottom and then throw, rather
            // than return null, when there is no more.
            auto objects = any->getInterfaces(copy.get());
            EXPECT_EQ(objects.nextElement(), object.get());
            EXPECT_THROW(objects.nextElement(), ENoElements);
        }
    });
}

// Objects come in the order of the cells, and those inside a structure field are found as well.
// Null cells, numbers and the unset elements of an object array are passed over, so the 1x2 Thing
// array adds nothing.
TEST(BuiltInTypes, AnyFindsTheObjectsInsideAnArray) {
    const vyhost::Engine engine;
    const OvoClass& thing = vyhost::defineClass("Thing");
    const OvoInterfacePtr first = thing.createObject(), second = thing.createObject();
    const Array array = cell({Array(omCreateOVOSScalar(first)), Array(), scalar(1),
                              Array(omCreateOVOSMatrix(1, 2, id("Thing"))),
                              structure({{"f", Array(omCreateOVOSScalar(second))}})});

    auto objects = typeNamed("any")->getInterfaces(array.get());
    EXPECT_EQ(objects.nextElement(), first.get());
    EXPECT_EQ(objects.nextElement(), second.get());
    EXPECT_THROW(objects.nextElement(), ENoElements);
}

}  // namespace
