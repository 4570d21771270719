/*
 * Checks objects, their classes and the arrays that hold them. Classes are defined or added under
 * an engine, objects are made from them, and properties, methods and array elements are then
 * reached by name or index. The tests follow the reference count through copies, cycles, threads
 * and deletion, and check which calls still work on a deleted object. The last one lets an array
 * outlive the engine that defined its class.
 */
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "vyhost/objects/Engine.h"
#include "vyhost/objects/ObjectArray.h"
#include "vyhost/objects/Package.h"

#include "host_objects/Fixtures.h"
#include "support/Arrays.h"
#include "support/Errors.h"

namespace {

using namespace ovos;
using namespace vytest;
using vyhost::defineClass;

/// A class with a native counter, the method "add" and the read-only property "Count".
struct CounterInfo final : OvoClassInfo {
    // This is the short name; the class is found as norvix.ui.internal.Counter once it has been
    // added to that namespace.
    const char* getName() const override { return "Counter"; }
    void initializeClass(OvoClass* definition) override {
        // A getter is given but no setter, which makes the property read-only: setting it throws
        // SetProhibited.
        definition->addProperty(
            id("Count"), OvoClass::validatePropertyType(id("any")), [](OvoInterface& object) {
                return qaCreateDoubleScalar(*static_cast<double*>(object.getInstance()));
            });
        definition->addMethod(id("add"), [](OvoMethodInputs inputs) {
            // The pointer is null when the object has been deleted or is not of this class, so it
            // must be tested before the counter is changed.
            auto* count = static_cast<double*>(
                ovosGetScalarObjectValue(inputs[0], id("norvix.ui.internal.Counter")));
            return matrix::ArrayPtr(count ? qaCreateDoubleScalar(*count += qaGetScalar(inputs[1]))
                                          : nullptr);
        });
    }
    // The instance travels as a void pointer, so destroyInstance has to cast it back to the type
    // allocated here before deleting it.
    void* createInstance() const override { return new double(0); }
    void destroyInstance(void* instance) const override { delete static_cast<double*>(instance); }
};

// Gives null when the class has no such property; callers that use the result directly must name
// one that exists.
OvoPropInfo* property(const OvoInterfacePtr& object, const char* name) {
    return OvoPropInfoPtrHelper::getObject(object->findProperty(id(name)));
}
// The value returned by getValue owns the text and ends with the statement, so the text is copied
// into a string first. A Tag that was set to null has no text to copy and must be read with
// getValue instead.
std::string tagOf(const OvoInterfacePtr& object) {
    return property(object, "Tag")->getValue(object).as<char>();
}

// The engine is declared first and is therefore destroyed last, after the object in made has been
// released; the classes are defined while it is current.
struct Objects : testing::Test {
    vyhost::Engine engine;
    const OvoClass& base = defineClass(
        "demo.Base",
        {.properties = {{"Tag", typeNamed("asciiString")}, {"Data", typeNamed("any")}}});
    const OvoClass& derived = defineClass("demo.inner.Derived", {.superclasses = {"demo.Base"}});
    OvoInterfacePtr made = derived.createObject();
};

TEST_F(Objects, ClassesInheritAndAreFoundByName) {
    EXPECT_EQ(OvoClass::getClass(id("demo.inner.Derived")), made->getClass());
    EXPECT_NE(omGetNamespace("demo.inner"), nullptr);
    // Defining a name a second time returns the class that is already there.
    EXPECT_EQ(&defineClass("demo.Base"), &base);
    EXPECT_TRUE(derived.isDerivedFrom(id("demo.Base")));
    EXPECT_TRUE(base.isDerivedFrom(id("demo.Base")));
    EXPECT_FALSE(base.isDerivedFrom(id("demo.inner.Derived")));
    // An inherited property is the very same object as in the base class, not a copy of it.
    EXPECT_EQ(made->findPropInfo(id("Tag")).get(), base.findProperty(id("Tag")));
    EXPECT_EQ(property(made, "tag"), nullptr);
    EXPECT_EQ(OvoPropInfoPtrHelper::getObject(made), nullptr);
    EXPECT_EQ(property(made, "Tag")->getDataTypeId(), id("asciiString"));

    EXPECT_EQ(errorOf([] { defineClass("Bad", {.superclasses = {"None"}}); }).id,
              "NORVIX:class:UnknownClass");
    // A definition that fails must leave no half-made class behind.
    EXPECT_EQ(OvoClass::getClass(id("Bad")), nullptr);
    EXPECT_EQ(errorOf([] { OvoClass::validatePropertyType(id("none")); }).id,
              "NORVIX:class:UnknownType");
}

TEST_F(Objects, StoredPropertiesCopyInAndOut) {
    const OvoPropInfo* tag = property(made, "Tag");
    char text[] = "one";
    tag->setValue(made, text);
    // Setting copies the text, so changing the buffer afterwards has no effect. Reading copies as
    // well, which is why the earlier value survives when the property is set to null.
    text[0] = '?';
    const OwnedValue earlier = tag->getValue(made);
    tag->setValue(made, nullptr);
    EXPECT_STREQ(earlier.as<char>(), "one");
    // Null is stored as such and is not replaced by the default, which is the empty text.
    EXPECT_TRUE(tag->getValue(made).get().isNull());
    EXPECT_EQ(tagOf(base.createObject()), "");

    for (const auto& other : {OvoInterfacePtr(), defineClass("Other").createObject()}) {
        EXPECT_EQ(errorOf([&] { tag->getValue(other); }).id, "NORVIX:class:NoSuchProperty");
        EXPECT_EQ(errorOf([&] { tag->setValue(other, "x"); }).id, "NORVIX:class:NoSuchProperty");
    }
}

TEST_F(Objects, DeletionTellsObserversOnceAndThenBreaksCycles) {
    property(made, "Tag")->setValue(made, "tag");
    // The object now holds an array that refers back to it, so the count is 2 and letting go of
    // made alone would not free it.
    property(made, "Data")->setValue(made, Array(omCreateOVOSScalar(made)).get());
    EXPECT_EQ(made->getReferenceCount(), 2u);
    std::string log;
    std::uint64_t removed = 0;
    // The Tag can still be read while observers run. This one removes the second observer before
    // its turn, so that one must not be called even though the notification has begun.
    made->addDeletionObserver([&](OvoInterface& dying) {
        log += tagOf(&dying);
        dying.removeDeletionObserver(removed);
    });
    removed = made->addDeletionObserver([&](OvoInterface&) { log += " removed"; });

    made->deleteObject();
    made->deleteObject();
    // An observer added after the deletion is called at once, which explains the end of the log.
    made->addDeletionObserver([&](OvoInterface&) { log += " late"; });
    EXPECT_EQ(log, "tag late");
    EXPECT_TRUE(made->isDeleted());
    // Deleting cleared the Data property and with it the reference in the cycle. The object itself
    // lives on while made holds it: reading a property gives the default, setting one throws.
    EXPECT_EQ(made->getReferenceCount(), 1u);
    EXPECT_EQ(tagOf(made), "");
    EXPECT_EQ(errorOf([&] { property(made, "Tag")->setValue(made, "x"); }).id,
              "NORVIX:class:InvalidHandle");
}

// No thread calls deleteObject; letting go of the last reference does it. The Tag must still be
// readable then. A plain int is enough for the count, because one thread makes the last release
// and the joins come before the read.
TEST_F(Objects, TheLastOfManyThreadsDeletesTheObject) {
    int deletions = 0;
    made->addDeletionObserver([&](OvoInterface& dying) { deletions += tagOf(&dying) == "set"; });
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([held = made] {
            for (int round = 0; round < 500; ++round) {
                property(held, "Tag")->setValue(held.get(), "set");
                EXPECT_EQ(tagOf(held), "set");
            }
        });
    }
    // The test gives up its own reference before joining; otherwise it would hold the last one and
    // the threads would never be the ones to delete.
    made = nullptr;
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(deletions, 1);
}

