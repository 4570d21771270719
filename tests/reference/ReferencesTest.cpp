/*
 * Checks how graphics objects pass between values, arrays and numbers: values that own a
 * reference, wrappers that hold a handle array or nothing, and the numbers given out for objects.
 * The two helpers run the registered conversion from "double" in its two directions, and the
 * fixture supplies an engine with a few classes. Reference counts taken before and after an inner
 * scope show whether a value releases what it took. The numbers are state that lasts through a
 * test, so the order of asking, destroying and assigning matters.
 */
#include <cmath>
#include <memory>

#include "vydatatypes/reference/HandleOrEmpty.h"
#include "vydatatypes/reference/JavaPeer.h"
#include "vydatatypes/reference/LayoutOrEmpty.h"
#include "vydatatypes/reference/NumberHandles.h"
#include "vydatatypes/reference/OvoInterface.h"
#include "vyhost/gui/Handles.h"
#include "vyhost/objects/ObjectArray.h"

#include "reference/Scene.h"

namespace vytest {
namespace {

using namespace graphics::datatype;

/// The number that the conversion from "double" gives the object.
double numberOf(const ovos::OvoInterfacePtr& object) {
    return registeredConversion("double", "norvix.graphics.datatype.OvoInterface")
        .to(object.get())
        .asDouble();
}

// Gives a plain pointer for comparison only. The tests keep the objects alive through their own
// OvoInterfacePtr, and a number that names no object gives null.
ovos::OvoInterface* objectNumbered(double number) {
    return registeredConversion("double", "norvix.graphics.datatype.OvoInterface")
        .from(ovos::OvoValue::fromDouble(number))
        .as<ovos::OvoInterface>();
}

// Makes a 1-by-n array whose class is className whatever the classes of the elements, so a mixed
// array can be built: line and plain together as "test.Line".
Array objects(const std::vector<ovos::OvoInterfacePtr>& elements, const char* className) {
    qaArray_tag* array = omCreateOVOSMatrix(1, elements.size(), id(className));
    for (std::size_t i = 0; i < elements.size(); ++i) omSetArrayElement(array, i, elements[i]);
    return Array(array);
}

Array single(const ovos::OvoInterfacePtr& object) { return Array(omCreateOVOSScalar(object)); }

using References = Scene;

TEST_F(References, AnObjectValueHoldsOneReferenceAndAnyArrayGivesOneOrNull) {
    const Type type("OvoInterface");
    const ovos::OvoInterfacePtr line = make("test.Line"), plain = make("test.Plain");
    // Later counts are compared with this one, so the checks do not depend on how many references
    // the host itself already holds.
    const std::size_t before = line->getReferenceCount();
    {
        // Of the two elements only the first is kept. The array is a temporary that ends with this
        // statement, so the one reference counted below is the value's own.
        const ovos::OwnedValue value = type.fromArray(objects({line, plain}, "test.Line"));
        EXPECT_EQ(value.get().as<ovos::OvoInterface>(), line.get());
        EXPECT_EQ(line->getReferenceCount(), before + 1);
        // Copying shares the object and does not clone it: the same pointer comes back, with one
        // more reference.
        const ovos::OwnedValue copy(type.get(), type->copy(value.get()));
        EXPECT_EQ(copy.get(), value.get());
        EXPECT_EQ(line->getReferenceCount(), before + 2);

        auto interfaces = type->getInterfaces(value.get());
        EXPECT_EQ(interfaces.nextElement(), line.get());
        EXPECT_FALSE(interfaces.hasMoreElements());
        EXPECT_EQ(type.toArray(value.get()), "test.Line 1x1");
        // The text is "null" although the value holds an object; only the array form carries the
        // object.
        EXPECT_EQ(type.toText(value.get()), "null");

        // By number too, with a reference of the value's own.
        const ovos::OwnedValue byNumber = type.fromArray(scalar(numberOf(line)));
        EXPECT_EQ(byNumber.get().as<ovos::OvoInterface>(), line.get());
        // The three are value, copy and byNumber. The enumeration above is still in scope, yet
        // adds none.
        EXPECT_EQ(line->getReferenceCount(), before + 3);
    }
    EXPECT_EQ(line->getReferenceCount(), before);

    // Whatever names no object gives null here and raises no error. HandleOrEmpty, tested below,
    // refuses "gca", a logical and the number 12345 with an error instead.
    for (const Array& nothing : {Array(omCreateOVOSEmpty(id("test.Line"))), chars("gca"),
                                 logical({true}), zeros({0, 0}), scalar(12345.0)})
        EXPECT_TRUE(type.fromArray(nothing).get().isNull()) << describe(nothing);
    EXPECT_FALSE(type->getInterfaces(nullptr).hasMoreElements());
    EXPECT_EQ(type.toArray(nullptr), "handle 0x0");
    EXPECT_TRUE(type.fromText("gca").get().isNull());
}

TEST_F(References, NumbersNameGraphicsObjectsAndTheRootIsZero) {
    const ovos::OvoInterfacePtr root = make("test.Root"), line = make("test.Line"),
                                figure = make("test.Figure"), other = make("test.Other");
    // An object outside the graphics classes gets no number; it gives -1, just as null does.
    EXPECT_EQ(numberOf(other), -1);
    EXPECT_EQ(numberOf(nullptr), -1);

    EXPECT_EQ(numberOf(root), 0);
    EXPECT_EQ(objectNumbered(0), root.get());
    // Looking the root up by number must not change the number it has.
    EXPECT_EQ(numberOf(root), 0);

    // An ordinary object gets a number with a fractional part, which cannot collide with the whole
    // numbers of the root and of figures.
    const double number = numberOf(line);
    EXPECT_NE(number, std::floor(number));
    EXPECT_EQ(numberOf(line), number) << "an object keeps its number";
    EXPECT_EQ(objectNumbered(number), line.get());
    // The lookup is exact: number + 1 has the same fraction but belongs to no object. NaN finds
    // nothing either.
    EXPECT_EQ(objectNumbered(number + 1), nullptr);
    EXPECT_EQ(objectNumbered(NaN), nullptr);

    set(figure, "IntegerHandle", ovos::OvoValue::fromInteger(1));
    // The switch has to be set before the number is first asked for, because an object then keeps
    // the number it got.
    EXPECT_EQ(numberOf(figure), 1);
    const ovos::OvoInterfacePtr fractional = make("test.Figure");
    set(fractional, "IntegerHandle", ovos::OvoValue::fromInteger(0));
    // With the switch off, a figure is numbered like a line, with a fraction.
    EXPECT_NE(numberOf(fractional), std::floor(numberOf(fractional)));
    const ovos::OvoInterfacePtr bare = make("norvix.ui.Figure");
    EXPECT_NE(numberOf(bare), std::floor(numberOf(bare))) << "without IntegerHandle";

    // Assigning replaces the number: the figure moves from 1 to 7, and 1 then names nothing.
    EXPECT_TRUE(assignFigureIntegerHandle(figure, 7));
    EXPECT_EQ(objectNumbered(7), figure.get());
    EXPECT_EQ(objectNumbered(1), nullptr);
    // Three refusals: a number already in use, a negative number, and no object. A refused call
    // must leave no entry behind, which the lookup of 9 confirms.
    EXPECT_FALSE(assignFigureIntegerHandle(line, 7)) << "7 is the figure's";
    EXPECT_FALSE(assignFigureIntegerHandle(line, -2));
    EXPECT_FALSE(assignFigureIntegerHandle(nullptr, 9));
    EXPECT_EQ(handle2pointer(9, graphics_util::getContextIndex()), nullptr);

    ovos_destroy_handle(number);
    EXPECT_EQ(objectNumbered(number), nullptr);
    // Destroying a number a second time has to be harmless, as nothing is left under it.
    ovos_destroy_handle(number);

    // A number is forgotten with its object.
    const double lost = numberOf(fractional);
    // The pointer still holds the deleted object, so it can be passed on, but its number must no
    // longer lead to it.
    fractional->deleteObject();
    EXPECT_EQ(objectNumbered(lost), nullptr);
    // Nor does a deleted object get another.
    EXPECT_EQ(numberOf(fractional), -1);
    // The number of this line was destroyed above, so the -1 below comes from the deletion and not
    // from a number it still had. Before the deletion the line would have been eligible for
    // another.
    line->deleteObject();
    EXPECT_EQ(numberOf(line), -1);
    EXPECT_FALSE(assignFigureIntegerHandle(fractional, 8));
    EXPECT_EQ(objectNumbered(8), nullptr);
}

TEST_F(References, AfterShutdownTheRootIsGivenZeroAgain) {
    const ovos::OvoInterfacePtr root = make("test.Root");
    EXPECT_EQ(numberOf(root), 0);
    // Takes 0 away from the root while the root itself lives on. The lookup that follows only
    // searches; it does not give the root its number back.
    ovos_destroy_handle(0);
    EXPECT_EQ(objectNumbered(0), nullptr);
    // The engine and the registered conversion outlast this call, so the root can be asked for its
    // number again straight away.
    vydatatypesShutdown();
    EXPECT_EQ(numberOf(root), 0);
    EXPECT_EQ(objectNumbered(0), root.get());
}

TEST_F(References, TrackingDestroysTheNumbersGivenOutMeanwhile) {
    const ovos::OvoInterfacePtr root = make("test.Root"), line = make("test.Line"),
                                other = make("test.Other");
    // Turning tracking off before it was ever on must do no harm, and the number taken next lies
    // outside the tracked period.
    test::enableDoubleHandleTracking(false);
    const double before = numberOf(line);

    // From here until tracking ends, numbers given out are remembered. The root's 0 and the number
    // of "later" are two such; "other" gets -1, which is no number and leaves nothing to destroy.
    test::enableDoubleHandleTracking(true);
    const double rootNumber = numberOf(root);
    const ovos::OvoInterfacePtr later = make("test.Plain");
    const double laterNumber = numberOf(later);
    EXPECT_EQ(numberOf(other), -1);
    test::enableDoubleHandleTracking(false);

    // This is the value saved during tracking. Asking the root again here could give it a number
    // anew and spoil the lookup of 0 that follows.
    EXPECT_EQ(rootNumber, 0);
    EXPECT_EQ(objectNumbered(0), nullptr);
    EXPECT_EQ(objectNumbered(laterNumber), nullptr);
    EXPECT_EQ(objectNumbered(before), line.get()) << "given out before tracking began";
    // Ending tracking again has nothing left to destroy, so the earlier number must survive this
    // too.
    test::enableDoubleHandleTracking(false);
    EXPECT_EQ(objectNumbered(before), line.get());
}

TEST_F(References, TheHooksClaimOtherNumbersAndAreSetOnce) {
    // Static, because the hooks are lambdas without captures, and such a lambda can reach a local
    // variable only if it is static.
    static ovos::OvoInterface* claimed = nullptr;
    const ovos::OvoInterfacePtr line = make("test.Line");
    claimed = line.get();
    ZQObject* foreign = new ZQObject{2, nullptr};
    // The number is valid and leads to the foreign object, but that is no OvoInterface, so the
    // conversion gives null.
    const double number = new_handle(foreign);
    EXPECT_EQ(objectNumbered(number), nullptr);

    setIsHandleVortembaOVOSObjectFcn([](double) { return true; });
    // The second setting is ignored: the number is still claimed below, as the first function
    // says.
    setIsHandleVortembaOVOSObjectFcn([](double) { return false; });
    EXPECT_TRUE(isHandleVortembaOVOSObject(number));
    EXPECT_EQ(objectNumbered(number), nullptr) << "no conversion yet";
    setVortembaHandleToOvoIConvertFcn([](double) { return claimed; });
    // Both hooks are needed: one to claim the number, the other to turn it into an object.
    EXPECT_EQ(objectNumbered(number), line.get());
    setIsOvoIDerivedFromVortembaObjectFcn([](ovos::OvoInterface*) { return true; });
    // A later null does not clear the hook either.
    setIsOvoIDerivedFromVortembaObjectFcn(nullptr);
    ASSERT_NE(getIsOvoIDerivedFromVortembaObjectFcn(), nullptr);

    // The number goes first, so that it never leads to a deleted object. Destroying it leaves the
    // foreign object to this test, which deletes it afterwards.
    ovos_destroy_handle(number);
    EXPECT_EQ(handle2pointer(number, graphics_util::getContextIndex()), nullptr);
    delete foreign;
}

TEST_F(References, HandleOrEmptyTakesObjectsNumbersOrNothing) {
    const Type type("HandleOrEmpty");
    const ovos::OvoInterfacePtr line = make("test.Line"), plain = make("test.Plain");
    const std::string placeholder = "norvix.graphics.GraphicsPlaceholder 0x0";
    const double number = numberOf(line);
    const ovos::OvoInterfacePtr gone = make("test.Plain");
    // This number was valid once; after the deletion it has to be refused like one that was never
    // given out.
    const double goneNumber = numberOf(gone);
    gone->deleteObject();

    // Empty input of whatever class gives the 0x0 placeholder. Among several numbers the unknown
    // ones are dropped as long as one names an object: {number, 12345} gives 1x1. If none does, as
    // with 12345 alone, it is an error. The imaginary part is ignored. Entries that start with a
    // colon are the ends of error identifiers.
    expectArrays(type, {
                           {nullptr, placeholder},
                           {zeros({0, 0}), placeholder},
                           {chars(""), placeholder},
                           {zeros({0, 3}, qaLOGICAL_CLASS), placeholder},
                           {Array(omCreateOVOSEmpty(id("test.Line"))), placeholder},
                           {objects({line, plain}, "test.Line"), "test.Line 1x2"},
                           {scalar(number), "test.Line 1x1"},
                           {row({number, 12345.0}), "test.Line 1x1"},
                           {complex({{number, 12345.0}}), "test.Line 1x1"},
                           {scalar(goneNumber), ":InvalidVYHandle"},
                           {scalar(12345.0), ":InvalidVYHandle"},
                           {sparse(zeros({7, 7})), ":InvalidVYHandle"},
                           {chars("gca"), ":InvalidVYHandle"},
                           {logical({true}), ":InvalidVYHandle"},
                       });
    // There is no text form in either direction, and each direction has its own error.
    EXPECT_EQ(type.textToArray("gca"), "NORVIX:datatypes:handleoremptydatatype:StringToDataType");
    EXPECT_EQ(type.arrayToText(single(line)),
              "NORVIX:datatypes:handleoremptydatatype:DataTypeToString");
    // The same pointer must come back each time: the default is one shared value, not a new one
    // that the caller would have to free.
    EXPECT_EQ(type->getDefaultValue(), type->getDefaultValue());
    EXPECT_EQ(HandleOrEmpty().getOvoReference(), nullptr);
    const HandleOrEmpty* testerStart = getTesterDefaultHandleOrEmpty();
    EXPECT_EQ(testerStart, getTesterDefaultHandleOrEmpty());
    EXPECT_TRUE(*testerStart == HandleOrEmpty());
}

TEST_F(References, HandlesCompareByTheirFirstObjects) {
    const ovos::OvoInterfacePtr line = make("test.Line"), plain = make("test.Plain");
    const std::size_t before = line->getReferenceCount();
    {
        const HandleOrEmpty pair(objects({line, plain}, "test.Line").get());
        HandleOrEmpty alone(line);
        EXPECT_EQ(alone.getOvoReference(), line);
        // Equal although one holds two objects and the other one, because the line comes first in
        // both.
        EXPECT_TRUE(alone == pair);
        const qaArray_tag* held = alone.getHandle();
        // Since the two compare equal, the assignment is skipped: alone keeps its own array with
        // one object and does not take over the pair.
        alone = pair;
        EXPECT_EQ(alone.getHandle(), held) << "an equal value is not assigned";
        EXPECT_TRUE(HandleOrEmpty() == HandleOrEmpty(zeros({0, 0}).get()));
        EXPECT_FALSE(HandleOrEmpty() == alone);
        alone = HandleOrEmpty();
        EXPECT_EQ(alone.getOvoReference(), nullptr);

        const ovos::OvoDataType* type = HandleOrEmptyDataType::getType();
        EXPECT_TRUE(type->isEqual(nullptr, nullptr));
        // The value is empty by now but still exists, and an existing value never equals null,
        // even when it holds no object.
        EXPECT_FALSE(type->isEqual(nullptr, &alone));
        auto interfaces = type->getInterfaces(&pair);
        // Comparison looks at the first object, but enumeration goes on to the second as well.
        EXPECT_EQ(interfaces.nextElement(), line.get());
        EXPECT_EQ(interfaces.nextElement(), plain.get());

        // A property's value gives its first object through the property's own conversion.
        vyhost::defineClass("test.Child", {.properties = {{"Parent", type}}});
        const ovos::OvoInterfacePtr child = make("test.Child");
        // The const is cast away only because convertValue takes a pointer to a non-const
        // property.
        auto* parent = const_cast<ovos::OvoPropInfo*>(&property(child, "Parent"));
        EXPECT_EQ(HandleOrEmpty::convertValue(parent, &pair), line);
        // Null, because alone was assigned an empty value above.
        EXPECT_EQ(HandleOrEmpty::convertValue(parent, &alone), nullptr);
    }
    EXPECT_EQ(line->getReferenceCount(), before);
}

TEST_F(References, LayoutOrEmptyTakesLayoutOptionsOnly) {
    const Type type("LayoutOrEmpty");
    const ovos::OvoInterfacePtr grid = make("test.Grid"), line = make("test.Line");
    const std::string none = "norvix.ui.layout.LayoutOptions 0x0";
    // An empty cell counts as nothing, and a number is refused, unlike with HandleOrEmpty. A mixed
    // array passes when the grid comes first and gives the array its class; the line behind it
    // does not make it fail.
    expectArrays(type, {
                           {nullptr, none},
                           {zeros({0, 0}), none},
                           {cell({}), none},
                           {single(grid), "test.Grid 1x1"},
                           {objects({grid, line}, "test.Grid"), "test.Grid 1x2"},
                           {single(line), ":InvalidClass"},
                           {objects({line, grid}, "test.Line"), ":InvalidClass"},
                           {scalar(1), ":InvalidClass"},
                       });
    const Error error = errorOf([&] { type.fromArray(single(line)); });
    EXPECT_EQ(error.id, "NORVIX:ui:datatypes:LayoutOptionsDatatype:InvalidClass");
    // The key of the message differs from the identifier above, so the two are checked separately.
    EXPECT_EQ(error.key, "NORVIX:ui:components:invalidClass");
    EXPECT_EQ(error.arguments,
              (std::vector<std::string>{"Layout", "norvix.ui.layout.LayoutOptions"}));
    EXPECT_TRUE(error.hooked);
    EXPECT_EQ(type.textToArray("grid"),
              "NORVIX:ui:datatypes:LayoutOptionsDatatype:StringToDataType");
    EXPECT_EQ(LayoutOrEmpty(ovos::OvoInterfacePtr()).getOvoReference(), nullptr);
    // A missing array and an empty cell must give equal values, not just the same description.
    EXPECT_TRUE(type->isEqual(type.fromArray(nullptr).get(), type.fromArray(cell({})).get()));
}

TEST_F(References, AJavaPeerWithoutJavaIsEmpty) {
    const Type type("JavaPeer");
    EXPECT_EQ(type.toArray(nullptr), "double 0x0 []");
    // Text is no error here; it gives null.
    EXPECT_TRUE(type.fromText("peer").get().isNull());
    EXPECT_EQ(type.toText(nullptr), "null");
    EXPECT_TRUE(type.fromArray(nullptr).get().isNull());
    const JavaPeer empty;
    EXPECT_EQ(type.toArray(&empty), "double 0x0 []");
    EXPECT_TRUE(type->isEqual(&empty, &empty));
    // An empty peer and null give the same array, 0x0 double, and yet do not count as equal.
    EXPECT_FALSE(type->isEqual(&empty, nullptr));
}

TEST_F(References, EachEngineHasItsOwnNumbers) {
    const ovos::OvoInterfacePtr root = make("test.Root");
    EXPECT_EQ(numberOf(root), 0);
    {
        vyhost::Engine second;
        // The new engine is current as soon as it is constructed, and its slot is empty until the
        // library is initialised in it.
        EXPECT_EQ(getDoubleConversionSlot(), nullptr);
        NVInitialize_vydatatypes();
        const ovos::OvoTypeConversion* const conversion = getDoubleConversionSlot();
        EXPECT_EQ(conversion,
                  &registeredConversion("double", "norvix.graphics.datatype.OvoInterface"));
        // Registering twice must keep the first conversion, since the slot and the registry have
        // to go on pointing to the same one.
        registerDoubleToOvoInterfaceConversion();
        EXPECT_EQ(getDoubleConversionSlot(), conversion);
        vyhost::defineGraphicsClasses();
        const ovos::OvoInterfacePtr otherRoot =
            ovos::OvoClass::getClass(id("norvix.ui.Root"))->createObject();
        // Number 0 belongs to the root of the first engine and must not be visible here.
        EXPECT_EQ(objectNumbered(0), nullptr);
        EXPECT_EQ(numberOf(otherRoot), 0);
        EXPECT_EQ(objectNumbered(0), otherRoot.get());
    }
    // The second engine has ended and the first is current again, with its numbers untouched.
    EXPECT_EQ(objectNumbered(0), root.get());
}

}  // namespace
}  // namespace vytest
