/*
 * Gives each test an engine with the library initialised, a handful of known classes to make
 * objects from, and a sink that collects what is written to the command line. The constructor
 * fills the engine in order: library, graphics classes, then the test classes derived from them.
 * The static helpers then find types, classes and properties by name, so they need an engine that
 * is set up. Two small data types serve the switch and keyword properties: one keeps its value in
 * the handle, the other on the heap.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "vydatatypes/Module.h"
#include "vyhost/array/Describe.h"
#include "vyhost/objects/Class.h"
#include "vyhost/objects/Engine.h"
#include "vyhost/objects/GraphicsClasses.h"
#include "vyhost/objects/Property.h"
#include "vyhost/objects/Repository.h"
#include "vyhost/services/Interrupt.h"
#include "vyhost/services/Output.h"

#include "support/Types.h"

namespace vytest {

inline ovos::OvoId id(const char* name) { return ovos::internal::makeInterned(name); }

/// Values held in the handle itself, as switches are: any word but 0 is on.
class SwitchType final : public ovos::OvoDataType {
public:
    const char* getDeclarationName() const override { return "switch"; }
    const char* getName() const override { return "switch"; }
    ovos::OvoValue getDefaultValue() const override { return ovos::OvoValue::fromInteger(1); }
    ovos::OvoStorageType getStorageType() const override { return ovos::OvoStorageType::Pointer; }
    const char* getCategoryName() const override { return "Fundamental"; }
    std::size_t getSizeInBits() const override { return 8; }
    // Compares the words and not their meaning: 1 and 5 are both on, but not equal here.
    bool isEqual(ovos::OvoValue a, ovos::OvoValue b) const override { return a == b; }
    ovos::OvoOrderRelation compare(ovos::OvoValue, ovos::OvoValue) const override {
        return ovos::OvoOrderRelation::Unordered;
    }
    std::size_t getValueSizeInBytes(ovos::OvoValue) const override { return 1; }
    // The value is the handle itself, so a copy needs no memory and destroy has nothing to free.
    ovos::OvoValue copy(ovos::OvoValue value) const override { return value; }
    void destroy(ovos::OvoValue) const override {}
};

/// One-byte codes on the heap, as keyword values are: 0 is "queue" for a busy action.
class CodeType final : public ovos::OvoDataType {
public:
    const char* getDeclarationName() const override { return "code"; }
    const char* getName() const override { return "code"; }
    // Points to the shared static code. It must not be passed to destroy, which would delete
    // memory that did not come from new; a copy may be.
    ovos::OvoValue getDefaultValue() const override { return &cancel_; }
    ovos::OvoStorageType getStorageType() const override { return ovos::OvoStorageType::Pointer; }
    const char* getCategoryName() const override { return "Fundamental"; }
    std::size_t getSizeInBits() const override { return 8; }
    bool isEqual(ovos::OvoValue a, ovos::OvoValue b) const override {
        // Neither value may be null, as both are read; copy, in contrast, lets null through.
        return *a.as<std::int8_t>() == *b.as<std::int8_t>();
    }
    ovos::OvoOrderRelation compare(ovos::OvoValue, ovos::OvoValue) const override {
        return ovos::OvoOrderRelation::Unordered;
    }
    std::size_t getValueSizeInBytes(ovos::OvoValue) const override { return 1; }
    ovos::OvoValue copy(ovos::OvoValue value) const override {
        // Each copy is a separate allocation, which destroy must release once.
        return value.isNull() ? nullptr : new std::int8_t(*value.as<std::int8_t>());
    }
    void destroy(ovos::OvoValue value) const override { delete value.as<std::int8_t>(); }

private:
    // Static, so that its address stays valid whichever CodeType handed it out, even after that
    // one is gone.
    static inline std::int8_t cancel_ = 1;
};

/// A new engine with the library and the graphics classes, and a few classes of objects:
///
///     test.Line      graphics; callbacks "ButtonDownFcn" and "ResizeFcn", "BusyAction",
///                    "Interruptible" and "UserData" (of "any")
///     test.Plain     graphics, with the callback "ButtonDownFcn" only
///     test.Figure    a figure with "IntegerHandle"
///     test.Root      the root
///     test.Grid      layout options
///     test.Other     no graphics object
class Scene : public testing::Test {
protected:
    Scene() {
        // This has to come first: the callback type looked up below is registered by the library,
        // and without it the properties would have no type.
        NVInitialize_vydatatypes();
        vyhost::defineGraphicsClasses();
        const ovos::OvoDataType* callback = typeNamed("norvix.graphics.datatype.Callback");
        const ovos::OvoDataType* any = typeNamed("any");
        // The superclass has to exist already, so the graphics classes are defined before this one
        // and those that follow.
        vyhost::defineClass("test.Line", {.superclasses = {"norvix.graphics.Graphics"},
                                          .properties = {{"ButtonDownFcn", callback},
                                                         {"ResizeFcn", callback},
                                                         {"BusyAction", &code},
                                                         {"Interruptible", &onOff},
                                                         {"UserData", any}}});
        vyhost::defineClass("test.Plain", {.superclasses = {"norvix.graphics.Graphics"},
                                           .properties = {{"ButtonDownFcn", callback}}});
        vyhost::defineClass("test.Figure", {.superclasses = {"norvix.ui.Figure"},
                                            .properties = {{"IntegerHandle", &onOff}}});
        vyhost::defineClass("test.Root", {.superclasses = {"norvix.ui.Root"}});
        vyhost::defineClass("test.Grid", {.superclasses = {"norvix.ui.layout.LayoutOptions"}});
        vyhost::defineClass("test.Other");
        // Comes last, so that printed() holds nothing written during the setup.
        services::io::NVStream::NVOut().push(output);
    }
    ~Scene() override {
        // Undoes the push of the constructor. The body of a destructor runs before the members are
        // destroyed, so the sink leaves the stream while both still exist.
        services::io::NVStream::NVOut().pop();
        // Clears the interrupt flags, so that a test that raises them does not leave them set
        // behind it.
        utSetInterruptPending(false);
        utSetInterruptHandled(false);
    }

    static ovos::OvoDataType* typeNamed(const char* name) {
        return ovos::OvoTypeRepository::getType(id(name));
    }
    static ovos::OvoInterfacePtr make(const char* className) {
        return ovos::OvoClass::getClass(id(className))->createObject();
    }
    static const ovos::OvoPropInfo& property(const ovos::OvoInterfacePtr& object,
                                             const char* name) {
        // The name must be a property of the object's class, because the result is dereferenced at
        // once.
        return *ovos::OvoPropInfoPtrHelper::getObject(object->findProperty(id(name)));
    }
    static void set(const ovos::OvoInterfacePtr& object, const char* name, ovos::OvoValue value) {
        property(object, name).setValue(object, value);
    }
    // Passes the address of its own parameter, which ends with the call. The property therefore
    // has to keep a copy, as CodeType::copy makes, and not the pointer.
    static void setCode(const ovos::OvoInterfacePtr& object, const char* name, std::int8_t value) {
        set(object, name, &value);
    }
    /// What the command line has shown since the test began.
    std::string printed() const {
        std::string text;
        // Cuts each UTF-16 unit down to one char, which keeps ASCII text intact; other characters
        // would be changed.
        for (const char16_t unit : output->getUnicodeString()) text += static_cast<char>(unit);
        return text;
    }

    // The types outlive the engine, whose classes refer to them.
    SwitchType onOff;
    CodeType code;
    // Members are constructed in the order of declaration, so the engine exists before the
    // constructor's body runs, and they are destroyed in reverse, so it goes before the two types
    // above.
    vyhost::Engine engine;
    const std::shared_ptr<services::io::NVStringSink> output =
        std::make_shared<services::io::NVStringSink>();
};

}  // namespace vytest