TEST_F(Objects, ArraysHoldReferencesAndCopyOnWrite) {
    const matrix::ArrayPtr array(omCreateOVOSMatrix(1, 2, id("demo.Base")));
    // This second array is taken before the element is set and must keep its empty element
    // afterwards, so writing may not reach data shared between the two.
    const Array before(ovosConvertArrayToExternal(array.get()));
    omSetArrayElement(array.get(), 1, made);
    EXPECT_EQ(made->getReferenceCount(), 2u);
    EXPECT_EQ(omGetArrayElement(ovosConvertArrayToInternal(array.get(), true), 1), made);
    EXPECT_FALSE(omGetArrayElement(before, 1));
    // Indices start at 0, so 2 lies past the end of a 1x2 array: reading gives an empty reference,
    // while writing throws.
    EXPECT_FALSE(omGetArrayElement(array.get(), 2));
    EXPECT_EQ(errorOf([&] { omSetArrayElement(array.get(), 2, made); }).id,
              "NORVIX:class:NoSuchElement");

    // The array reports the class of the object inside it, not that of a base class.
    EXPECT_EQ(describe(Array(omCreateOVOSScalar(made))), "demo.inner.Derived 1x1");
    EXPECT_EQ(describe(Array(omCreateOVOSEmpty(id("handle")))), "handle 0x0");
    for (const Array& other : {Array(), scalar(1), strings({"a"}), functionHandle("f")}) {
        EXPECT_FALSE(omIsOVOS(other)) << other;
        EXPECT_FALSE(omGetArrayElement(other, 0)) << other;
    }
}

