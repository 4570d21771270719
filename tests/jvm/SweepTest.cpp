#include <map>

#include "vyhost/java/Bridge.h"

#include "Jvm.h"
#include "support/Exercise.h"
#include "support/Hostile.h"

namespace vytest {
namespace {

class EveryTypeInJava : public JvmTest {
protected:
    /// Null when the type has no Java form of the value.
    vyhost::LocalRef<> toJava(const Type& type, ovos::OvoValue value) const {
        jobject object = nullptr;
        outcomeOf([&] {
            object = type.toJava(value);
            return "";
        });
        EXPECT_FALSE(env->ExceptionCheck());
        return own(object);
    }

    void feed(const Type& type, jobject object) const {
        SCOPED_TRACE(describe(object));
        outcomeOf([&] {
            const ovos::OwnedValue value = type.fromJava(object);
            toJava(type, value.get());
            return exerciseValue(type, value.get());
        });
        EXPECT_FALSE(env->ExceptionCheck());
    }
};

TEST_F(EveryTypeInJava, PossibleValuesComeBackAsTheyLeft) {
    for (const Type& type : Type::all()) {
        for (auto values = type->getPossibleValues(); values.hasMoreElements();) {
            const ovos::OvoValue value = values.nextElement();
            SCOPED_TRACE(type->getName() + (' ' + type.toText(value)));
            EXPECT_TRUE(type->isEqual(value, type.fromJava(toJava(type, value).get()).get()));
        }
    }
}

TEST_F(EveryTypeInJava, SurvivesNullAndTheObjectsOfAllOtherTypes) {
    const std::vector<Type> types = Type::all();
    ASSERT_EQ(env->EnsureLocalCapacity(256), JNI_OK);

    // One object of each Java class that any type makes, and some that none does.
    std::map<std::string, vyhost::LocalRef<>> objects;
    for (const Type& type : types) {
        SCOPED_TRACE(type->getName());
        toJava(type, nullptr);
        if (auto object = toJava(type, type->getDefaultValue()))
            objects[type.java().getJavaTypeName()] = std::move(object);
    }
    const auto stringClass = own(nvjFindClass("java/lang/String"));
    objects["null"] = {};
    objects["a class"] = own(nvjFindClass("java/lang/Object"));
    objects["text"] = own(nvjCreateString("h\u00e9\U0001F600"));
    objects["null texts"] = own(env->NewObjectArray(2, stringClass.get(), nullptr));
    objects["ints"] = own(env->NewIntArray(2));
    objects["no doubles"] = own(env->NewDoubleArray(0));

    for (const Type& type : types) {
        SCOPED_TRACE(type->getName());
        for (const auto& [name, object] : objects) feed(type, object.get());
    }
}

TEST_F(EveryTypeInJava, WhateverIsAcceptedCanBeHandedToJava) {
    const std::vector<Array> arrays = hostileArrays();
    for (const Type& type : Type::all()) {
        for (const Array& array : arrays) {
            SCOPED_TRACE(type->getName() + (" from " + describe(array).substr(0, 200)));
            outcomeOf([&] {
                toJava(type, type.fromArray(array).get());
                return "";
            });
        }
    }
}

}  // namespace
}  // namespace vytest