TEST_F(Objects, MethodsAndComputedPropertiesReachTheNativeInstance) {
    omGetNamespace("norvix.ui.internal")->addClass(new CounterInfo, 0, 2);
    const auto counter = OvoClass::getClass(id("norvix.ui.internal.Counter"))->createObject();
    const Array array(omCreateOVOSScalar(counter)), two = scalar(2);
    // Passes both arrays to the method, the object first; the object's class decides which method
    // runs.
    const auto call = [&](const char* method) {
        return describe(omCallMethod(OvoGetPublicClient(), method, {{array.get(), two.get()}}));
    };
    const OvoPropInfo* count = property(counter, "Count");

    // The counter starts at 0, so adding 2 gives 2, and the property then reads the same native
    // number.
    EXPECT_EQ(call("add"), "double 1x1 [2]");
    EXPECT_EQ(describe(count->getValue(counter).as<qaArray_tag>()), "double 1x1 [2]");
    EXPECT_EQ(errorOf([&] { count->setValue(counter, two.get()); }).id,
              "NORVIX:class:SetProhibited");
    EXPECT_EQ(errorOf([&] { call("other"); }).id, "NORVIX:class:NoSuchMethod");
    EXPECT_EQ(ovosGetScalarObjectValue(array, id("demo.Base")), nullptr);
    counter->deleteObject();
    // The method is still found after the deletion, but the native counter is gone, so it returns
    // null.
    EXPECT_EQ(call("add"), "null");
}

// The array is declared outside the block so that it is still there when the engine has ended; its
// class has to stay usable for as long as the array exists.
TEST(Enumerations, MembersStandForPlainArraysAndOutliveTheirEngine) {
    Array on;
    {
        const vyhost::Engine engine;
        const auto addMembers = [](OvoClass& state) {
            state.addEnumerationMember(id("on"), matrix::ArrayPtr(qaCreateLogicalScalar(true)));
        };
        const OvoClass& state = defineClass("demo.State", {.initialize = addMembers});
        EXPECT_EQ(ovoiToEnum(state.getEnumerationMember(id("dim"))), nullptr);
        // An ordinary object of the class is not a member, so there is no plain array behind it.
        EXPECT_EQ(omGetUnderlyingArray(Array(omCreateOVOSScalar(state.createObject()))), nullptr);
        const OvoEnumInfo* member = ovoiToEnum(state.getEnumerationMember(id("on")));
        // Takes a copy that the test owns, since the member belongs to a class of the engine that
        // ends here.
        on = Array(qaCreateSharedDataCopy(member->getValueArray()));
    }
    EXPECT_TRUE(qaIsA(on, "demo.State"));
    EXPECT_STREQ(omGetArrayElement(on, 0)->getClass()->getName(), "demo.State");
    EXPECT_EQ(describe(omGetUnderlyingArray(on)), "logical 1x1 [1]");
}

}  // namespace
